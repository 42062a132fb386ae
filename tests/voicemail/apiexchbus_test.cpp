// The class APIEXCH on a private bus, driven by two mail clients on connections of their
// own: the registered one hears the studio, the end of play and the call results, the other
// neither hears them nor takes or ends the registration; a client that leaves the bus is
// dropped; the members that wait answer later while the program serves other calls.
#include "tests/support/apiexchfixture.h"
#include "tests/support/eventwait.h"
#include "tests/support/privatebus.h"
#include "common/automation.h"
#include "voicemail/apiexchbus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

using namespace dalvora;
namespace automation = common::automation;

namespace {

// A mail client: its own connection to the bus, the signals it heard, its calls.
class MailClient : public QObject {
    Q_OBJECT
public:
    // Qt keeps connections under their name for the whole process, and asking for a name in use
    // returns the existing connection. Each client therefore needs a name of its own to count as a
    // separate sender on the bus.
    MailClient(const QString& address, const QString& name) : m_name(name)
    {
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, name));
        // The comparison goes through string_view because two plain char pointers would be
        // compared by address. EvtFinPlay is connected apart, since its slot takes no argument and
        // the signature must match.
        for (const char* signal : {"EvtEtatStudio", "EvtAppelTel"})
            m_bus->connect(QLatin1String(automation::kBusName), QLatin1String(automation::kApiExchPath),
                           QLatin1String(automation::kApiExchInterface), QLatin1String(signal), this,
                           signal == std::string_view("EvtAppelTel") ? SLOT(EvtAppelTel(int)) : SLOT(EvtEtatStudio(int)));
        m_bus->connect(QLatin1String(automation::kBusName), QLatin1String(automation::kApiExchPath),
                       QLatin1String(automation::kApiExchInterface), QStringLiteral("EvtFinPlay"), this,
                       SLOT(EvtFinPlay()));
    }
    // leave() may already have been called by a test; the second call finds no connection and
    // returns.
    ~MailClient() override { leave(); }

    // The member called without waiting; the answer comes in the pending call.
    QDBusPendingCall call(const QString& member, const QVariantList& arguments = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(automation::kBusName),
                                                        QLatin1String(automation::kApiExchPath),
                                                        QLatin1String(automation::kApiExchInterface), member);
        m.setArguments(arguments);
        return m_bus->asyncCall(m);
    }
    // The member's answer, waited for with the program's events running.
    QDBusMessage answer(const QString& member, const QVariantList& arguments = {})
    {
        // Client and program share one thread, so a blocking call would stop the very object that
        // has to answer. The call is sent asynchronously and events run until it is finished, for
        // at most 5000 ms; after that the reply is an invalid message without arguments.
        QDBusPendingCall pending = call(member, arguments);
        test::runEventsUntil([&] { return pending.isFinished(); }, 5000);
        return pending.reply();
    }
    // The name the bus gave this connection, which the tests compare with the owner of the
    // registration. It must not be asked for after leave(), when there is no connection object.
    QString uniqueName() const { return m_bus->baseService(); }
    void leave()
    {
        if (!m_bus)
            return;
        // The handle goes first because a connection closes only when its last reference is gone.
        // Disconnecting by name while this one lived would keep the client on the bus.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(m_name);
    }

    QStringList heard;

private Q_SLOTS:
    // The three slots are found by name and parameter list at run time, so a change here must be
    // made in the SLOT texts of the constructor too.
    void EvtEtatStudio(int etat) { heard << QStringLiteral("EvtEtatStudio(%1)").arg(etat); }
    void EvtFinPlay() { heard << QStringLiteral("EvtFinPlay"); }
    void EvtAppelTel(int resultat) { heard << QStringLiteral("EvtAppelTel(%1)").arg(resultat); }

private:
    QString m_name;
    std::unique_ptr<QDBusConnection> m_bus;
};

// A reply without arguments gives an invalid QVariant, so a comparison with an expected value
// fails instead of reading past the list.
QVariant first(const QDBusMessage& reply) { return reply.arguments().value(0); }

