// The simulated-line port's lines: the stream fed in pieces is cut into the lines the whole
// stream gives, a rest without CR is refused past its bound, and every line is read as the
// server reads it.
#include "appinterface/simulatedlines.h"
#include "fuzz/fuzzsupport.h"

using namespace dalvora;

namespace {

// The lines of the pieces, fed one after the other; tooLong: the stream was refused.
QStringList cut(const QList<QByteArrayView>& parts, bool& tooLong)
{
    bool afterCr = false;
    return fuzz::cutStream<QString>(
        parts,
        [&afterCr](QByteArray& buffer, QString& line) {
            switch (appinterface::takeSimulatedLine(buffer, afterCr, line)) {
            case appinterface::LineCut::Complete: return fuzz::Cut::Taken;
            case appinterface::LineCut::TooLong:
                if (buffer.size() <= appinterface::kSimulatedLineMax || buffer.contains('\r'))
                    fuzz::broken("a line within its bound was refused");
                return fuzz::Cut::Refused;
            default: return fuzz::Cut::More;
            }
        },
        tooLong);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArrayView> parts = fuzz::pieces(fuzz::bytes(data, size));
    const QByteArray stream = fuzz::joined(parts);
    bool splitRefused = false;
    bool wholeRefused = false;
    const QStringList lines = cut(parts, splitRefused);
    const QStringList whole = cut({QByteArrayView(stream)}, wholeRefused);
    // Pieces may reach the bound before a later piece brings the CR: only the lines cut before
    // a refusal must agree.
    if (!splitRefused && !wholeRefused && lines != whole)
        fuzz::broken("a split stream gave other lines");
    for (const QString& line : lines) {
        if (line.contains(u'\r'))
            fuzz::broken("a line holds its CR");
        const appinterface::SimulatedLineCommand c = appinterface::parseSimulatedLine(line);
        if (c.kind == appinterface::SimulatedLineCommand::Kind::Dial
            && (!line.startsWith(QLatin1String("DIAL:")) || c.number.contains(u',') || c.text.contains(u',')))
            fuzz::broken("a DIAL field holds its separator");
    }
    return 0;
}
