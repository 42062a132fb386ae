/*
 * Assembles everything the supervision board depends on, so that a test can drive it without a
 * server, a telephone system or dialogs. SupervisionFixture owns the fakes and services() hands
 * them to the board, so the fixture has to outlive whatever is built on it. A test sets the public
 * fields of the fakes before it acts, then reads the string lists they filled, in the order of the
 * calls. Frames go through the holder to the sink; setting the holder's pointer to null plays a
 * lost link.
 */
#pragma once
// The supervision board over the foundation of a temporary program folder, with scripted
// peers: the session's state, the actions of other subsystems and the colour dialog are
// recorded, application events 24 listed, frames to the server recorded.
#include "tests/support/foundationfixture.h"

#include "cti/tabcom.h"
#include "foundation/acdtable.h"
#include "foundation/durations.h"
#include "history/subscribers.h"
#include "platform/clock.h"
#include "supervision/supervisionowner.h"
#include "supervision/supervisionpeers.h"

#include <QList>
#include <QStringList>

namespace dalvora::test {

// The test fills the list directly. An index has to be from 0 to NbAbonnes() - 1, as QList::at()
// does not accept others.
class FakeSubscribers final : public history::ListeAbonnes {
public:
    qsizetype NbAbonnes() const override { return list.size(); }
    history::Subscriber subscriberAt(qsizetype index) const override { return list.at(index); }
    QList<history::Subscriber> list;
};

class RecordedEvents final : public supervision::SupervisionEvents {
public:
    void EnvoyerEvtSupervisionAgent(const QString& agent, const QString& extension, int category) override
    {
        // The two texts go in through one arg call, so a percent sign in the first is not taken as
        // the marker for the second. Agent 2042, extension 402 and category 1 give
        // "24|2042|402|1|".
        events << QStringLiteral("24|%1|%2|%3|").arg(agent, extension).arg(category);
    }
    QStringList events;
};

// Each getter returns the public field below it at the time of the call, so a test can change the
// session halfway. By default the pick, park and chat functions are on and no call is selected.
class FakeContext final : public supervision::SupervisionContext {
public:
    QString NAMEBV() const override { return nameBv; }
    QString NomAgent() const override { return nomAgent; }
    bool Flag_HideSupAgent() const override { return hideAgents; }
    QString VersionZOR() const override { return version; }
    bool Flag_ZOR662() const override { return zor662; }
    bool Flag_ProtocoleTexte() const override { return content; }
    bool Flag_FctPick() const override { return pick; }
    bool Flag_FctPark() const override { return park; }
    bool Flag_FctChat() const override { return chat; }
    qint32 Transfert_GC() const override { return transferGc; }
    QString LigneEcoute() const override { return ligneEcoute; }
    // The one member that changes the state: afterwards LigneEcoute() returns an empty text, as a
    // test can check in the field.
    void clearLigneEcoute() override { ligneEcoute.clear(); }
    qint16 TypePABX() const override { return typePabx; }
    qint32 AgentACD() const override { return agentAcd; }
    bool ZoiperActif() const override { return zoiper; }
    QString LocalIP() const override { return localIp; }
    qint32 selectedCommunication() const override { return selected; }

    QString nameBv = QStringLiteral("100");
    QString nomAgent = QStringLiteral("Sup");
    bool hideAgents = false;
    QString version = QStringLiteral("7.10.00");
    bool zor662 = true;
    bool content = true;
    bool pick = true;
    bool park = true;
    bool chat = true;
    qint32 transferGc = 0;
    QString ligneEcoute;
    qint16 typePabx = 100;
    qint32 agentAcd = 1;
    bool zoiper = false;
    QString localIp = QStringLiteral("127.0.0.1");
    qint32 selected = 0;
};

// All actions share one list, so a test can check their order across kinds as well as their
// arguments. Nothing is carried out.
class RecordedActions final : public supervision::SupervisionActions {
public:
    void ComposerNumero(const QString& numberValue) override { calls << QStringLiteral("ComposerNumero ") + numberValue; }
    void ArmerAutoAnswer() override { calls << QStringLiteral("ArmerAutoAnswer"); }
    void Fct_Hold(qint32 line) override { calls << QStringLiteral("Fct_Hold %1").arg(line); }
    void OuvrirChatVyl(const QString& collegue, bool question) override
    {
        // The flag is written as 1 or 0: a question to 2043 gives "OuvrirChatVyl 2043 1".
        calls << QStringLiteral("OuvrirChatVyl %1 %2").arg(collegue).arg(question);
    }
    void showBusyQueue(const supervision::BusyQueueRequest& r) override
    {
        // Chained arg calls fill the lowest marker still present, so the order of the calls must
        // follow the order of the fields in the text. Booleans appear as 1 or 0.
        calls << QStringLiteral("FormCallACDBusy %1 %2 %3 %4 %5 %6 %7")
                     .arg(r.P_id_acd)
                     .arg(r.Telephone_Txt)
                     .arg(r.P_Refcom)
                     .arg(r.P_RefcomActive)
                     .arg(r.P_Arborescence)
                     .arg(r.FrameForV7)
                     .arg(r.captionCleared);
    }
    void showLegend(int top, int left) override { calls << QStringLiteral("FormAideSupVYL %1 %2").arg(top).arg(left); }
    // The last two arguments are not recorded; a test sees only the cell.
    void showCellColour(int row, int col, int, int) override { calls << QStringLiteral("SupVylColor %1 %2").arg(row).arg(col); }
    void configureCell(const QString& command, int row, int col) override
    {
        // The command comes first in the entry, so different commands on one cell can be told
        // apart.
        calls << QStringLiteral("%1 %2 %3").arg(command).arg(row).arg(col);
    }
    void startCellDrag(int row, int col) override { calls << QStringLiteral("drag %1 %2").arg(row).arg(col); }
    void message(const platform::WaitSite&, const QString& text) override { calls << QStringLiteral("message ") + text; }
    QStringList calls;
};

// Gives the same answer to every question until the test changes it. Without an answer set it
// returns no colour.
class ScriptedColour final : public supervision::ColourQuestion {
public:
    std::optional<quint32> chooseColour(const QString& title, quint32 initial) override
    {
        // The question is noted even when there is no answer, with the initial colour as a decimal
        // number.
        asked << QStringLiteral("%1 %2").arg(title).arg(initial);
        return answer;
    }
    std::optional<quint32> answer;
    QStringList asked;
};

// The frames the board sends, as "opcode:text".
inline QStringList framesOf(const std::vector<std::pair<int, QString>>& frames)
{
    // Keeps the order of sending, so whole lists can be compared. Opcode 8001 with the text
    // "201|a|" becomes "8001:201|a|".
    QStringList out;
    for (const auto& [opcode, text] : frames)
        out << QString::number(opcode) + QLatin1Char(':') + text;
    return out;
}

class SupervisionFixture {
public:
    // board: the lines of section SUPERVISION_VYL; more: further dictionary texts.
    explicit SupervisionFixture(const QByteArray& board = {}, std::map<int, QString> more = {})
        : foundation(withBoardTexts(std::move(more))), calls(clock, durations)
    {
        durations.stopListeningWait = 30;
        durations.retrieveBeforeConsult = 10;
        // Needs the foundation's folder, which exists by now because members are built before the
        // constructor's body runs.
        writeSettings(board);
        // Without this the holder has no sink and no frame would be recorded.
        holder.sink = &sink;
        // Two agents the board can resolve by number: 2042 is Martin Anne and 2043 is Durand Paul.
        subscribers.list = {{QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("2042"), QStringLiteral("402")},
                            {QStringLiteral("Durand"), QStringLiteral("Paul"), QStringLiteral("2043"), QStringLiteral("403")}};
        // Entry 5 is added before entry 3, so the order of adding differs from the order of the
        // numbers.
        tabAcd.add({5, true, QStringLiteral("Ventes"), 5005});
        tabAcd.add({3, true, QStringLiteral("Support"), 3003});
    }

