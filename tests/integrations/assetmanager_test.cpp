// Helpdesk tickets in the asset-management application: its automation object faked in the
// test or served on the private bus, its DDE server written in the test.
#include "integrations/assetbus.h"
#include "integrations/assetmanager.h"
#include "tests/integrations/crmfixture.h"
#include "tests/support/assetapplication.h"

#include <QDBusConnection>
#include <QDirIterator>
#include <QFileInfo>

namespace dalvora::test {
namespace {

using integrations::AssetResult;

// The application behind the automation object: what it was asked and what it answers.
struct AssetCalls {
    // One line per call in order, each beginning with the number of the object that received it,
    // so a test can see which connection was used.
    QStringList calls;
    // What opening answers. Zero and above would be passed on to the later calls; the failure test
    // uses -3 for a refused opening.
    qint32 handle = 7;
    // 0 stands for an employee who was not found and a negative value for a failed search; the two
    // take different paths in the tests.
    qint32 userId = 5;
    qint32 parentId = 9;
    // When false the factory hands out no object and fills its error text instead.
    bool present = true;
    // Numbers the objects made. The tests read it to tell a kept connection (still 1) from a new
    // one.
    int created = 0;
};

// Writes each call into the shared AssetCalls, then answers from it. The record lives outside the
// object, so a Close stays visible after the object is gone, and a test can change an answer while
// a connection is open.
class FakeAsset final : public integrations::AssetObject {
public:
    FakeAsset(AssetCalls& app, int n) : m_app(app), m_n(n) {}
    AssetResult OpenBaseAssetCnx(const QString& c, const QString& u, const QString& p) override
    {
        // The three texts go in with one arg call, which replaces them in a single pass, so a
        // percent sign inside a value is not taken for a placeholder.
        m_app.calls << QStringLiteral("#%1 Open(%2,%3,%4)").arg(m_n).arg(c, u, p);
        return {m_app.handle, {}};
    }
    AssetResult GetUserID(qint32 h, const QString& m) override
    {
        m_app.calls << QStringLiteral("#%1 GetUserID(%2,%3)").arg(m_n).arg(h).arg(m);
        return {m_app.userId, {}};
    }
    AssetResult GetPartentID(qint32 h, qint32 id) override
    {
        m_app.calls << QStringLiteral("#%1 GetPartentID(%2,%3)").arg(m_n).arg(h).arg(id);
        return {m_app.parentId, {}};
    }
    AssetResult CloseBaseAssetCnx(qint32 h) override
    {
        m_app.calls << QStringLiteral("#%1 Close(%2)").arg(m_n).arg(h);
        return {};
    }

private:
    AssetCalls& m_app;
    int m_n;
};

class FakeFactory final : public integrations::AssetFactory {
public:
    explicit FakeFactory(AssetCalls& app) : m_app(app) {}
    std::unique_ptr<integrations::AssetObject> creer(QString& error) override
    {
        if (!m_app.present) {
            error = QStringLiteral("no AMCA.Asset");
            return nullptr;
        }
        // Counts before building, so the first object is #1 and a reconnection shows up as #2.
        return std::make_unique<FakeAsset>(m_app, ++m_app.created);
    }

private:
    AssetCalls& m_app;
};

class AssetTickets : public CrmFixture {
public:
    AssetTickets()
    {
        // The blanks around this key, the base and the password are deliberate: the expected calls
        // and the DDE partner's topic have none, so the values must be trimmed before use.
        settings.EcrireParam(QStringLiteral("ASSET_MANAGER"), QStringLiteral("CleAsset"), QStringLiteral(" am|tickets "));
        settings.EcrireParam(QStringLiteral("ASSET_MANAGER"), QStringLiteral("CnxAsset"), QStringLiteral(" Base "));
        settings.EcrireParam(QStringLiteral("ASSET_MANAGER"), QStringLiteral("UserAsset"), QStringLiteral("admin"));
        settings.EcrireParam(QStringLiteral("ASSET_MANAGER"), QStringLiteral("PwdAsset"), QStringLiteral(" S3cr3t-pw "));
    }
    QString cardTemplate(const QString& data)
    {
        QString d = data;
        // The call shortens the variable it is given, so a copy is passed and what is left of it
        // is returned for the test to compare.
        tickets.Fiche_AssetManager(d);
        return d;
    }
    QStringList traceLines() const
    {
        QStringList out;
        // Keeps what follows the second double space of each log line, which leaves the message
        // without the fields before it. A message that starts with a blank keeps it, hence the
        // leading blank in most expected lines.
        for (const QString& l : readLines(logs.assetLogPath()))
            out << l.section(QStringLiteral("  "), 2);
        return out;
    }

