// The chat words of the text style, as the dispatch hands them over, between the agent's own
// acts. Each input line is one step: ">" and a text sends it from every open conversation,
// "?" is the help button, "#" and a digit picks that line of the supervisor list, anything else
// is a keyword message. Every frame sent keeps its count of fields, whatever the text held.
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "tests/supervision/chatfixture.h"

using namespace dalvora;

namespace {

// The frame just sent has as many fields as its command has.
void checkLastFrame(const test::ChatFixture& t, std::size_t before, qsizetype bars)
{
    if (t.f.sink.frames.size() == before)
        return;
    if (t.f.sink.frames.back().second.count(QLatin1Char('|')) != bars)
        fuzz::broken("a sent text changed the frame's fields");
}

void sendEverywhere(test::ChatFixture& t, const QString& text)
{
    for (int slot = 1; slot <= supervision::chat::kSlots; ++slot) {
        if (t.agents.record(slot).EnCours) {
            const std::size_t before = t.f.sink.frames.size();
            t.agents.send(slot, text);
            checkLastFrame(t, before, 4);
        }
        if (t.supervisors.record(slot).EnCours) {
            const std::size_t before = t.f.sink.frames.size();
            t.supervisors.send(slot, text);
            checkLastFrame(t, before, 5);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::ChatFixture& t = fuzz::reused<test::ChatFixture>();
    // Every input starts with no conversation open, as after the program's start.
    for (int slot = 1; slot <= supervision::chat::kSlots; ++slot)
        if (t.agents.record(slot).EnCours)
            t.agents.shutDown(slot);
    t.supervisors.closeAll();
    t.supervisors.closeList();
    t.f.sink.frames.clear();
    for (QByteArrayView line : fuzz::lines(fuzz::bytes(data, size))) {
        const QString text = platform::fromCp1252(line);
        if (text.startsWith(QLatin1Char('>')))
            sendEverywhere(t, text.mid(1));
        else if (text == QLatin1String("?"))
            t.supervisors.requestList();
        else if (text.startsWith(QLatin1Char('#')))
            t.supervisors.choose(text.size() > 1 ? text.at(1).digitValue() : -1);
        else {
            // As the link hands each frame on: one state of the settings and logs per frame.
            const platform::ChangeWatch::Hold held = t.f.foundation.logs.holdChanges();
            t.receive(text);
        }
        if (t.supervisors.listing().size() > supervision::SupervisorChat::kMaxSupervisors)
            fuzz::broken("the supervisor list outgrew its cap");
    }
    return 0;
}
