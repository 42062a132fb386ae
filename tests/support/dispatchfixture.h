/*
 * dispatch() hands a message to a new AppliClientCls over routes, which lead to the real login,
 * notice and keyword objects or to recorders. The recorders append to their got lists and the
 * fakes for window, clock, box, application and dialler note their calls, so a test sends a
 * message and then reads these members. What goes out through holder ends up in sink. The members
 * of DispatchFixture are built from one another, so their declaration order is also the
 * construction order they need.
 */
#pragma once
// The binary dispatcher with every handler of the other subsystems replaced by a recorder.
#include "loginfixture.h"

#include "foundation/acdtable.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/serversend.h"
#include "foundation/timeofday.h"
#include "session/agentprofile.h"
#include "session/appliclient.h"
#include "link/linkflags.h"
#include "session/linksession.h"
#include "session/loginacceptance.h"
#include "session/servernotices.h"
#include "session/connectionkeywords.h"
#include "session/keyworddispatcher.h"
#include "tests/support/scriptedquestions.h"

#include <QTime>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace dalvora::test {

// Holds its own copy of the text, so an entry keeps what the call carried even if the handler's
// caller changes its string afterwards.
struct Received {
    int opcode;
    QString data;
};

// Four interfaces share one list, so got also shows the order in which calls of different kinds
// came in.
class RecordingHandler final : public session::BinaryMessageHandler, public session::CstaEventDecoder,
                               public session::LineStatusDecoder, public session::TextMessageDispatcher {
public:
    void reception(int Opcode, QString& StrData) override { got.push_back({Opcode, StrData}); }
    // This call brings no opcode, so the entry gets a fixed number that tells it apart: 9999 here,
    // 9996 for the line status and 0 for text messages.
    void DecoderActionCTI(QString& data) override { got.push_back({9999, data}); }
    void DecoderEtatLigne(QString& data) override { got.push_back({9996, data}); }
    void MessageForVYL(QString& StrData) override { got.push_back({0, StrData}); }
    std::vector<Received> got;
};

// The keywords of one family, each received with the fields after it.
class RecordingFamily final : public session::KeywordFamily {
public:
    explicit RecordingFamily(QStringList words) : m_words(std::move(words)) {}
    QStringList keywords() const override { return m_words; }
    void handle(const QString& keyword, QString& fields) override
    {
        // Records the keyword and the remaining fields, then empties the caller's string: keyword
        // "AB" with fields "1|2" is kept as "AB>1|2". The order matters, since fields is a
        // reference and would already be empty after the clear.
        got << keyword + QLatin1Char('>') + fields;
        fields.clear();
    }
    QStringList got;

private:
    QStringList m_words;
};

class FakeCloser final : public session::LinkCloser {
public:
    void WinsockClose() override { ++closes; }
    int closes = 0;
};

class FakeWindow final : public session::ConnectionWindowAccess {
public:
    bool setEtatConnection(int state) override { etat = state; return true; }
    QString LocalIP() const override { return QStringLiteral("127.0.0.1"); }
    int etat = 0;
};

class FakeClock final : public foundation::TimeOfDaySetter {
public:
    // The time is recorded even when allow is false, so a test can check a refused attempt too.
    bool setTimeOfDay(const QTime& time) override { set.push_back(time); return allow; }
    std::vector<QTime> set;
    bool allow = true;
};

class FakeBox final : public session::InformationBox {
public:
    // Counts the boxes open at once. If whileOpen shows a second box, open goes 1, 2, 1, 0 and
    // maxOpen stays at 2. The exchange empties whileOpen before running it, so the nested box does
    // not run the same function again.
    void information(const platform::WaitSite&, const QString& text, const QString& title) override
    {
        shown.emplace_back(text, title);
        ++open;
        maxOpen = std::max(maxOpen, open);
        // What the box's own event loop runs while it is open.
        if (const auto run = std::exchange(whileOpen, nullptr))
            run();
        --open;
    }
    std::vector<std::pair<QString, QString>> shown;
    std::function<void()> whileOpen;
    int open = 0;
    int maxOpen = 0;
};

