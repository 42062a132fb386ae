// The framing of the local command port and what follows it: the stream fed in pieces is
// cut into the frames the whole stream gives, and each frame's command goes to the
// application interface as the socket server hands it over.
#include "appinterface/clientframes.h"
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "tests/appinterface/appfixture.h"

using namespace dalvora;

namespace {

QList<appinterface::ClientFrame> cut(const QList<QByteArrayView>& parts, bool& invalid)
{
    return fuzz::cutStream<appinterface::ClientFrame>(
        parts,
        [](QByteArray& buffer, appinterface::ClientFrame& frame) {
            switch (appinterface::takeClientFrame(buffer, frame)) {
            case appinterface::FrameCut::Complete: return fuzz::Cut::Taken;
            case appinterface::FrameCut::InvalidLength: return fuzz::Cut::Refused;
            default: return fuzz::Cut::More;
            }
        },
        invalid);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArrayView> parts = fuzz::pieces(fuzz::bytes(data, size));
    const QByteArray stream = fuzz::joined(parts);
    bool splitInvalid = false;
    bool wholeInvalid = false;
    const QList<appinterface::ClientFrame> frames = cut(parts, splitInvalid);
    const QList<appinterface::ClientFrame> whole = cut({QByteArrayView(stream)}, wholeInvalid);
    if (splitInvalid != wholeInvalid || frames.size() != whole.size())
        fuzz::broken("a split stream gave other frames");
    for (qsizetype i = 0; i < frames.size(); ++i)
        if (frames[i].type != whole[i].type || frames[i].payload != whole[i].payload)
            fuzz::broken("a split stream gave other frames");

    test::AppFixture& fixture = fuzz::reused<test::AppFixture>();
    for (const appinterface::ClientFrame& frame : frames) {
        QString message = platform::fromCp1252(frame.payload);
        fixture.api.MessageOCXVYL(message);
    }
    return 0;
}
