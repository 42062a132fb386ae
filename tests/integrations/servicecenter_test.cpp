// The ServiceCenter event and the DDE set-up of both CRM links, with the window that lets the
// agent try the link again.
#include "cti/comrecord.h"
#include "integrations/crmddesetup.h"
#include "integrations/servicecenter.h"
#include "integrations/windows/frminitgoldmine.h"
#include "tests/integrations/crmfixture.h"
#include "tests/support/screenshot.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace dalvora::test {
namespace {

using integrations::ServiceCenterCall;

// The sender works on the fixture's own link, settings and trace, so a test can set trace.kit or
// write a PERIGRINE key after construction and the next send() sees it.
class ServiceCenterEvent : public CrmFixture {
public:
    integrations::ServiceCenterEventSender event{{lab, settings, logs, trace}};
};

// The direction matters for kCommunication, which gives ComIN or ComOUT. A state without a word of
// its own, kAttente here, still builds the whole command, with an empty Etat value.
TEST_F(ServiceCenterEvent, TheStateTextFollowsTheCall)
{
    struct Case {
        qint32 etat;
        bool incoming;
        const char* state;
    };
    for (const Case& c : {Case{cti::etat::kSonnerie, true, "Son"}, Case{cti::etat::kCommunication, true, "ComIN"},
                          Case{cti::etat::kCommunication, false, "ComOUT"}, Case{cti::etat::kQueue, true, "Att"},
                          Case{cti::etat::kAttente, true, ""}}) {
        const QString expected = QStringLiteral("[SystemEvent(\"ReceiveProblem\",\"Etat\",\"%1\",\"Appelant\","
                                                "\"0102030405\",\"Appelé\",\"3105\")]")
                                     .arg(QLatin1String(c.state));
        EXPECT_EQ(event.commandText(QStringLiteral("0102030405"),
                                 {.Etat = c.etat, .AppelEntrant = c.incoming, .NumeroSDA = QStringLiteral("3105")}),
                  expected)
            << c.state;
    }
}

TEST_F(ServiceCenterEvent, OneEventIsOneConversationOnTheConfiguredTopic)
{
    // The blanks round the value are dropped and the bar splits it, so the partner registered as
    // service SC with topic Calls is reached.
    settings.EcrireParam(QStringLiteral("PERIGRINE"), QStringLiteral("Topic"), QStringLiteral(" SC|Calls "));
    settings.EcrireParam(QStringLiteral("PERIGRINE"), QStringLiteral("Evt"), QStringLiteral("Appel"));
    DdePartner partner{bus.address(), QStringLiteral("SC"), QStringLiteral("Calls")};
    trace.kit = true;
    // Quotes, apostrophes, parentheses and brackets are stripped from both numbers, since several
    // of them delimit the command itself: 01"02'(03) becomes 010203 and [31] becomes 31.
    event.send(QStringLiteral("01\"02'(03)"), {.Etat = cti::etat::kSonnerie, .AppelEntrant = false, .NumeroSDA = QStringLiteral("[31]")});
    const QString command =
        QStringLiteral("[SystemEvent(\"Appel\",\"Etat\",\"Son\",\"Appelant\",\"010203\",\"Appelé\",\"31\")]");
    EXPECT_EQ(partner.log, QStringList{QStringLiteral("E:") + command});
    EXPECT_EQ(trace.info, QStringList{command});
    EXPECT_EQ(lab.LinkTopic(), QString());
}

// No partner is started, so both sends fail with 282. With the kit closed the error goes to the
// trace file and the topic stays set; with it open the kit lists the command and then the error,
// the trace gets no new row and the topic is cleared.
TEST_F(ServiceCenterEvent, WithNoServiceCenterTheErrorIsListedOnlyWhileTheKitIsOpen)
{
    const auto rows = [this] {
        return traceLines().filter(QStringLiteral(" ServiceCenter : ") + platform::ddeErrorDescription(282));
    };
    event.send(QStringLiteral("0102"), {.Etat = cti::etat::kSonnerie, .AppelEntrant = false, .NumeroSDA = {}});
    EXPECT_TRUE(trace.info.isEmpty());
    EXPECT_EQ(rows().size(), 1) << "the trace keeps it instead";
    EXPECT_EQ(lab.LinkTopic(), QStringLiteral("ServiceCenter|Actions")) << "left as the failed opening left it";
    trace.kit = true;
    event.send(QStringLiteral("0102"), {.Etat = cti::etat::kSonnerie, .AppelEntrant = false, .NumeroSDA = {}});
    ASSERT_EQ(trace.info.size(), 2);
    EXPECT_EQ(trace.info[1], platform::ddeErrorDescription(282));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(lab.LinkTopic(), QString());
}

// The partner accepts the conversation and refuses the command, which gives 285 where a missing
// partner gives 282.
TEST_F(ServiceCenterEvent, ARefusedEventIsListedInTheKit)
{
    DdePartner partner{bus.address(), QStringLiteral("ServiceCenter"), QStringLiteral("Actions")};
    partner.executeResult = false;
    trace.kit = true;
    event.send(QStringLiteral("0102"), {.Etat = cti::etat::kSonnerie, .AppelEntrant = false, .NumeroSDA = {}});
    ASSERT_EQ(trace.info.size(), 2);
    EXPECT_EQ(trace.info[1], platform::ddeErrorDescription(285));
}

// asked has to follow crmLink in the declaration order, because the spy connects to that object as
// it is constructed.
class CrmSetUp : public CrmFixture {
public:
    integrations::CrmDdeSetUp crmLink{lab, settings};
    QSignalSpy asked{&crmLink, &integrations::CrmDdeSetUp::initWindowRequested};
};

// The same link serves both CRMs. Value 2 leaves it open in kManual on GoldMine|Data; value 3
// tests ServiceCenter, then closes the link and empties its topic, which also ends the GoldMine
// link. Value 1 asks for no window.
TEST_F(CrmSetUp, GoldMineStaysLinkedAndServiceCenterIsOnlyTested)
{
    DdePartner goldmine{bus.address(), QStringLiteral("GoldMine"), QStringLiteral("Data")};
    DdePartner serviceCenter{bus.address(), QStringLiteral("ServiceCenter"), QStringLiteral("Actions")};
    crmLink.InitAppliInformatique(2);
    EXPECT_EQ(lab.LinkTopic(), QStringLiteral("GoldMine|Data"));
    EXPECT_EQ(lab.LinkMode(), platform::DdeLink::kManual);
    crmLink.InitAppliInformatique(3);
    EXPECT_EQ(lab.LinkTopic(), QString());
    EXPECT_EQ(lab.LinkMode(), platform::DdeLink::kClosed);
    crmLink.InitAppliInformatique(1);
    // One count covers the three calls: while both partners answer, none of them may have asked
    // for the window.
    EXPECT_EQ(asked.count(), 0);
}

// With no partner on the bus, each call emits one request carrying the application's value and the
// number of the text to show: 414 for GoldMine, 412 for ServiceCenter.
TEST_F(CrmSetUp, ACrmThatDoesNotAnswerAsksForTheWindowWithItsText)
{
    crmLink.InitAppliInformatique(2);
    crmLink.InitAppliInformatique(3);
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked[0], (QVariantList{qint16(2), 414}));
    EXPECT_EQ(asked[1], (QVariantList{qint16(3), 412}));
}

