// State lines per second into a board of 200 agent cells: the stream's cutter and line parser
// alone, then with the cell update (GestionAff and its application events), then with the
// board's window drawing the cells. The stream arrives in segments of random sizes, as TCP
// cuts it; the target is well above 10,000 lines per second.
#include "supervision/streamlines.h"
#include "supervision/supervisionowner.h"
#include "supervision/supvyl.h"
#include "supervision/windows/boardcolourdialog.h"
#include "supervision/windows/supvylwindow.h"
#include "tests/supervision/supervisionfixture.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace dalvora;

namespace {

constexpr int kAgents = 200;
constexpr int kLines = 10000;

// Board cells, subscribers and stream lines all take their numbers from here, 3000 to 3199, which
// is what makes a line find its cell.
QString mailbox(int i) { return QString::number(3000 + i); }

// kLines agent lines (and a queue line every 20) cycling over the agents and states.
QByteArray streamBytes()
{
    // Seven states against 200 agents: an agent's next line comes 200 lines later, and 200 % 7 = 4
    // moves it to another state. Repeated lines thus bring a change instead of the same value
    // again.
    static const int states[] = {0, 5, 6, 9, 10, 28, 2};
    QByteArray out;
    for (int n = 0; n < kLines; ++n) {
        const QByteArray body = n % 20 == 0
            ? "2|" + QByteArray::number(n % 7) + "|" + QByteArray::number(n % 3) + "|\r\n"
            : "1|" + mailbox(n % kAgents).toLatin1() + "|" + QByteArray::number(states[n % 7]) + "|4" +
                  QByteArray::number(n % kAgents) + "|détail|\r\n";
        out += QByteArray::number(body.size()) + "|" + body;
    }
    return out;
}

// The same bytes cut at random places, 1 to 1500 bytes apart.
QList<QByteArray> segments(const QByteArray& bytes)
{
    // The fixed seed gives the same cuts in every run, so results can be compared.
    QRandomGenerator random(42);
    QList<QByteArray> out;
    for (qsizetype at = 0; at < bytes.size();) {
        // bounded(1500) yields 0 to 1499, so the added 1 keeps each piece non-empty and the loop
        // moving; the min shortens the last piece to what is left.
        const qsizetype n = std::min<qsizetype>(bytes.size() - at, 1 + random.bounded(1500));
        out << bytes.mid(at, n);
        at += n;
    }
    return out;
}

// Cells are keyed row_column from 1, ten agents to a row: agent 0 is "1_1=3000" and agent 199 is
// "20_10=3199". Row 21 holds queues 0 to 6, marked with a tilde, the same seven numbers that the
// stream's queue lines use.
QByteArray boardSettings()
{
    QByteArray s;
    for (int i = 0; i < kAgents; ++i)
        s += QByteArray::number(i / 10 + 1) + "_" + QByteArray::number(i % 10 + 1) + "=" + mailbox(i).toLatin1() + "\r\n";
    for (int q = 0; q < 7; ++q)
        s += "21_" + QByteArray::number(q + 1) + "=~" + QByteArray::number(q) + "\r\n";
    return s;
}

// events and f are declared before board because its constructor takes them. The subscriber list
// is replaced before load runs, so the board is loaded with the 200 agents already in place.
struct Board {
    Board() : f(boardSettings()), board({f.foundation.settings, f.foundation.texts, f.tabAcd, f.subscribers, events})
    {
        f.subscribers.list.clear();
        for (int i = 0; i < kAgents; ++i)
            f.subscribers.list << history::Subscriber{QStringLiteral("Nom%1").arg(i), QStringLiteral("Prénom"), mailbox(i), {}};
        board.load(false);
    }
    struct NoEvents final : supervision::SupervisionEvents {
        void EnvoyerEvtSupervisionAgent(const QString&, const QString&, int) override {}
    } events;
    test::SupervisionFixture f;
    supervision::SupVyl board;
};

// The segments are prepared before the timed loop. Each iteration takes a new cutter, so no
// partial line carries over from the previous pass, while within a pass one cutter joins the lines
// split across segments.
template <typename OnLine>
void feed(benchmark::State& state, OnLine&& onLine)
{
    const QList<QByteArray> parts = segments(streamBytes());
    qint64 lines = 0;
    for (auto _ : state) {
        supervision::LineCutter cutter;
        for (const QByteArray& part : parts)
            cutter.append(part, [&](QByteArrayView line) {
                if (std::optional<supervision::StreamLine> parsed = supervision::parseStreamLine(line))
                    onLine(*parsed);
                // Counts each line cut, even one the parser rejects and onLine never sees.
                ++lines;
            });
    }
    state.SetItemsProcessed(lines);
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}

void paint(supervision::SupVyl& board, const supervision::StreamLine& line)
{
    if (const auto* a = std::get_if<supervision::AgentLine>(&line))
        board.GestionAff(a->agent, a->state, a->extension, a->detail);
    else if (const auto* q = std::get_if<supervision::QueueLine>(&line))
        board.GestionAffACD(q->queue, q->value);
}

void BM_LineParser(benchmark::State& state)
{
    // Nothing else uses the parsed line here, and without this the compiler could drop part of the
    // work being timed.
    feed(state, [](const supervision::StreamLine& line) { benchmark::DoNotOptimize(&line); });
}
BENCHMARK(BM_LineParser)->Unit(benchmark::kMillisecond);

void BM_ParserAndCellUpdate(benchmark::State& state)
{
    Board b;
    feed(state, [&](const supervision::StreamLine& line) { paint(b.board, line); });
}
BENCHMARK(BM_ParserAndCellUpdate)->Unit(benchmark::kMillisecond);

void BM_ParserCellUpdateAndWindow(benchmark::State& state)
{
    Board b;
    supervision::SupervisionOwner owner(b.f.services());
    owner.openFromAgentMenu();
    supervision::BoardBoxes boxes(b.f.foundation.logs);
    supervision::SupVylWindow window(*owner.ObjSupVYL(), b.f.foundation.texts, b.f.actions, boxes);
    // Lines go to the owner's board, the one the window was built on, and not to b.board.
    // openFromAgentMenu has to come first, since ObjSupVYL is dereferenced right after it.
    supervision::SupVyl& shown = owner.ObjSupVYL()->board;
    feed(state, [&](const supervision::StreamLine& line) { paint(shown, line); });
}
BENCHMARK(BM_ParserCellUpdateAndWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin; it lets the window benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
