// The softphone's control connection: the stream fed in pieces gives the payloads (or the
// framing error) that the same stream gives fed at once, and each payload is framed in the
// stream as it was sent.
#include "fuzz/fuzzsupport.h"
#include "integrations/netstring.h"

using namespace dalvora;

namespace {

QByteArrayList read(const QList<QByteArrayView>& parts, bool& failed)
{
    integrations::NetstringReader reader;
    QByteArrayList out;
    for (QByteArrayView p : parts)
        out += reader.feed(p.toByteArray());
    failed = reader.failed();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArrayView> parts = fuzz::pieces(fuzz::bytes(data, size));
    const QByteArray stream = fuzz::joined(parts);
    bool splitFailed = false;
    bool wholeFailed = false;
    const QByteArrayList payloads = read(parts, splitFailed);
    const QByteArrayList whole = read({QByteArrayView(stream)}, wholeFailed);
    if (splitFailed != wholeFailed || payloads != whole)
        fuzz::broken("a split stream gave other payloads");
    qsizetype at = 0;
    for (const QByteArray& p : payloads) {
        if (p.size() > integrations::NetstringReader::kMaxPayload)
            fuzz::broken("a payload longer than the bound was taken");
        const QByteArray framed = integrations::netstring(p);
        if (QByteArrayView(stream).sliced(at).first(std::min(framed.size(), stream.size() - at)) != framed)
            fuzz::broken("a payload is not the bytes framed in the stream");
        at += framed.size();
    }
    return 0;
}
