// The CTI frame reader: the stream fed in pieces gives the frames (or the failure) that the
// same stream gives fed at once, and never holds more than one frame.
#include "fuzz/fuzzsupport.h"
#include "link/ctiframe.h"

using namespace dalvora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArrayView> parts = fuzz::pieces(fuzz::bytes(data, size));
    const QByteArray stream = fuzz::joined(parts);

    link::FrameDecoder whole;
    std::deque<link::CtiFrame> expected;
    whole.feed(stream, expected);

    link::FrameDecoder split;
    std::deque<link::CtiFrame> got;
    for (QByteArrayView p : parts) {
        split.feed(p, got);
        if (split.bufferedBytes() > link::kHeaderSize + link::kMaxPayload)
            fuzz::broken("more than one frame buffered");
    }
    if (split.failed() != whole.failed() || got.size() != expected.size())
        fuzz::broken("a split stream gave other frames");
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].opcode != expected[i].opcode || got[i].payload != expected[i].payload)
            fuzz::broken("a split stream gave other frames");
    for (const link::CtiFrame& f : got) {
        const auto again = link::FrameEncoder::encode(f.opcode, f.payload);
        if (!again || !stream.contains(*again))
            fuzz::broken("a decoded frame does not encode back to its bytes");
    }
    return 0;
}
