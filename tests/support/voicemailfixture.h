/*
 * Joins the voice-mail tables, commands, message handlers and keyword family into one object that
 * a test drives from outside. Incoming traffic enters by binary() or keyword(). Its effects are
 * then read from the frames in sink, from the message tables by ids(), or from the calls noted in
 * peers. The handlers share the same tables, peers and logs, so what one changes the next one
 * sees.
 */
#pragma once
// The voice-mail logic over the foundation of a temporary program folder: the tables, the
// commands on a recording connection object, the dispatch handlers and keywords, with the
// windows of later work recorded.
#include "session/agentprofile.h"
#include "session/agentprofile.h"
#include "tests/support/foundationfixture.h"
#include "link/linkflags.h"
#include "voicemail/voicemailcommands.h"
#include "voicemail/majboite.h"
#include "voicemail/mailboxmessages.h"
#include "voicemail/voicemessages.h"
#include "voicemail/voicemailkeywords.h"
#include "voicemail/voicemailpeers.h"

#include <QStringList>

namespace dalvora::test {

// What the voice mail asks of the windows and subsystems that are not its own, in order.
class RecordedVoiceMailPeers final : public voicemail::MessageIndicator,
                                     public voicemail::VoiceMailWindows,
                                     public voicemail::AgentLogonEvent,
                                     public voicemail::PauseReasonsView {
public:
    bool isLoaded() const override { return loaded; }
    // Marks the window as loaded as well as noting the call, so a later isLoaded() answers true
    // unless the test resets the field.
    void load() override { loaded = true, calls << QStringLiteral("charger"); }
    void setScreenActif(bool a) override { calls << QStringLiteral("ScreenActif=%1").arg(a ? 1 : 0); }
    void setMessageActif(int n) override { calls << QStringLiteral("MessageActif=%1").arg(n); }
    void closePlayback() override { calls << QStringLiteral("fermerLecture"); }
    void closeGreetingRecording() override { calls << QStringLiteral("fermerEnregistrementAccueil"); }
    void showSettings(bool callList) override
    {
        calls << (callList ? QStringLiteral("afficherConfiguration") : QStringLiteral("afficherConfiguration texte"));
    }
    void EnvoyerEvtLogonAgent(const QString& nameText, const QString& mailboxNumber, const QString& station) override
    {
        // The fields are joined by bars in the order name, mailbox, station: mailbox 200 at
        // station 2001 with name A gives "13|A|200|2001".
        calls << QStringLiteral("13|") + nameText + QLatin1Char('|') + mailboxNumber + QLatin1Char('|') + station;
    }
    void clearNbMotifsPause() override { calls << QStringLiteral("viderNbMotifsPause"); }

    bool loaded = false;
    QStringList calls;
};

struct VoiceMailFixture {
    // texts: the dictionary, by number.
    explicit VoiceMailFixture(const std::map<int, QString>& texts = {}) : f(texts)
    {
        // The mailbox name and the telephone number are set for every test, so that the logic
        // starts with an identity; a test that needs others overwrites them.
        f.identity.setNameBv(QStringLiteral("200"));
        f.settings.EcrireParam(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("2001"));
        holder.sink = &sink;
    }

    // The frames sent, "opcode:payload".
    QStringList frames() const
    {
        // Rebuilt from the sink at each call: opcode 12 with text "a" becomes "12:a".
        QStringList out;
        for (const auto& [op, text] : sink.frames)
            out << QString::number(op) + QLatin1Char(':') + text;
        return out;
    }
    void binary(int opcode, const QString& payload)
    {
        // Opcodes 225 to 230 go to voiceMessages and the others to mailboxNumber: 230 reaches the
        // first, 231 the second. The casts give both branches the common base type, without which
        // the conditional expression would not compile. The handler works on a local copy, so the
        // caller's payload is left alone.
        QString data = payload;
        (opcode >= 225 && opcode <= 230 ? static_cast<session::BinaryMessageHandler&>(voiceMessages)
                                        : static_cast<session::BinaryMessageHandler&>(mailboxNumber))
            .reception(opcode, data);
    }
    void keyword(const QString& message)
    {
        QString data = message;
        keywords.MessageForVYL(data);
    }
    QStringList ids() const
    {
        QStringList out;
        // Messages are numbered from 1, so the loop includes NbMessages() itself; an empty table
        // gives an empty list.
        for (qsizetype i = 1; i <= tables.NbMessages(); ++i)
            out << tables.message(i).EtatMessage + QLatin1Char(':') + tables.message(i).IdMessage;
        return out;
    }

    // Declared first because the members below are built from its identity, settings and logs.
    FoundationFixture f;
    RecordingSink sink;
    SinkHolder holder;
    link::LinkFlags flags;
    session::AgentProfile profile;
    voicemail::MajBoite tables;
    RecordedVoiceMailPeers peers;
    voicemail::VoiceMailCommands commandSet{holder, flags, f.identity};
    // peers is passed three times, once for each role the services need. The struct must come
    // before mailboxNumber and keywordFamily, which are both built from it.
    voicemail::MailboxMessages::Services services{tables, commandSet, profile, f.identity, f.settings, f.logs,
                                                peers,  peers,     peers};
    voicemail::MailboxMessages mailboxNumber{services};
    voicemail::VoiceMessages voiceMessages{tables, peers, f.logs};
    voicemail::VoiceMailKeywords keywordFamily{{services, peers}};
    // Filled by a lambda run at once, so the dispatcher is complete when the constructor's body
    // starts; keywordFamily must therefore be declared above it.
    session::KeywordDispatcher keywords = [this] {
        session::KeywordDispatcher d;
        d.add(keywordFamily);
        return d;
    }();
};

} // namespace dalvora::test
