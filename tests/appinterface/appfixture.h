/*
 * Wires the real command decoder, event sender, dialler and call identification to fakes that
 * write what they are asked into public lists. A test sets the fakes' public fields, passes a
 * command through decode, api or dial, then compares frames() and the lists. The objects share one
 * call table and one set of senders from CallsFixture, so an effect of one path is visible to the
 * others. Members are built in the order of their declaration, and those that take others come
 * after them.
 */
#pragma once
// The application interface over the calls fixture: the client table, the event writers and
// the decoder with a real dialler, and fakes of the agent window, the call windows and the
// link; every server frame is recorded as "<opcode>:<payload>".
#include "appinterface/api.h"
#include "appinterface/applicationclients.h"
#include "appinterface/commanddecoder.h"
#include "appinterface/dial.h"
#include "appinterface/applicationevents.h"
#include "appinterface/callidentification.h"
#include "appinterface/interfacetrace.h"
#include "calls/dialler.h"
#include "calls/failurewatch.h"
#include "calls/numberformat.h"
#include "cti/communicationwindow.h"
#include "cti/correspondentports.h"
#include "cti/decoderports.h"
#include "foundation/dialercard.h"
#include "session/acdpeers.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "session/linksession.h"
#include "session/linksession.h"
#include "tests/support/callsfixture.h"