// The shared fixture is a base class and so is built before the members, which lets the bus object
// below take exch and the logs in its initialiser.
class MailClientBus : public ::testing::Test, public test::ApiExchFixture {
protected:
    // The object is published before the service name is taken, so whoever finds the name also
    // finds the object. The clients join last.
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        program = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address(), QStringLiteral("program")));
        ASSERT_TRUE(object.publish(*program));
        ASSERT_TRUE(program->registerService(QLatin1String(automation::kBusName)));
        a = std::make_unique<MailClient>(bus.address(), QStringLiteral("client-a"));
        b = std::make_unique<MailClient>(bus.address(), QStringLiteral("client-b"));
    }
    // The clients leave before the program does, while the private bus is still running; it ends
    // later with the members. The resets also hold when SetUp stopped early and the pointers are
    // null.
    void TearDown() override
    {
        a.reset();
        b.reset();
        program.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    }
    // Lets the signals already sent arrive.
    static void settle() { test::runEventsUntil([] { return false; }, 50); }

    test::PrivateBus bus;
    std::unique_ptr<QDBusConnection> program;
    voicemail::ApiExchBus object{exch, f.logs};
    std::unique_ptr<MailClient> a;
    std::unique_ptr<MailClient> b;
};

// Follows one registration from the first client's Connexion through the second's vain attempts to
// its release by Quit, then a second registration that ends because its owner leaves the bus.
TEST_F(MailClientBus, TheRegisteredClientAloneHearsTheStudioAndAnotherSenderCannotTakeOrEndIt)
{
    // The argument travels as a D-Bus variant. Its value plays no part in the outcome here: 0 and,
    // further down, the text "x" both register.
    ASSERT_EQ(first(a->answer(QStringLiteral("Connexion"), {QVariant::fromValue(QDBusVariant(0))})), QVariant(true));
    ASSERT_TRUE(exch.ObjClientExch());
    EXPECT_EQ(exch.ObjClientExch()->owner(), a->uniqueName());

    server(250);
    EXPECT_EQ(newFrames(), QStringList{QStringLiteral("252:2001")});
    ASSERT_TRUE(test::runEventsUntil([&] { return !a->heard.isEmpty(); }, 5000));

    // Another process neither takes the registration nor ends it.
    EXPECT_EQ(first(b->answer(QStringLiteral("Connexion"), {QVariant::fromValue(QDBusVariant(0))})), QVariant(false));
    // The call is still answered, but the sender is not the registered owner, so no 251: follows
    // and the first client keeps hearing events.
    b->answer(QStringLiteral("Quit"));
    EXPECT_TRUE(newFrames().isEmpty()) << "an ignored Quit ends no studio";
    server(253);
    server(258);
    exch.EvtAppelTel(2);
    // Four in total: state 0 from the earlier 250, state 1 from 253, the end of play from 258 and
    // the call result 2.
    ASSERT_TRUE(test::runEventsUntil([&] { return a->heard.size() == 4; }, 5000));
    settle();
    EXPECT_EQ(a->heard, (QStringList{"EvtEtatStudio(0)", "EvtEtatStudio(1)", "EvtFinPlay", "EvtAppelTel(2)"}));
    EXPECT_TRUE(b->heard.isEmpty()) << "the signals are addressed to the client alone";
    // The refused attempt leaves no such line, so the single one belongs to the successful
    // registration.
    EXPECT_TRUE(f.traceLines().filter(QStringLiteral(" APIEXCH : Connexion de ")).size() == 1);

    // The client's own Quit ends the studio and frees the registration for another.
    a->answer(QStringLiteral("Quit"));
    EXPECT_EQ(newFrames(), QStringList{QStringLiteral("251:")});
    EXPECT_FALSE(exch.ObjClientExch());
    EXPECT_EQ(first(b->answer(QStringLiteral("Connexion"), {QVariant::fromValue(QDBusVariant(QStringLiteral("x")))})),
              QVariant(true));

    // A client that leaves the bus is dropped: the studio is the program's again.
    b->leave();
    // No Quit was sent this time. The departure reaches the program as an event, so the test has
    // to wait for the registration to disappear.
    ASSERT_TRUE(test::runEventsUntil([&] { return !exch.ObjClientExch(); }, 5000));
    session.ModeSessionBV = QStringLiteral("Message");
    server(250);
    EXPECT_TRUE(session.isOpen());
    settle();
    // Still the four from before: after its Quit the first client hears nothing of the later 250.
    EXPECT_EQ(a->heard.size(), 4);
}

// The second client asks straight after the first has gone, without waiting for the program to
// drop the old registration. A stale owner must not cause a refusal.
TEST_F(MailClientBus, AClientThatLeftNeverKeepsTheNextOneOut)
{
    ASSERT_EQ(first(a->answer(QStringLiteral("Connexion"), {QVariant::fromValue(QDBusVariant(0))})), QVariant(true));
    a->leave();
    EXPECT_EQ(first(b->answer(QStringLiteral("Connexion"), {QVariant::fromValue(QDBusVariant(0))})), QVariant(true));
    ASSERT_TRUE(exch.ObjClientExch());
    EXPECT_EQ(exch.ObjClientExch()->owner(), b->uniqueName());
}