class FakeSubscribers final : public session::SubscriberNames {
public:
    // A mailbox that is not in the map gives an empty list.
    QStringList namesOfMailbox(const QString& mailboxNumber) const override { return names.value(mailboxNumber); }
    QMap<QString, QStringList> names;
};

class FakeApplication final : public session::ApplicationEvents, public session::AgentDisconnection {
public:
    void EnvoyerEvtLogonAgent(const QString& name, const QString& mailbox, const QString& extension) override
    {
        logons << name + QLatin1Char('|') + mailbox + QLatin1Char('|') + extension;
    }
    void ConnecterWebService() override { ++webServices; }
    void MnuDeconnexion_Click() override { ++disconnections; }
    QStringList logons;
    int webServices = 0;
    int disconnections = 0;
};

class FakeDialler final : public foundation::Dialler {
public:
    void ComposerNumero(const QString& numberValue) override { dialled << numberValue; }
    QStringList dialled;
};

struct DispatchFixture : FoundationFixture {
    explicit DispatchFixture(const QByteArray& gestion = "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n")
        : FoundationFixture(gestion)
    {
        // The sink is set once the members exist; they were given the holder, so they find the
        // sink through it from here on.
        holder.sink = &sink;
        // The shipped dictionary, so that the texts are the program's own.
        for (const QString& name : {QStringLiteral("VYL.lg"), QStringLiteral("language.txt")})
            QFile::copy(qEnvironmentVariable("DALVORA_SOURCE_DIR") + QStringLiteral("/data/ship/") + name,
                        folder.filePath(name));
        // Has to follow the copies, because the dictionary and the language list must be in the
        // folder when the texts are loaded.
        texts.loadAtStart();
    }

    // Uses a fresh AppliClientCls for each message, so whatever lasts from one message to the next
    // lives in the objects behind routes.
    void dispatch(int opcode, const QString& data) { session::AppliClientCls(routes).reception(opcode, data); }

    RecordingSink sink;
    SinkHolder holder;
    foundation::ServerSend sender{settings, holder, nullptr};
    link::LinkFlags flags;
    session::LinkSession session;
    session::AgentProfile profile;
    foundation::AcdTable acd;
    FakeWindow window;
    FakeClock clock;
    FakeBox box;
    FakeSubscribers subscribers;
    FakeApplication application;
    FakeDialler dialler;
    // Entry n is the recorder in position n of the routes below. groups[5] is also given to
    // connection, so its list can hold messages from both.
    RecordingHandler groups[11];
    RecordingHandler decoders;
    ScriptedQuestions questions;
    FakeCloser closer;
    // The application fake is passed twice because it implements two interfaces, the logon events
    // and the agent disconnection.
    session::LoginAcceptance acceptance{{flags, session, profile, acd, identity},
                                     {settings, logs, texts, holder, window, clock, box},
                                     {&subscribers, &application, &application}};
    session::ServerNotices notices{flags, session, profile, sender, logs, &dialler};
    session::ConnectionKeywords connection{{flags, session, identity},
                                        {acceptance, settings, logs, texts, questions, holder, sender, closer},
                                        {&groups[5]}};
    // Filled in place so that it already knows the connection keywords when routes takes it;
    // connection must therefore be declared above.
    session::KeywordDispatcher text = [this] {
        session::KeywordDispatcher d;
        d.add(connection);
        return d;
    }();
    // The recorders are bound by position. The last two places share decoders, whose entries are
    // told apart by 9999 and 9996.
    session::DispatchRoutes routes{acceptance, notices, text,
                                {&groups[0], &groups[1], &groups[2], &groups[3], &groups[4], &groups[5],
                                 &groups[6], &groups[7], &groups[8], &groups[9], &groups[10], &decoders,
                                 &decoders},
                                logs};
};

} // namespace dalvora::test