namespace dalvora::test {

// The four kinds of trace share one list, so their order among each other can be checked. Command
// 7|1| from source 2 becomes "CDE(2) 7|1|". The number is filled in before the text, so a percent
// sign in the text is not taken for a place marker.
class RecordingTrace final : public appinterface::InterfaceTrace {
public:
    void TracerCdeAppli(const QString& c, qint32 s) override { lines << QStringLiteral("CDE(%1) %2").arg(s).arg(c); }
    void TracerEvtAppli(const QString& e, qint32 n) override { lines << QStringLiteral("EVT(%1) %2").arg(n).arg(e); }
    void TracerConnexionAppli(bool c) override { lines << QStringLiteral("CNX %1").arg(c ? 1 : 0); }
    // No blank is added after KIT: the "KIT ERROR" line that the bus test expects gets its blank
    // from the traced text.
    void TraceKitSortie(const QString& l) override { lines << QStringLiteral("KIT") + l; }
    QStringList lines;
};

// The web service is off until a test sets webService; messages for the two channels go to
// separate lists.
class RecordingChannels final : public appinterface::ApplicationChannels {
public:
    void EnvoyerDDE(const QString& m, qint32 n) override { dde << QStringLiteral("%1@%2").arg(m).arg(n); }
    bool Flag_WebService() const override { return webService; }
    void EnvoyerWebService(const QString& m) override { gateway << m; }
    QStringList dde;
    QStringList gateway;
    bool webService = false;
};

class RecordingFollowUp final : public appinterface::CallResultFollowUp {
public:
    void stopFailedTimer() override { ops << QStringLiteral("stop"); }
    void EvtAppelTel(qint32 r) override { ops << QStringLiteral("EvtAppelTel(%1)").arg(r); }
    QStringList ops;
};

// A listener that records its events and answers as told.
class RecordingListener final : public appinterface::ApplicationListener {
public:
    // The message is recorded whatever the answer, so a test that sets a failing answer still sees
    // what was pushed.
    appinterface::SendResult SendOCX(const QString& m) override
    {
        received << m;
        return answer;
    }
    // A listener in another process hears of its failure after the push: the test tells it.
    void setFailureReport(FailureReport report) override { m_report = std::move(report); }
    // Plays a failure heard after SendOCX has returned. A report must have been set before, since
    // it is called without a check.
    void failLater(const QString& description) { m_report(description); }
    QStringList received;
    appinterface::SendResult answer;

private:
    FailureReport m_report;
};

// The menu commands note their names and leave etat alone, so a test that needs another agent
// state sets it itself.
class FakeAgent final : public appinterface::AgentCommands {
public:
    qint32 AgentACD() const override { return etat; }
    void MnuConnexion_Click() override { ops << QStringLiteral("Connexion"); }
    void MnuDeconnexion_Click() override { ops << QStringLiteral("Deconnexion"); }
    void clearFlag_DemandeDeconnexion() override { ops << QStringLiteral("clearDemande"); }
    void MnuPauseCafe_Click() override { ops << QStringLiteral("PauseCafe"); }
    void Mnudisponible_Click() override { ops << QStringLiteral("disponible"); }
    void MnuPostTraitement_Click() override { ops << QStringLiteral("PostTraitement"); }
    void MnuQuitter_Click() override { ops << QStringLiteral("Quitter"); }
    void endProgram() override { ops << QStringLiteral("fin"); }
    qint32 etat = 1;
    QStringList ops;
};

// Closed until a test sets open. Filling does not open it, and unloading keeps the boxes, so the
// last three texts can still be checked after the window is gone.
class FakeIdentificationWindow final : public appinterface::IdentificationWindow {
public:
    bool isOpen() const override { return open; }
    void fill(const QString& b, const QString& c, const QString& p) override { boxes = {b, c, p}; }
    void unload() override { open = false; }
    bool open = false;
    QStringList boxes;
};

// Reports success for whatever it is given; frames() puts these sends last.
class RecordingWindowSender final : public session::ConnectionWindowSender {
public:
    bool EnvoyerData(int opcode, const QString& text) override
    {
        sent << QStringLiteral("%1:%2").arg(opcode).arg(text);
        return true;
    }
    QStringList sent;
};

// One entry per opening, holding the topmost flag; the text returned is fixed.
class FakeSupervision final : public session::SupervisionBoard {
public:
    QString openSupVyl(bool topmost) override
    {
        opened << topmost;
        return QStringLiteral("10.0.0.5");
    }
    QList<bool> opened;
};

// The prefix shows which form was asked for: a call whose Texte is CORP gives "list:CORP" with
// mode true and "tray:CORP" with false. It reads the call table through a reference, so a change
// of Texte shows at the next call.
class FakeDisplay final : public cti::CorrespondentDisplay {
public:
    explicit FakeDisplay(cti::TabCom& calls) : m_calls(calls) {}
    void NormaliserNumero(qint32) override {}
    QString AfficherNumero(qint32 index, bool mode) override
    {
        return (mode ? QStringLiteral("list:") : QStringLiteral("tray:")) + m_calls[index].Texte;
    }
    QString LibelleNumero(const QString& n) override { return n; }
    QString FormaterAffichageTel(const QString& n) const override { return n; }

private:
    cti::TabCom& m_calls;
};

// The window text and the label refresh are recorded in one list, in the order they come; the
// other calls leave no mark.
class RecordingCallWindows final : public cti::CallWindows {
public:
    void DecrocherCom(qint32) override {}
    void AffichageCallWindows(qint32 i, const QString& t) override { ops << QStringLiteral("window(%1,%2)").arg(i).arg(t); }
    void JouerSonAppelEntrant() override {}
    void UnloadFrmCall() override {}
    void Affichage_ecran_telephonique() override { ops << QStringLiteral("labels"); }
    void AffecterBoutonsCom() override {}
    QStringList ops;
};

// Records added rows, not their later changes or ends. Arguments A, 55, B, C, 0 give "A|55|B|C|0".
class RecordingJournal final : public cti::CallJournal {
public:
    void AjouterComHisto(const QString& t, qint32 r, const QString& n, const QString& x, qint32 e) override
    {
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(t).arg(r).arg(n, x).arg(e);
    }
    void ChangeHistoCom(qint32, qint32) override {}
    void FinHistorique(qint32, qint32) override {}
    QStringList rows;
};

// The three flags start false and are set by a test to choose where an identification goes. The
// prefix of an entry names the target, and " fin" is added when finish is true.
class RecordingFeatures final : public cti::CallFeatureWindows {
public:
    bool Flag_RappelEnCours() const override { return recall; }
    bool Flag_FicheWebCall() const override { return webCall; }
    void nameCallBackCard(const QString& n, bool finish) override
    {
        ops << QStringLiteral("rappel:") + n + (finish ? QStringLiteral(" fin") : QString());
    }
    void nameWebCallCard(const QString& n, bool finish) override
    {
        ops << QStringLiteral("webcall:") + n + (finish ? QStringLiteral(" fin") : QString());
    }
    bool Flag_AttenteACD() const override { return acdWait; }
    void IdentificationAttAll(const QString& i) override { ops << QStringLiteral("tous:") + i; }
    void IdentificationAtt(qint32 acd, const QString& i) override { ops << QStringLiteral("file%1:").arg(acd) + i; }
    void IdentificationApplication(qint32 r, const QString& n) override { ops << QStringLiteral("attente%1:").arg(r) + n; }
    // Gives no window, so callers run as if no qualification had been opened.
    std::shared_ptr<cti::QualificationWindow> openQualification(bool, const QString&, const QString&, qint32) override
    {
        return nullptr;
    }
    bool Flag_AppelAutomate() const override { return false; }
    void offerDiallerCardCommand() override {}
    void newDirectoryCard(const QString&) override {}
    void SignalerAppelJournal(const QString&, const QString&) override {}
    QString FindInDirectory(const QString&) const override { return {}; }
    void copyToClipboard(const QString&) override {}
    bool recall = false;
    bool webCall = false;
    bool acdWait = false;
    QStringList ops;
};

// kind is what a test sets to choose the CRM; a contact search returns an empty name.
class FakeCrm final : public cti::CrmLink {
public:
    qint16 AppliInformatique() const override { return kind; }
    void OuvrirClientOutLookTel(const QString&, const QString&, qint32, bool) override {}
    QString RechercheNomContact(QString&, qint32) override { return {}; }
    void Fiche_AssetManager(const QString&) override {}
    qint16 kind = 0;
};

class RecordingMaximizer final : public appinterface::CrmContactCard {
public:
    void ViewFicheContact(const QString& a, const QString& b) override { cards << a + u'/' + b; }
    QStringList cards;
};

class AppFixture : public CallsFixture {
public:
    AppFixture()
    {
        // Zero pauses keep the tests from waiting for the delays of registration and log-off.
        durations.appRegistrationPause = 0;
        durations.appLevelEventsPause = 0;
        durations.appInitializeLogOff = 0;
        durations.appLoginLogOff = 0;
        // The bus test reads these three values back in the event 13|Agent|1234|3105|.
        profile.NomAgent = QStringLiteral("Agent");
        profile.Tel = QStringLiteral("3105");
        identity.setNameBv(QStringLiteral("1234"));
        settings.EcrireParam(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("3105"));
    }