    // Declared in order of dependence: the factory refers to app and tickets uses the factory.
    // Members are destroyed in reverse, so tickets goes first, while the objects it may still call
    // exist.
    AssetCalls app;
    FakeFactory factory{app};
    DdePartner partner{bus.address(), QStringLiteral("am"), QStringLiteral("tickets")};
    integrations::FicheAssetManager tickets{{lab, settings, logs, factory}};
};

// The description sent when the station has no texts of its own: problem, four line breaks,
// solution. The leading E: is how the partner logs an executed command.
const QString kDescription = QStringLiteral("E:NewTicket:Description.SetValue(¤Problème rencontré : \r\n\r\n\r\n\r\n"
                                            "Solution apportée : )");

TEST_F(AssetTickets, AKnownEmployeeGetsTheFiveCommandsInOrder)
{
    // The first two fields, HARD and E123, are consumed as class and employee; the caller keeps
    // only what follows the second slash.
    EXPECT_EQ(cardTemplate(QStringLiteral("HARD/E123/suite")), QStringLiteral("suite"));
    // Each answer feeds the next call: handle 7 goes into both searches, and user 5 from the first
    // search is the argument of the second.
    EXPECT_EQ(app.calls, (QStringList{QStringLiteral("#1 Open(Base,admin,S3cr3t-pw)"),
                                      QStringLiteral("#1 GetUserID(7,E123)"), QStringLiteral("#1 GetPartentID(7,5)")}));
    // The user found (5) becomes the Contact and its parent (9) the Caller. NewTicket() comes
    // first because the other commands set fields of the ticket it opens.
    EXPECT_EQ(partner.log, (QStringList{QStringLiteral("E:NewTicket()"),
                                        QStringLiteral("E:NewTicket:Contact.SetValueWhere(lEmplDeptId = 5)"),
                                        QStringLiteral("E:NewTicket:Caller.SetValueWhere(lEmplDeptId = 9)"),
                                        kDescription,
                                        QStringLiteral("E:NewTicket:ProblemClass.SetValueWhere(Name = 'HARD')")}));
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Newticket ok IdContact = 5 - IdParent : 9")));
    // The next ticket reuses the connection.
    cardTemplate(QStringLiteral("HARD/E124/"));
    EXPECT_EQ(app.created, 1);
}

TEST_F(AssetTickets, TheDataGivesTheClassAndTheEmployee)
{
    // With no employee found, the parent search and the Contact and Caller commands drop out,
    // which leaves three commands per ticket.
    app.userId = 0;
    struct Case {
        const char* data;
        const char* left;     // the caller's variable after the call
        const char* employee; // asked of the application, empty: none
        const char* problemClass;
    };
    // Two slashes give class, employee and rest. Without a slash the whole text is the employee,
    // the class is INF and the variable is unchanged. With one slash only the class is cut off:
    // E88 stays in the variable and no employee is searched. An empty class, as in /E5/, also
    // becomes INF.
    for (const Case& c : {Case{"HARD/E1/more", "more", "E1", "HARD"}, Case{"E77", "E77", "E77", "INF"},
                          Case{"SOFT/E88", "E88", "", "SOFT"}, Case{"/E5/", "", "E5", "INF"}}) {
        app.calls.clear();
        partner.log.clear();
        EXPECT_EQ(cardTemplate(QString::fromLatin1(c.data)), QLatin1String(c.left)) << c.data;
        const QString employee = QString::fromLatin1(c.employee);
        // Filtered because the first case also records the opening. The prefix stays #1 in each
        // case since the connection is kept between them.
        EXPECT_EQ(app.calls.filter(QStringLiteral("GetUserID")),
                  employee.isEmpty() ? QStringList() : QStringList{QStringLiteral("#1 GetUserID(7,%1)").arg(employee)})
            << c.data;
        EXPECT_EQ(partner.log, (QStringList{QStringLiteral("E:NewTicket()"), kDescription,
                                            QStringLiteral("E:NewTicket:ProblemClass.SetValueWhere(Name = '%1')")
                                                .arg(QLatin1String(c.problemClass))}))
            << c.data;
        EXPECT_TRUE(traceLines().contains(QStringLiteral(" Matricule non trouvé ") + employee)) << c.data;
    }
}

TEST_F(AssetTickets, AQuoteInTheClassStaysInsideTheValue)
{
    // Skips the contact commands, so the class command is the last one logged whatever the
    // employee.
    app.userId = 0;
    cardTemplate(QStringLiteral("x') OR (Name = 'y/E1/"));
    // Both quotes of the data are doubled, so the text x') OR (Name = 'y remains one quoted value
    // instead of ending early and adding a condition of its own.
    EXPECT_EQ(partner.log.last(), QStringLiteral("E:NewTicket:ProblemClass.SetValueWhere(Name = 'x'') OR (Name = ''y')"));
}

TEST_F(AssetTickets, TheStationsTextsMakeTheDescription)
{
    settings.EcrireGestion(QStringLiteral("ASSET"), QStringLiteral("Problème"), QStringLiteral("Panne :"));
    settings.EcrireGestion(QStringLiteral("ASSET"), QStringLiteral("Solution"), QStringLiteral("Fait :"));
    app.userId = 0;
    cardTemplate(QStringLiteral("HARD/E1/"));
    // Stops the test here on a wrong count, since the next line reads index 1.
    ASSERT_EQ(partner.log.size(), 3);
    EXPECT_EQ(partner.log[1], QStringLiteral("E:NewTicket:Description.SetValue(Panne :\r\n\r\n\r\n\r\nFait :)"));
}

TEST_F(AssetTickets, OpenAndEmptyTextsOnlyConnect)
{
    cardTemplate(QString());
    EXPECT_EQ(app.calls, QStringList{QStringLiteral("#1 Open(Base,admin,S3cr3t-pw)")});
    // The second empty text finds the connection open and does nothing, whereas "open" below
    // always renews it: the old handle is closed before the second object opens.
    cardTemplate(QString());
    EXPECT_EQ(app.created, 1) << "an empty text keeps the connection";
    cardTemplate(QStringLiteral("open"));
    EXPECT_EQ(app.calls, (QStringList{QStringLiteral("#1 Open(Base,admin,S3cr3t-pw)"), QStringLiteral("#1 Close(7)"),
                                      QStringLiteral("#2 Open(Base,admin,S3cr3t-pw)")}))
        << "a new object and connection; the old connection is closed, not leaked";
    EXPECT_TRUE(partner.log.isEmpty());
    EXPECT_TRUE(traceLines().contains(QStringLiteral("ReOpen Base OpenBaseAssetCnx : 7")));
}

TEST_F(AssetTickets, FailuresDropTheConnectionAndTheNextTicketOpensANewOne)
{
    struct Case {
        const char* name;
        qint32 handle, user, parent;
        const char* line;
        bool closed;
    };
    // A refused opening leaves no handle, so there is nothing to close. A failed search happens on
    // an open handle, which must be closed. In both situations no command may reach the partner.
    for (const Case& c : {Case{"open refused", -3, 5, 9, " Erreur AmOpenConnection -3", false},
                          Case{"employee search", 7, -1, 9, " Erreur APIGetUserIdByIDNo: -1", true},
                          Case{"parent search", 7, 5, -2, " Erreur GetPersonParentId&: -2", true}}) {
        // Also sets created back to 0. The previous case left no connection, so each case makes a
        // new object, and it is #1 again.
        app = AssetCalls{};
        app.handle = c.handle;
        app.userId = c.user;
        app.parentId = c.parent;
        partner.log.clear();
        cardTemplate(QStringLiteral("HARD/E1/"));
        EXPECT_TRUE(traceLines().contains(QLatin1String(c.line))) << c.name;
        EXPECT_FALSE(tickets.connected()) << c.name;
        EXPECT_EQ(tickets.IdCnxAsset(), -1) << c.name;
        EXPECT_EQ(app.calls.contains(QStringLiteral("#1 Close(7)")), c.closed) << c.name;
        EXPECT_TRUE(partner.log.isEmpty()) << c.name;
    }
    // With the default answers back, the same ticket goes through on a fresh connection and sends
    // all five commands.
    app = AssetCalls{};
    cardTemplate(QStringLiteral("HARD/E1/"));
    EXPECT_EQ(app.created, 1);
    EXPECT_EQ(partner.log.size(), 5);
}

TEST_F(AssetTickets, NoApplicationObjectIsAnErrorLineAndNoTicket)
{
    app.present = false;
    cardTemplate(QStringLiteral("HARD/E1/"));
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" ***************  ERROR : no AMCA.Asset")));
    EXPECT_TRUE(partner.log.isEmpty());
}

