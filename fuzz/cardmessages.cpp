// The server's card and dialler messages as the dispatch hands them over, between the agent's
// own clicks on the cards. Each input line is one step: four digits of opcode and the payload
// (as the frame reader leaves them), or "!" and a letter for a click: "o" take, "a" cancel,
// "r" and a digit one entry of the scheduling menu, "v" validate the typed time, "w" take the
// web request, "c" reschedule the campaign call. Every frame sent keeps its count of fields,
// and a campaign card never outgrows its cap.
#include "features/campaigncard.h"
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "tests/features/cardfixture.h"

#include <map>

using namespace dalvora;

namespace {

// The bars of each frame the cards send.
const std::map<int, qsizetype> kBars = {{612, 4}, {613, 4}, {614, 7}, {617, 4}, {618, 3}, {619, 3}, {623, 4}};

// Checks the frames sent from `from` on, each once.
void verify(const test::CardFixture& t, qsizetype from)
{
    for (const QString& frame : t.window.frames.sliced(from)) {
        const int opcode = frame.section(QLatin1Char(' '), 0, 0).toInt();
        const auto bars = kBars.find(opcode);
        if (bars == kBars.end())
            fuzz::broken("a card sent an unknown frame");
        if (frame.section(QLatin1Char(' '), 1).count(QLatin1Char('|')) != bars->second)
            fuzz::broken("a server field changed a sent frame's fields");
    }
    if (t.campaign.rows().size() > std::size_t(features::CampaignCard::kMaxRows))
        fuzz::broken("the campaign card outgrew its cap");
}

void clickOn(test::CardFixture& t, const QString& act)
{
    const QChar what = act.isEmpty() ? QChar() : act.at(0);
    if (what == QLatin1Char('o'))
        t.lostCall.CdeOk_Click();
    else if (what == QLatin1Char('a'))
        t.lostCall.CdeAnnuler_Click();
    else if (what == QLatin1Char('r') && act.size() > 1 && act.at(1).isDigit())
        t.lostCall.chooseCallBackDelay(features::CallBackDelay(act.at(1).digitValue() % 9));
    else if (what == QLatin1Char('v'))
        t.lostCall.CdeRelanceOk_Click();
    else if (what == QLatin1Char('w'))
        t.webCall.CdeOk_Click();
    else if (what == QLatin1Char('c'))
        t.campaign.CdeOk_Click();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every recording fake is emptied at each input and the logs restart past their caps:
    // the fixture is built again only now and then.
    test::CardFixture& t = fuzz::reused<test::CardFixture>(20'000);
    t.window.frames.clear();
    t.events.events.clear();
    t.events.traces.clear();
    t.lookups.crm.clear();
    t.lookups.serverInfoSent.clear();
    t.launcher.started.clear();
    t.launcher.opened.clear();
    for (QByteArrayView line : fuzz::lines(fuzz::bytes(data, size))) {
        const qsizetype sent = t.window.frames.size();
        const QString text = platform::fromCp1252(line);
        if (text.startsWith(QLatin1Char('!'))) {
            clickOn(t, text.mid(1));
        } else if (text.size() >= 4) {
            bool ok = false;
            const int opcode = text.left(4).toInt(&ok);
            // As the link hands each frame on: one state of the settings and logs per frame.
            const platform::ChangeWatch::Hold held = t.f.logs.holdChanges();
            if (ok)
                t.server(opcode, text.mid(4));
        }
        verify(t, sent);
    }
    return 0;
}
