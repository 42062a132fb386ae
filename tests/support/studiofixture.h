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

inline foundation::Durations dureesCourtes()
{
    foundation::Durations d;
    d.voiceMailSetUpWait = 150;
    d.voiceMailPickUpWait = 300;
    d.voiceMailPickUpWaitText = 200;
    d.voiceMailDialogPoll = 40;
    d.voiceMailDeferred = 10;
    d.messageBlink = 30;
    return d;
}

struct StudioPeers final : voicemail::MailboxChoice,
                           voicemail::ExtensionForwards,
                           voicemail::StudioTimer,
                           voicemail::StudioClient,
                           voicemail::AgentConnection,
                           foundation::VoiceMailSession,
                           foundation::Dialler {
    QString choose(const QString&) override { return choix; }
    bool EstRenvoiInterneActif() const override { return interne; }
    bool Flag_RenvoiAdministratif() const override { return administratif; }
    void startAttenteConnexion() override { watch->startAttenteConnexion(); }
    bool NotifierEtatStudio(int etat) override { return etats << etat, client; }
    bool NotifierFinPlay() override { return client; }
    bool EtablirConnexion() override { return connexions++, connexion; }
    bool modeDemonstration() const override { return demo; }
    QString ModeSessionBV() const override { return session->ModeSessionBV; }
    void setFlag_SessionBV(bool open) override { session->Flag_SessionBV = open ? 1 : 0; }
    bool hasGreetingWindow() const override { return accueils->isOpen(); }
    void forgetGreetingWindow() override { accueils->closeWindow(); }
    void ComposerNumero(const QString& n) override { composes << n; }

    QString choix;
    bool interne = false;
    bool administratif = false;
    bool client = false;
    bool connexion = true;
    int connexions = 0;
    bool demo = false;
    QList<int> etats;
    QStringList composes;
    foundation::VoiceMailWatch* watch = nullptr;
    voicemail::SessionBV* session = nullptr;
    voicemail::Greetings* accueils = nullptr;
};

struct StudioFixture : VoiceMailFixture {
    explicit StudioFixture(const std::map<int, QString>& texts = {}) : VoiceMailFixture(texts)
    {
        flags.setFlag_ConnexionOK(true);
        flags.setFlag_CnxAcceptee(true);
        peers2.watch = &watch;
        peers2.session = &session;
        peers2.accueils = &accueils;
        f.settings.EcrireGestion(QStringLiteral("CONNEXION"), QStringLiteral("Config"), QStringLiteral("Oui"));
        QObject::connect(&watch, &foundation::VoiceMailWatch::greetingControlsShown, &accueils,
                         &voicemail::Greetings::showButtons);
    }

    void studio(int opcode)
    {
        QString data;
        studioLogic.reception(opcode, data);
    }
    // The frames sent since the last call.
    QStringList nouvelles()
    {
        const QStringList all = frames();
        const QStringList out = all.mid(m_lues);
        m_lues = all.size();
        return out;
    }
    // Waits for the condition with events running.
    static bool attendre(const std::function<bool()>& condition, int ms = 2000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(5);
        }
        return true;
    }

    foundation::Durations durees = dureesCourtes();
    StudioPeers peers2;
    ScriptedQuestions questions{u'/', true};
    voicemail::SessionBV session;
    cti::Pabx pabx;
    foundation::VoiceMailWatch watch{f.texts, holder, peers2, durees};
    voicemail::StudioDialogs dialogues{{session, commandes, boiteLogic, accueils, questions, f.texts, durees}};
    voicemail::MessagePlayback lecture{tables, commandes, dialogues};
    voicemail::BoiteMessage boiteLogic{{tables, commandes, session, lecture, dialogues, peers2, peers2, peers2, peers2,
                                        questions, f.texts, f.identity, flags, profile}};
    voicemail::Studio studioLogic{{session, commandes, watch, f.settings, f.texts, durees, peers2, boiteLogic,
                                   dialogues, accueils}};
    voicemail::Greetings accueils{{session, commandes, tables, f.settings, f.texts, questions, durees, watch, peers2,
                                  peers2, flags, peers2, boiteLogic, studioLogic, dialogues}};
    voicemail::MailboxSettings configuration{{tables, commandes, profile, f.settings, f.logs, questions, f.texts}};
    voicemail::MessageWindow messages{{f.settings, f.texts, questions, durees, profile, flags, pabx, peers2, commandes,
                                         boiteLogic, studioLogic, accueils, configuration}};

private:
    qsizetype m_lues = 0;
};

} // namespace dalvora::test
