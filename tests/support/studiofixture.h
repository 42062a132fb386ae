/*
 * Builds the studio, greeting, mailbox and message-window objects around one shared SessionBV and
 * one StudioPeers, on top of the voice-mail fixture's tables and commands. A test pushes an opcode
 * in with studio(), lets events run with waitUntil() and reads what was sent with newFrames().
 * StudioPeers answers from plain fields the test may change, or passes the call on to the
 * fixture's own watch, session and greetings. The objects refer to one another in circles, so the
 * order in which the members are declared matters.
 */
#pragma once
// The studio session with everything that meets it, as the program builds it but over a
// recording connection object and with short durations: the mailbox window's logic, the
// studio and its dialogs, the greetings, the mailbox settings and the message window.
#include "tests/support/voicemailfixture.h"
#include "tests/support/scriptedquestions.h"
#include "cti/pabx.h"
#include "foundation/durations.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/voicemailwatch.h"
#include "voicemail/greetings.h"
#include "voicemail/boitemessage.h"
#include "voicemail/mailboxsettings.h"
#include "voicemail/studiodialogs.h"
#include "voicemail/messagewindow.h"
#include "voicemail/messageplayback.h"
#include "voicemail/sessionbv.h"
#include "voicemail/studio.h"
#include "voicemail/studiopeers.h"

#include <QElapsedTimer>
#include <QTest>

namespace dalvora::test {

inline foundation::Durations shortDurations()
{
    // Only these six fields are shortened; the others keep what a default Durations holds. The
    // text wait (200) stays below the pick-up wait (300).
    foundation::Durations d;
    d.voiceMailSetUpWait = 150;
    d.voiceMailPickUpWait = 300;
    d.voiceMailPickUpWaitText = 200;
    d.voiceMailDialogPoll = 40;
    d.voiceMailDeferred = 10;
    d.messageBlink = 30;
    return d;
}

// One object fills seven roles, so a test has a single place to set answers and read records. The
// three pointers are not owned and stay null until the body of StudioFixture's constructor sets
// them; the calls passed on through them must not come earlier.
struct StudioPeers final : voicemail::MailboxChoice,
                           voicemail::ExtensionForwards,
                           voicemail::StudioTimer,
                           voicemail::StudioClient,
                           voicemail::AgentConnection,
                           foundation::VoiceMailSession,
                           foundation::Dialler {
    QString choose(const QString&) override { return choice; }
    bool cancel() override { return false; } // answered at once: never left open
    bool EstRenvoiInterneActif() const override { return internal; }
    bool Flag_RenvoiAdministratif() const override { return administrative; }
    void startAttenteConnexion() override { watch->startAttenteConnexion(); }
    // The comma stores the state first and then returns client, so a state is recorded even when
    // the answer is false.
    bool NotifierEtatStudio(int etat) override { return states << etat, client; }
    bool NotifierFinPlay() override { return client; }
    // Counts the attempt before answering, so refused attempts are counted too.
    bool EtablirConnexion() override { return connectionAttempts++, connection; }
    bool demonstrationMode() const override { return demo; }
    QString ModeSessionBV() const override { return session->ModeSessionBV; }
    void setFlag_SessionBV(bool open) override { session->Flag_SessionBV = open ? 1 : 0; }
    bool hasGreetingWindow() const override { return greetings->isOpen(); }
    void forgetGreetingWindow() override { greetings->closeWindow(); }
    void ComposerNumero(const QString& n) override { dialledNumbers << n; }

    QString choice;
    bool internal = false;
    bool administrative = false;
    bool client = false;
    bool connection = true;
    int connectionAttempts = 0;
    bool demo = false;
    QList<int> states;
    QStringList dialledNumbers;
    foundation::VoiceMailWatch* watch = nullptr;
    voicemail::SessionBV* session = nullptr;
    voicemail::Greetings* greetings = nullptr;
};

struct StudioFixture : VoiceMailFixture {
    explicit StudioFixture(const std::map<int, QString>& texts = {}) : VoiceMailFixture(texts)
    {
        flags.setFlag_ConnexionOK(true);
        flags.setFlag_CnxAcceptee(true);
        peers2.watch = &watch;
        peers2.session = &session;
        peers2.greetings = &greetings;
        f.settings.EcrireGestion(QStringLiteral("CONNEXION"), QStringLiteral("Config"), QStringLiteral("Oui"));
        // greetings is declared after watch and so destroyed before it; Qt drops the connection at
        // that point.
        QObject::connect(&watch, &foundation::VoiceMailWatch::greetingControlsShown, &greetings,
                         &voicemail::Greetings::showButtons);
    }

    void studio(int opcode)
    {
        QString data;
        studioLogic.reception(opcode, data);
    }
    // The frames sent since the last call.
    QStringList newFrames()
    {
        // frames() gives the whole history, so m_seen marks where the last call stopped: with 3
        // seen and 5 now, mid(3) returns the last 2 and m_seen becomes 5. sink.frames must only
        // grow between calls.
        const QStringList all = frames();
        const QStringList out = all.mid(m_seen);
        m_seen = all.size();
        return out;
    }
    // Waits for the condition with events running.
    static bool waitUntil(const std::function<bool()>& condition, int ms = 2000)
    {
        QElapsedTimer t;
        t.start();
        // The condition is tried before the clock, so one already true returns at once with no
        // event run, and one that turns true during the last qWait still counts.
        while (!condition()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(5);
        }
        return true;
    }

    foundation::Durations durations = shortDurations();
    StudioPeers peers2;
    ScriptedQuestions questions{u'/', true};
    voicemail::SessionBV session;
    cti::Pabx pabx;
    foundation::VoiceMailWatch watch{f.texts, holder, peers2, durations};
    // mailboxLogic and greetings are named here before they are built, so nothing may use them
    // until the whole fixture is constructed.
    voicemail::StudioDialogs dialogs{{session, commandSet, mailboxLogic, greetings, questions, f.texts, f.logs, durations}};
    voicemail::MessagePlayback playback{tables, commandSet, dialogs};
    voicemail::BoiteMessage mailboxLogic{{tables, commandSet, session, playback, dialogs, peers2, peers2, peers2, peers2,
                                        questions, f.texts, f.logs, f.identity, flags, profile}};
    voicemail::Studio studioLogic{{session, commandSet, watch, f.settings, f.texts, durations, peers2, mailboxLogic,
                                   dialogs, greetings}};
    voicemail::Greetings greetings{{session, commandSet, tables, f.settings, f.texts, questions, durations, watch, peers2,
                                  peers2, flags, peers2, mailboxLogic, studioLogic, dialogs}};
    voicemail::MailboxSettings configuration{{tables, commandSet, profile, f.settings, f.logs, questions, f.texts}};
    voicemail::MessageWindow messages{{f.settings, f.texts, questions, durations, profile, flags, pabx, peers2, commandSet,
                                         mailboxLogic, studioLogic, greetings, configuration}};

private:
    qsizetype m_seen = 0;
};

} // namespace dalvora::test
