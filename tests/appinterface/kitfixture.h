#pragma once
// The demonstration kit over a temporary program folder: foundation objects, a call table,
// a decoder that records every simulated event body, and scripted answers for the kit's
// data box.
#include "appinterface/automatecrmevents.h"
#include "appinterface/kitprompt.h"
#include "appinterface/kitdemo.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "session/agentprofile.h"
#include "session/dispatchhandlers.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/manualclock.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace dalvora::test {

class RecordingDecoder final : public session::CstaEventDecoder {
public:
    void DecoderActionCTI(QString& data) override
    {
        bodies << data;
        if (onEvent)
            onEvent(data);
    }
    QStringList bodies;
    // Runs while the event is being decoded, as the real decoder may send messages.
    std::function<void(const QString&)> onEvent;
};

class ScriptedPrompt final : public appinterface::KitPrompt {
public:
    std::optional<QString> askText(const QString& prompt, const QString& title) override
    {
        asked.emplace_back(prompt, title);
        return answer;
    }
    std::optional<QString> answer;
    std::vector<std::pair<QString, QString>> asked;
};

class RecordingAutomateEvents final : public appinterface::AutomateCrmEvents {
public:
    void EnvoyerEvtDataFromAutomateCrm(const QString& d) override { events.emplace_back(25, d); }
    void EnvoyerEvtDataPreviewFromAutomateCrm(const QString& d) override { events.emplace_back(26, d); }
    void EnvoyerEvtResultPreviewFromAutomateCrm(const QString& d) override { events.emplace_back(27, d); }
    std::vector<std::pair<int, QString>> events;
};

// The numbers the kit shows at first.
inline const QString kTel1 = QStringLiteral("0145453030");
inline const QString kTel2 = QStringLiteral("0478901234");

// The texts the kit reads, each "T" and its number.
inline std::map<int, QString> kitDictionary()
{
    std::map<int, QString> out;
    for (int n : {424, 425, 426, 1500, 1501, 1502, 1503, 1504, 1505})
        out[n] = QStringLiteral("T%1").arg(n);
    return out;
}

class KitFixture : public FoundationFixture {
public:
    explicit KitFixture(const QByteArray& gestion = QByteArray("[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n"))
        : FoundationFixture(kitDictionary(), gestion)
    {
        kit.setDecoder(&decoder);
    }

    // A call of the agent in the call table, in state etat.
    qint32 addCall(qint32 refCom, qint32 etat)
    {
        const qint32 k = callTable.AllouerCom();
        callTable[k].RefCom = refCom;
        callTable[k].Etat = etat;
        return k;
    }

    void simulate(const QString& text) { kit.simulator().SimulerServeurCTI(text); }
    appinterface::KitLigneRecord& line(int i) { return kit.data().line(i); }
    void setLine(int i, qint32 etat, qint16 refCom)
    {
        line(i).Etat = etat;
        line(i).RefCom = refCom;
    }
    // Issues references until the last one is n.
    void advanceRefCom(qint32 n)
    {
        while (kit.data().RefComKit() != n)
            kit.data().NouvelleRefComKit();
    }

    foundation::Durations durations;
    ManualClock clock;
    cti::TabCom callTable{clock, durations};
    cti::Pabx pabx;
    session::AgentProfile profile;
    RecordingDecoder decoder;
    ScriptedPrompt prompt;
    RecordingAutomateEvents automaton;
    appinterface::KitDemo kit{appinterface::KitDemoServices{settings, texts, callTable, pabx,
                                                            &profile, &prompt, &automaton}};
};

} // namespace dalvora::test