// Control goes from the failed set-up through its signal to the host, which shows the window; each
// click on CdeEssai then tries the link again. Failures keep the same window, and the first answer
// hides it with the link left open.
TEST_F(CrmSetUp, TheWindowStaysOpenUntilTheCrmAnswersATry)
{
    // The host must exist before the set-up runs, or the request signal would have no receiver.
    integrations::FrmInitGoldmineHost host{crmLink, texts};
    crmLink.InitAppliInformatique(2);
    integrations::FrmInitGoldmine* w = host.initWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LAbApplication().text(), QStringLiteral("GoldMine ne répond pas : lancez-le puis réessayez."));
    EXPECT_EQ(w->CdeEssai().text(), QStringLiteral("Essayer"));
    EXPECT_EQ(w->CdeOk().text(), QStringLiteral("Fermer"));
    w->CdeEssai().click();
    w->CdeEssai().click();
    ASSERT_EQ(host.initWindow(), w) << "the CRM is still closed";
    EXPECT_TRUE(w->isVisible());

    // Started only now, so the two clicks before it had nothing to reach.
    DdePartner goldmine{bus.address(), QStringLiteral("GoldMine"), QStringLiteral("Data")};
    w->CdeEssai().click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(lab.LinkTopic(), QStringLiteral("GoldMine|Data"));
    EXPECT_EQ(lab.LinkMode(), platform::DdeLink::kManual) << "the conversations then run on this link";
}