// The reply to RecordMessage is held back until the list is there, and a call from the other
// client is answered in between. A member that blocked while waiting would fail here.
TEST_F(MailClientBus, WaitingMembersAnswerLaterWhileTheProgramServesOtherCalls)
{
    QDBusPendingCall record = a->call(QStringLiteral("RecordMessage"), {QStringLiteral("anna@example.org")});
    // newFrames() hands over each frame once, so the poll that matches also consumes 206: and the
    // later check sees 260:300 alone.
    ASSERT_TRUE(test::runEventsUntil([&] { return newFrames() == QStringList{QStringLiteral("206:")}; }, 5000));
    EXPECT_FALSE(record.isFinished());
    // The empty answer is right at this moment, as no list has arrived; the same question gives
    // 300 once it has.
    EXPECT_EQ(first(b->answer(QStringLiteral("NumeroPoste"), {QStringLiteral(" Anna")})), QVariant(QString()))
        << "served during the wait";

    subscriberList();
    ASSERT_TRUE(test::runEventsUntil([&] { return record.isFinished(); }, 5000));
    EXPECT_EQ(first(record.reply()), QVariant(true));
    EXPECT_EQ(newFrames(), QStringList{QStringLiteral("260:300")});
    EXPECT_EQ(first(b->answer(QStringLiteral("NumeroPoste"), {QStringLiteral(" Anna")})), QVariant(QStringLiteral("300")));

    // The caller's number comes back as dialled.
    EXPECT_EQ(first(a->answer(QStringLiteral("AppelTelephonique"), {QStringLiteral("+33 612345678")})),
              QVariant(QStringLiteral("612345678")));
    EXPECT_EQ(peers2.dialledNumbers, QStringList{QStringLiteral("612345678")});

    // A studio that cannot be set up is reported to the client, then answered.
    a->answer(QStringLiteral("Connexion"), {QVariant::fromValue(QDBusVariant(0))});
    link.accepted = false;
    a->answer(QStringLiteral("ConnexionStudio"));
    ASSERT_TRUE(test::runEventsUntil([&] { return a->heard == QStringList{"EvtEtatStudio(4)"}; }, 5000));
    // One arming shows that the member did wait for the link before it gave up and reported state
    // 4.
    EXPECT_EQ(link.armed, 1);
    EXPECT_TRUE(newFrames().isEmpty());

    // The abandon's value: true when sent, an empty text without a link.
    EXPECT_EQ(first(a->answer(QStringLiteral("AbortRecordMessage"))).value<QDBusVariant>().variant(), QVariant(true));
    holder.sink = nullptr;
    EXPECT_EQ(first(a->answer(QStringLiteral("AbortRecordMessage"))).value<QDBusVariant>().variant(), QVariant(QString()));
    EXPECT_EQ(first(a->answer(QStringLiteral("StopRecordMessage"))), QVariant(false));
}

// The comparison is between ordered lists, so moving a member in the published interface fails as
// much as adding or removing one.
TEST_F(MailClientBus, TheInterfaceListsItsMembersInOrderAndItsSignals)
{
    QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(automation::kBusName),
                                                    QLatin1String(automation::kApiExchPath),
                                                    QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                    QStringLiteral("Introspect"));
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("introspection"));
    QDBusPendingCall pending = client.asyncCall(m);
    ASSERT_TRUE(test::runEventsUntil([&] { return pending.isFinished(); }, 5000));
    QStringList methods;
    QStringList signalNames;
    bool ours = false;
    // The description also covers standard interfaces. The flag is set anew at each interface
    // element, so names are collected only while the reader is inside the program's own; argument
    // elements match neither kind and are passed over.
    for (QXmlStreamReader xml(first(pending.reply()).toString()); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.attributes().value(QStringLiteral("name")).toString();
        if (xml.name() == u"interface")
            ours = name == QLatin1String(automation::kApiExchInterface);
        else if (ours && xml.name() == u"method")
            methods << name;
        else if (ours && xml.name() == u"signal")
            signalNames << name;
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("introspection"));
    EXPECT_EQ(methods, (QStringList{"Connexion", "PlayMessageExch", "RecordMessage", "StopRecordMessage", "ReplayRecord",
                                    "ValiderRecordMessage", "AbortRecordMessage", "ConnexionStudio", "Quit", "StopPlay",
                                    "AppelTelephonique", "FinAppelTelephonique", "EndConnexionStudio", "NumeroPoste",
                                    "ListenMessage"}));
    EXPECT_EQ(signalNames, (QStringList{"EvtEtatStudio", "EvtFinPlay", "EvtAppelTel"}));
}

} // namespace

#include "apiexchbus_test.moc"