TEST_F(AssetTickets, EachCommandThatFailsHasItsLineAndTheOthersStillGo)
{
    app.userId = 0;
    // The partner still receives and logs each command but reports failure, so three logged
    // commands must match three error lines.
    partner.executeResult = false;
    cardTemplate(QStringLiteral("HARD/E1/"));
    EXPECT_EQ(partner.log.size(), 3);
    EXPECT_EQ(traceLines().filter(QStringLiteral(" EnvoyerCommandeASSETManager Linkexecute : ")).size(), 3);
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" EnvoyerCommandeASSETManager Linkexecute : NewTicket() *ERROR") +
                                      platform::ddeErrorDescription(285)));
    // Now nobody serves the topic, which fails earlier than a refused command: the line names the
    // topic and carries error 282 instead of 285.
    partner.stop();
    cardTemplate(QStringLiteral("HARD/E1/"));
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" EnvoyerCommandeASSETManager Topic : am|tickets * ERROR ") +
                                      platform::ddeErrorDescription(282)));
    // The failed link must not leave its topic set on the shared control.
    EXPECT_EQ(lab.LinkTopic(), QString());
}

TEST_F(AssetTickets, ABlankKeySendsToTheDefaultTopic)
{
    settings.EcrireParam(QStringLiteral("ASSET_MANAGER"), QStringLiteral("CleAsset"), QStringLiteral("  "));
    partner.stop(); // the application serves its other topic under the same name
    DdePartner standard{bus.address(), QStringLiteral("am"), QStringLiteral("assetcenter")};
    // Called directly, without a ticket, so no asset connection is needed to check which topic is
    // chosen.
    tickets.EnvoyerCommandeASSETManager(QStringLiteral("NewTicket()"));
    EXPECT_EQ(standard.log, QStringList{QStringLiteral("E:NewTicket()")});
}