// A successful try leaves the link's topic on ServiceCenter|Actions, whereas
// InitAppliInformatique(3) empties it after its test.
TEST_F(CrmSetUp, TheServiceCenterTryUsesTheDefaultTopicAndOkLeavesTheLinkUnstarted)
{
    integrations::FrmInitGoldmineHost host{crmLink, texts};
    crmLink.InitAppliInformatique(3);
    ASSERT_NE(host.initWindow(), nullptr);
    DdePartner serviceCenter{bus.address(), QStringLiteral("ServiceCenter"), QStringLiteral("Actions")};
    host.initWindow()->CdeEssai().click();
    EXPECT_FALSE(host.initWindow()->isVisible());
    EXPECT_EQ(lab.LinkTopic(), QStringLiteral("ServiceCenter|Actions"));

    // Clearing the topic and stopping the partner return the link to its unlinked state, so the
    // next set-up fails and asks for the window again.
    lab.setLinkTopic(QString());
    serviceCenter.stop();
    crmLink.InitAppliInformatique(3);
    ASSERT_NE(host.initWindow(), nullptr);
    host.initWindow()->CdeOk().click();
    EXPECT_FALSE(host.initWindow()->isVisible());
    EXPECT_EQ(lab.LinkMode(), platform::DdeLink::kClosed);
}

} // namespace

// On a real X server: the window as the agent sees it, saved as PNG.
TEST(CrmTopicWindowScreen, TheWindowIsDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    FoundationFixture f({{10, QStringLiteral("Fermer")}, {17, QStringLiteral("Essayer")},
                         {414, QStringLiteral("GoldMine ne répond pas : lancez-le puis cliquez sur Essayer.")}});
    PrivateBus bus;
    platform::DdeLink lab{QDBusConnection::connectToBus(bus.address(), QStringLiteral("screen")), 5000};
    integrations::CrmDdeSetUp crmLink{lab, f.settings};
    integrations::FrmInitGoldmineHost host{crmLink, f.texts};
    crmLink.InitAppliInformatique(2);
    ASSERT_NE(host.initWindow(), nullptr);
    integrations::FrmInitGoldmine& w = *host.initWindow();
    const QImage shot = takeScreenshot(&w, QStringLiteral("crm-topic-window"));
    ASSERT_FALSE(shot.isNull());
    // The message in the frame, wrapped within it; the two buttons under it, trying first.
    EXPECT_TRUE(showsText(shot, &w.LAbApplication(), f.texts.ReadString(414)));
    EXPECT_TRUE(showsText(shot, &w.CdeEssai(), QStringLiteral("Essayer")));
    EXPECT_TRUE(showsText(shot, &w.CdeOk(), QStringLiteral("Fermer")));
    const QRect message = placeIn(&w.LAbApplication());
    EXPECT_GT(placeIn(&w.CdeEssai()).top(), message.bottom());
    EXPECT_LT(placeIn(&w.CdeEssai()).right(), placeIn(&w.CdeOk()).left());
    EXPECT_EQ(placeIn(&w.CdeEssai()).top(), placeIn(&w.CdeOk()).top());
    auto* frame = w.findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    for (const QWidget* control : {static_cast<const QWidget*>(&w.LAbApplication()),
                                   static_cast<const QWidget*>(&w.CdeEssai()), static_cast<const QWidget*>(&w.CdeOk())}) {
        EXPECT_TRUE(placeIn(frame).contains(placeIn(control)));
    }
    // Qt keeps a named connection until it is disconnected by that name, even after the objects
    // using it are gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("screen"));
}

} // namespace dalvora::test