    // The frames sent to the server, then the direct sends, as "<opcode>:<payload>".
    QStringList frames() const
    {
        QStringList out;
        for (const auto& [opcode, text] : sender.sent())
            out << QStringLiteral("%1:%2").arg(opcode).arg(text);
        // The result is grouped by sender, not by time: a direct send made before a frame still
        // comes after it in the list.
        return out + socket.sent + window.sent;
    }
    // Empties the three stores that frames() reads, so that a later exact comparison sees new
    // sends alone. The lists of the other fakes are kept.
    void clearFrames()
    {
        sender.clear();
        socket.sent.clear();
        window.sent.clear();
    }

    bool decode(const QString& text, qint32 source = appinterface::source::kAutomation)
    {
        // The decoder works on a copy, so the caller's text stays as it was.
        QString m = text;
        return decoder.DecoderCdeAppli(m, source);
    }

    RecordingTrace trace;
    RecordingChannels channels;
    RecordingFollowUp followUp;
    // The table reports to trace, and events below needs both, so this order must be kept.
    appinterface::ApplicationClientTable clients{trace};
    appinterface::ApplicationEventSender events{{clients, channels, trace, followUp, pabx}};
    appinterface::DdeRegistration dde;

    calls::NumberFormatter formatter{settings, calls::DiallingPlan{{}, QStringLiteral("33"), {}, 10}};
    calls::CallFailureWatch watch;
    // Sends through the same sender as the decoder, so dialled calls show up in frames().
    calls::Dialler dialler{settings, logs, durations, formatter, watch, {sender, calls, pabx, context, nullptr}};

    cti::CommunicationList list;
    cti::TrayCallWindow systray;
    FakeDisplay display{calls};
    RecordingCallWindows callWindows;
    RecordingJournal journal;
    // Uses the call table that display reads, and reaches the recorders above through their
    // interfaces.
    appinterface::CallIdentification identification{{calls, list, systray, display, callWindows, journal}};
    RecordingFeatures features;
    RecordingWindowSender window;

    FakeAgent agent;
    FakeIdentificationWindow identificationWindow;
    session::LinkSession session;
    session::AgentProfile profile;
    foundation::DialerCard automaton;
    FakeSupervision supervision;

    // Takes the fakes by their interfaces, not as copies: a field changed by a test, such as
    // agent.etat, holds for the next command. Everything named here must be declared above.
    appinterface::ApplicationCommandDecoder decoder{
        {settings, logs, durations, trace, clients, dde, events, identification},
        {sender, socket, window, dialler, formatter, calls, context, nullptr, pabx, features},
        {agent, identificationWindow, session, profile, identity.nameBv(), automaton, supervision}};
    // Shares the client table and the decoder with the fixture, so commands that come in through
    // it leave the same records.
    appinterface::Api api{clients, decoder, logs, durations};

    link::LinkFlags flags;
    FakeCrm crm;
    RecordingMaximizer maximizer;
    // Is given no client table, so it can serve a program that never registered. The bus test
    // accepts the connection in flags, dials "+33 123456789" and finds the frame
    // 9998:01|123456789.
    appinterface::Dial dial{{flags, formatter.plan().PrefixeCountry, dialler, calls, identification, crm, maximizer}};
};

} // namespace dalvora::test