TEST_F(AssetTickets, ThePasswordNeverReachesAFileTheProgramWrote)
{
    // Covers the paths that trace the connection: an opening, a ticket on it, then a refused
    // opening.
    cardTemplate(QStringLiteral("open"));
    cardTemplate(QStringLiteral("HARD/E1/"));
    app.handle = -1;
    cardTemplate(QStringLiteral("open"));
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" CnxAsset$ , UserAsset$ , PwdAsset$ Base/admin/****/")));
    QDirIterator files(folder().path(), QDir::Files, QDirIterator::Subdirectories);
    // Counts the files examined, so the test cannot pass because the walk found none.
    int read = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // Comparing QFileInfo objects asks whether both name the same file, even if the paths are
        // spelled differently.
        if (QFileInfo(path) == QFileInfo(settings.activeParamFile()))
            continue; // the settings file that holds it
        ++read;
        EXPECT_FALSE(readAll(path).contains("S3cr3t")) << qPrintable(path);
    }
    EXPECT_GT(read, 0);
}

TEST_F(AssetTickets, TheAutomationObjectIsReachedOnTheBus)
{
    integrations::AssetBusFactory onBus{QDBusConnection::connectToBus(bus.address(), QStringLiteral("label")), 5000};
    integrations::FicheAssetManager busTickets{{lab, settings, logs, onBus}};
    QString data = QStringLiteral("HARD/E9/");
    busTickets.Fiche_AssetManager(data);
    // Nothing serves the automation object yet, so the ticket ends with an error line. The same
    // busTickets is used again below and must recover once the application is there.
    EXPECT_TRUE(traceLines().last().startsWith(QStringLiteral(" ***************  ERROR : ")));
    EXPECT_TRUE(partner.log.isEmpty());

    AssetApplication application{bus.address()};
    ASSERT_TRUE(application.inService());
    data = QStringLiteral("HARD/E9/");
    busTickets.Fiche_AssetManager(data);
    // The handle given by the served object, 12, comes back in the search. No parent search
    // follows, which is the path of an employee not found, hence three commands below.
    EXPECT_EQ(application.calls,
              (QStringList{QStringLiteral("Open(Base,admin,S3cr3t-pw)"), QStringLiteral("GetUserID(12,E9)")}));
    EXPECT_EQ(partner.log.size(), 3);
}

} // namespace
} // namespace dalvora::test

