// The supervision stream: TCP bytes in pieces are cut into the lines the whole stream
// gives, each line parsed and shown on a loaded board; every piece is also tried as a
// datagram.
#include "fuzz/fuzzsupport.h"
#include "supervision/streamlines.h"
#include "supervision/supvyl.h"
#include "tests/supervision/supervisionfixture.h"

#include <variant>

using namespace dalvora;

namespace {

QList<QByteArray> cut(const QList<QByteArrayView>& parts)
{
    // Each call starts with its own cutter, so the split run and the whole run share no state. A
    // rest whose line never ends is not in the result.
    QList<QByteArray> out;
    supervision::LineCutter cutter;
    for (QByteArrayView p : parts) {
        cutter.append(p, [&](QByteArrayView line) { out << line.toByteArray(); });
        // Checked after every piece, once its complete lines are handed out: a rest of exactly
        // kMaxLine bytes still passes.
        if (cutter.BufferSup().size() > supervision::LineCutter::kMaxLine)
            fuzz::broken("the line buffer outgrew its cap");
    }
    return out;
}

struct Board {
    Board() : board({f.foundation.settings, f.foundation.texts, f.tabAcd, f.subscribers, f.events}) { board.load(false); }
    // Must stay declared before board, which is built from its members: members are initialised in
    // declaration order.
    test::SupervisionFixture f{"1_1=2042\r\n1_2=~5\r\n2_1=2043\r\n"};
    supervision::SupVyl board;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArrayView> parts = fuzz::pieces(fuzz::bytes(data, size));
    // Rebuilt from the pieces, not taken from data, so both cuts get the same bytes.
    const QByteArray stream = fuzz::joined(parts);
    const QList<QByteArray> lines = cut(parts);
    if (lines != cut({QByteArrayView(stream)}))
        fuzz::broken("a split stream gave other lines");

    // The board keeps what earlier inputs showed, so a failure may depend on them.
    Board& b = fuzz::reused<Board>();
    for (const QByteArray& line : lines) {
        const auto parsed = supervision::parseStreamLine(line);
        if (!parsed)
            continue;
        if (const auto* agent = std::get_if<supervision::AgentLine>(&*parsed))
            b.board.GestionAff(agent->agent, agent->state, agent->extension, agent->detail);
        else if (const auto* queue = std::get_if<supervision::QueueLine>(&*parsed))
            b.board.GestionAffACD(queue->queue, queue->value);
    }
    // A piece skips the line cutter here, so it may start or stop mid-line.
    for (QByteArrayView p : parts)
        if (const auto agent = supervision::parseDatagram(p))
            b.board.GestionAff(agent->agent, agent->state, agent->extension, agent->detail);
    return 0;
}