    // Composes the whole settings text anew from its two arguments. Connection lines given to an
    // earlier call are not carried over and must be passed again.
    void writeSettings(const QByteArray& board, const QByteArray& connection = {})
    {
        // The connection lines must end with CR LF, because the next section header follows them
        // directly; without it the header would be joined to the last of them. The board lines
        // come last and close the text.
        foundation.folder().write(QStringLiteral("file/gestion.txt"),
                                  "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n" + connection
                                      + "[SOFTWARE\\Velmor\\VYL]\r\n[SUPERVISION_VYL]\r\n" + board);
    }

    supervision::SupervisionServices services()
    {
        // The values are matched by position with the fields of SupervisionServices, so a field
        // added or moved there needs the same change here.
        return {foundation.settings, foundation.texts, foundation.logs, tabAcd, subscribers, events, context,
                actions, colours, calls, holder, sender, durations, 0};
    }

    QString setting(const QString& key) const
    {
        return foundation.settings.LireParam(QStringLiteral("SUPERVISION_VYL"), key);
    }

    // A call of the table in that state, with its reference, number and server key.
    qint32 addCall(qint32 etat, qint32 refCom, const QString& numberValue, const QString& idComSip = {})
    {
        // The entry has to be allocated first, since its index addresses all the fields set below.
        const qint32 i = calls.AllouerCom();
        calls[i].Etat = etat;
        calls[i].RefCom = refCom;
        calls[i].Numero = numberValue;
        calls[i].IdAppel = idComSip;
        calls[i].Texte = QStringLiteral("Client ") + numberValue;
        return i;
    }

    // Static because it runs while the foundation, the first member, is still being built, so it
    // must not touch the object.
    static std::map<int, QString> withBoardTexts(std::map<int, QString> more)
    {
        std::map<int, QString> t = {{7828, QStringLiteral("Courriel réservé")}, {7829, QStringLiteral("Fichier réservé")},
                                    {7830, QStringLiteral("Messagerie réservée")}, {7831, QStringLiteral("Courriel")},
                                    {7832, QStringLiteral("Fichier")}, {7833, QStringLiteral("Messagerie")},
                                    {7808, QStringLiteral("Appeler l'agent")}, {7809, QStringLiteral("Intercepter")},
                                    {7810, QStringLiteral("Parcage")}, {7811, QStringLiteral("Discuter")},
                                    {711, QStringLiteral("Configuration")}, {712, QStringLiteral("Lignes")},
                                    {713, QStringLiteral("Aide")}, {714, QStringLiteral("Lancement")},
                                    {715, QStringLiteral("Colonnes")}, {759, QStringLiteral("Prioritaire")}};
        // The caller's texts go in last and win: passing 711 with another text replaces
        // "Configuration", while new numbers are added.
        for (auto& [n, text] : more)
            t[n] = text;
        return t;
    }

    // The order of the members matters: the table of calls is built from the clock and the
    // durations, so both are declared before it and destroyed after it.
    FoundationFixture foundation;
    foundation::Durations durations;
    platform::SteadyClock clock;
    cti::TabCom calls;
    foundation::AcdTable tabAcd;
    FakeSubscribers subscribers;
    RecordedEvents events;
    FakeContext context;
    RecordedActions actions;
    ScriptedColour colours;
    RecordingSink sink;
    // Declared after the sink it points to, so it is destroyed first and does not outlive its
    // target.
    SinkHolder holder;
    RecordingSender sender;
};

} // namespace dalvora::test
