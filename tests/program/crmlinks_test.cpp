// The running program's DDE door and its CRM links: a business application registers on the
// program's DDE topic and hears the calls; the asset-management application gets its tickets.
// The applications' servers are written in the test and live on the program's thread, where
// the program waits for their answers.
#include "app/wiring/callwindows.h"
#include "calls/windows/formclavier.h"
#include "common/dde.h"
#include "cti/tabcom.h"
#include "integrations/windows/frminitgoldmine.h"
#include "loggedinprogram.h"
#include "platform/dde.h"
#include "tests/support/assetapplication.h"
#include "tests/support/ddepartner.h"
#include "tests/support/testwait.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <optional>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

namespace dde = common::dde;

// The event for call 4711 from 0102030405 to 2001. Its HARD/E7/ field feeds the ticket test: HARD
// comes back as the ticket's problem class and E7 as the argument of GetUserID.
const char* kRinging = "2001|09|4711|0102030405|2001|2001||HARD/E7/|||||||||";

// An application executing commands on the program's topic; it lives on the program's thread
// too, like the program's own clients of the bus.
class DdeApplication {
public:
    // The bus connection is registered under a fixed name, which the destructor gives up again, so
    // two of these objects should not live at once: the first one destroyed would take the name
    // from the other.
    explicit DdeApplication(const QString& address)
        : m_lab(QDBusConnection::connectToBus(address, QStringLiteral("dde-application")), 10000)
    {
    }
    ~DdeApplication() { QDBusConnection::disconnectFromBus(QStringLiteral("dde-application")); }
    // Each command gets a link of its own: open, execute, close. False means either that the link
    // did not open, in which case the command is not sent, or that the command was refused.
    bool execute(const QString& command)
    {
        m_lab.setLinkTopic(QStringLiteral("%1|%2").arg(QLatin1String(dde::kSourceApplication),
                                                       QLatin1String(dde::kSourceTopic)));
        // The result is kept before the link is closed, so closing cannot change what is returned,
        // and the link is closed after a failure too.
        const bool ok = m_lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual) && m_lab.LinkExecute(test::kTestWait, command);
        m_lab.setLinkMode(test::kTestWait, platform::DdeLink::kClosed);
        return ok;
    }

private:
    platform::DdeLink m_lab;
};

// Two sides of DDE are played here: `crm` is the partner the program talks to, and `application`
// sends commands to the program's own topic. Both are made, used and destroyed on the program's
// thread through p.gui, p.read and p.post, while the script's thread plays the telephone server.
TEST(ProgramDde, APartnerRegistersOnTheProgramsTopicAndHearsTheCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        std::unique_ptr<test::DdePartner> crm;
        p.gui([&] { crm = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "CRMAPP", "EVT"); });
        const auto log = [&] { return p.read<QStringList>([&] { return crm->log; }); };
        std::unique_ptr<DdeApplication> application;
        p.gui([&] { application = std::make_unique<DdeApplication>(harness.applicationBusAddress()); });
        const auto execute = [&](const char* command) {
            return p.read<bool>([&] { return application->execute(QString::fromLatin1(command)); });
        };

        s.server.sendFrame(9999, kRinging);
        // The call must be in the program's table before the log is checked, otherwise an empty
        // log could just mean that the event had not been handled yet.
        ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.ChercherComParRefCom(4711) != 0; }));

        EXPECT_TRUE(log().isEmpty()) << "nothing before the registration";

        // The registration names the application and topic under which `crm` was created above;
        // calls are reported there from now on.
        ASSERT_TRUE(execute("0|CRMAPP|EVT|"));
        EXPECT_FALSE(execute("7|99999|")) << "no call has that reference";
        // A call-control command waits for the server, which this thread plays: it is queued.
        std::optional<bool> answered;
        // p.post does not wait for the result, so this thread stays free to answer as the server.
        // `answered` is captured by reference and stays empty until the command returns; the wait
        // below keeps it alive until then, and an empty or false value both fail the comparison
        // with true.
        p.post([&] { answered = application->execute(QStringLiteral("9|4711|")); });
        // The expected bytes are the message 9998, the six-digit length 000007 and the seven
        // characters 02|4711, so the reference given in the DDE command reaches the server.
        EXPECT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return answered == true; }));
        s.server.sendFrame(9999, "2001|09|4712|0102030406|2001|2001||||||||||");
        // The new call has another caller number, so this line cannot come from call 4711. The
        // test asks only that the log contains it, as other entries may stand around it.
        EXPECT_TRUE(p.waitFor([&] { return crm->log.contains(QStringLiteral("E:1|0102030406|2001|")); }, 5000))
            << qPrintable(log().join(u'\n'));
        p.gui([&] {
            crm.reset();
            application.reset();
        });
    });
}

// The log-in is played step by step here instead of through s.logIn(), because the server has to
// speak the text style. One partner stands for the application's connection calls, the other for
// its DDE topic, whose names are the two halves of CleAsset: am and assetcenter.
TEST(ProgramAsset, TheConnectionOpensAtLogInAndTicketsOpenWhenACallRingsAndFromTheCopyButton)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {},
                                "[ASSET_MANAGER]\r\nCleAsset=am|assetcenter\r\nFicheAsset=sonnerie\r\n"
                                "CnxAsset=Base\r\nUserAsset=admin\r\nPwdAsset=S3cr3t-pw\r\n");
        // The applications are up before the log-in, which opens the connection.
        ASSERT_TRUE(p.start());
        std::unique_ptr<test::AssetApplication> asset;
        std::unique_ptr<test::DdePartner> tickets;
        p.gui([&] {
            asset = std::make_unique<test::AssetApplication>(harness.applicationBusAddress());
            // These two ids come back in the ticket: 5 in the Contact line and 9 in the Caller
            // line.
            asset->userId = 5;
            asset->parentId = 9;
            tickets = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "am", "assetcenter");
        });
        const auto calls = [&] { return p.read<QStringList>([&] { return asset->calls; }); };
        const auto log = [&] { return p.read<QStringList>([&] { return tickets->log; }); };
        // A server of the text style accepts the log-in with its keyword.
        ASSERT_TRUE(s.server.waitForConnection(15000));
        s.server.sendFrame(0, "V7|");
        ASSERT_TRUE(s.server.expect(test::textLogin(), 15000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(0, "cnx_ok|");
        // The arguments are CnxAsset, UserAsset and PwdAsset in that order. The comparison is with
        // the whole list, so a second opening or any other call before the ring would fail it.
        EXPECT_TRUE(p.waitFor([&] { return asset->calls == QStringList{QStringLiteral("Open(Base,admin,S3cr3t-pw)")}; }))
            << qPrintable(calls().join(u'\n'));

        s.server.sendFrame(9999, kRinging);
        // A ticket is this exact sequence: created first, then filled in field by field. The ids
        // are those set on `asset`, and the class is the HARD of the ringing event.
        const QStringList ticket{QStringLiteral("E:NewTicket()"),
                                 QStringLiteral("E:NewTicket:Contact.SetValueWhere(lEmplDeptId = 5)"),
                                 QStringLiteral("E:NewTicket:Caller.SetValueWhere(lEmplDeptId = 9)"),
                                 QStringLiteral("E:NewTicket:Description.SetValue(¤Problème rencontré : "
                                                "\r\n\r\n\r\n\r\nSolution apportée : )"),
                                 QStringLiteral("E:NewTicket:ProblemClass.SetValueWhere(Name = 'HARD')")};
        EXPECT_TRUE(p.waitFor([&] { return tickets->log == ticket; })) << qPrintable(log().join(u'\n'));
        EXPECT_TRUE(calls().contains(QStringLiteral("GetUserID(12,E7)")));

        // The log is emptied in the same step as the click, so the equality below can only be met
        // by a complete second ticket, and no line of it can be lost to the clearing.
        p.gui([&] {
            tickets->log.clear();
            p.windows().callWindows.tools().CdeCopy_Click(p.windows().calls.ChercherComParRefCom(4711));
        });
        EXPECT_TRUE(p.waitFor([&] { return tickets->log == ticket; })) << "the call kept its data for the second ticket";

        // The agent's password reaches the application, and no file the program wrote.
        QDirIterator files(harness.folder().path(), QDir::Files, QDirIterator::Subdirectories);
        // Counts the files searched, so that the loop cannot pass by finding nothing to look at;
        // the check after it wants at least four.
        int read = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            if (QFileInfo(path).fileName() == QLatin1String("101.txt"))
                continue; // the agent's settings, which hold it
            ++read;
            // Only the beginning of the password is searched for, which also catches a shortened
            // copy. The path is made relative because the folder's read is given paths below its
            // own root.
            EXPECT_FALSE(harness.folder().read(QDir(harness.folder().path()).relativeFilePath(path)).contains("S3cr3t"))
                << qPrintable(path);
        }
        EXPECT_GT(read, 3);
        // The log does record the connection's settings, with asterisks in the password's place,
        // so the search above covered a file where the password could have appeared.
        EXPECT_TRUE(harness.folder().read(QStringLiteral("AssetManager_101.log")).contains("PwdAsset$ Base/admin/****/"));
        p.gui([&] {
            tickets.reset();
            asset.reset();
        });
    });
}

} // namespace

namespace {

// Returns the first visible window of this type, or null; one that exists but is hidden counts as
// closed. It walks Qt's widgets, so it must run on the program's thread.
integrations::FrmInitGoldmine* topicWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<integrations::FrmInitGoldmine*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Three states of one window are followed: shown after a log-in without GoldMine, still shown
// after a vain retry, and gone once a retry finds the partner.
TEST(ProgramCrmDde, AGoldMineThatDoesNotAnswerAtLogInIsTriedAgainFromItsWindow)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=2\r\n");
        ASSERT_TRUE(s.logIn());
        ASSERT_TRUE(p.waitFor([&] { return topicWindow() != nullptr; })) << "GoldMine is not running";
        p.gui([&] { topicWindow()->CdeEssai().click(); });
        EXPECT_TRUE(p.read<bool>([&] { return topicWindow() != nullptr; })) << "still not running";

        std::unique_ptr<test::DdePartner> goldmine;
        // The partner is created before the click within the same step, so the retry already finds
        // it on the bus.
        p.gui([&] {
            goldmine = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "GoldMine", "Data");
            topicWindow()->CdeEssai().click();
        });
        // Read once, without waiting: the window has to be closed by the time the click has been
        // handled.
        EXPECT_TRUE(p.read<bool>([&] { return topicWindow() == nullptr; })) << "the link started: the window closed";
        p.gui([&] { goldmine.reset(); });
    });
}

} // namespace

namespace {

// The record of call refCom, once the program has it; on the main thread.
std::optional<cti::ComRecord> record(test::ProgramScript& p, qint32 refCom)
{
    // An index of zero or less means that the table has no such call. The record is returned as a
    // copy, so it stays valid after the call changes or leaves the table.
    const qint32 i = p.windows().calls.ChercherComParRefCom(refCom);
    return i > 0 ? std::optional(p.windows().calls[i]) : std::nullopt;
}

// The same, read from the script's thread.
std::optional<cti::ComRecord> callInfo(test::ProgramScript& p, qint32 refCom)
{
    return p.read<std::optional<cti::ComRecord>>([&] { return record(p, refCom); });
}

// Builds an expected stretch of a partner's log. Entries starting with R: carry the requested
// items, the same texts that are given to answer(); the other commands start with E:.
QStringList continuation(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// GoldMine up before the log-in, with the number's record in its main contacts.
struct GoldMineStation {
    // The partner is created on the program's thread, and the opening of Contact1 is answered with
    // H1, a handle the program has to send back, as in [Move(H1,Top)].
    GoldMineStation(test::ProgramHarness& harness, test::ProgramScript& script) : p(script)
    {
        harness.folder().write(QStringLiteral("file/Client.ini"), "[GOLDMINE]\r\nHISTO=Oui\r\n");
        p.gui([&] {
            goldmine = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "GoldMine", "Data");
            goldmine->answer(QStringLiteral("[Open(Contact1)]"), QStringLiteral("H1"));
        });
    }
    // The partner must go on the thread that made it. A station declared after the logged-in
    // program is destroyed before it, while the script can still run steps there.
    ~GoldMineStation()
    {
        p.gui([&] { goldmine.reset(); });
    }
    // Hands a copy to the script's thread. Conditions inside waitFor read goldmine->log directly,
    // as they already run on the program's thread.
    QStringList log() { return p.read<QStringList>([&] { return goldmine->log; }); }
    void answer(const QString& item, const QString& text)
    {
        p.gui([&] { goldmine->answer(item, text); });
    }

    // The destructor still uses this reference, so the script must outlive the station.
    test::ProgramScript& p;
    std::unique_ptr<test::DdePartner> goldmine;
};

// The whole exchange for one call is followed: the search that names the caller, then the opening
// of the record found, then two more openings that reuse the account number kept with the call.
TEST(ProgramCrmDde, ARingingCallIsNamedFromGoldMineBeforeItsRecordOpensThere)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=2\r\nFicheOutlookRING=Oui\r\nFicheOutlook=Oui\r\n");
        ASSERT_TRUE(p.start());
        GoldMineStation gm(harness, p);
        // The event carries 0102030405, but the search uses the spaced form, and the field answers
        // in that form too. The four answers are in place before the log-in, so the first ring
        // finds them.
        gm.answer(QStringLiteral("Contact1->phone1"), QStringLiteral("01 02 03 04 05"));
        gm.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("ACC123"));
        gm.answer(QStringLiteral("Contact1->contact"), QStringLiteral("Martin"));
        gm.answer(QStringLiteral("Contact1->company"), QStringLiteral("Acme"));
        ASSERT_TRUE(s.logIn());
        EXPECT_FALSE(p.read<bool>([&] { return topicWindow() != nullptr; })) << "GoldMine answered the set-up";

        s.server.sendFrame(9999, kRinging);
        // Opening the record takes five entries: a second object is made, the file is put in
        // account order and ACC123, the answer to ACCOUNTNO, is sought. The search used object 1
        // and phone order instead.
        const QStringList pop = continuation({"R:[Open(Contact1)]", "E:[RecordObj (SetObject,2 )]", "R:[Move(H1,Top)]",
                                       "E:[RecordObj (SetOrder,CONTACC )]", "E:[RecordObj (Seek,\"ACC123\")]"});
        // A ringing call counts as incoming once it is answered.
        const QStringList ringing = pop + continuation({"R:[InsHistory(\"ACC123\",\"CO\",\"\")]"});
        const QStringList answered = pop + continuation({"R:[InsHistory(\"ACC123\",\"CI\",\"\")]"});
        // Waits until the last six entries are the record's opening with its history line. The
        // size must be strictly greater, so at least one entry precedes them and the index used
        // below for the CloseWindow entry cannot be negative.
        ASSERT_TRUE(p.waitFor([&] {
            const QStringList& l = gm.goldmine->log;
            return l.size() > ringing.size() && l.mid(l.size() - ringing.size()) == ringing;
        })) << qPrintable(gm.log().join(u'\n'));
        const QStringList log = gm.log();
        // The search, in the number's GoldMine form, came first and closed its files.
        EXPECT_EQ(log.mid(0, 7), continuation({"E:[RecordObj (SetObject,1 )]", "R:[Open(Contact1)]", "E:[RecordObj (Top)]",
                                        "R:[Move(H1,Top)]", "E:[RecordObj (SetOrder,CONTPHON )]",
                                        "E:[RecordObj (Seek,\"01 02 03 04 05\")]", "R:Contact1->phone1"}));
        EXPECT_EQ(log.at(log.size() - ringing.size() - 1), "E:[RecordObj (CloseWindow )]");
        const std::optional<cti::ComRecord> r = callInfo(p, 4711);
        ASSERT_TRUE(r);
        // The display text is the company, then the contact, joined by a dash; the account is
        // stored beside it for later openings.
        EXPECT_EQ(r->Texte, "Acme - Martin");
        EXPECT_EQ(r->CompteGoldmine, "ACC123");

        // Answered, and from the copy button: the record opens again, without a second search.
        p.gui([&] { gm.goldmine->log.clear(); });
        // The log was emptied first, so equality with the whole expected list proves that no
        // search entries came before the opening.
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        EXPECT_TRUE(p.waitFor([&] { return gm.goldmine->log == answered; })) << qPrintable(gm.log().join(u'\n'));
        p.gui([&] {
            gm.goldmine->log.clear();
            p.windows().callWindows.tools().CdeCopy_Click(p.windows().calls.ChercherComParRefCom(4711));
        });
        EXPECT_TRUE(p.waitFor([&] { return gm.goldmine->log == answered; })) << qPrintable(gm.log().join(u'\n'));
    });
}

// Two calls are tried: one for which GoldMine gives no field values, and one whose account number
// contains characters that have a meaning in a DDE command.
TEST(ProgramCrmDde, AGoldMineAnsweringJunkNamesNoOneAndItsValuesStayArguments)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=2\r\nFicheOutlookRING=Oui\r\n");
        ASSERT_TRUE(p.start());
        GoldMineStation gm(harness, p);
        // No answer to the record's fields: the search finds nothing, and nothing pops.
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, kRinging);
        // An account of -1 marks a search that ended without a match. Waiting for it makes the two
        // checks below meaningful, since an empty name would also be seen before the search had
        // ended.
        ASSERT_TRUE(p.waitFor([&] { return record(p, 4711) && record(p, 4711)->CompteGoldmine == "-1"; }));
        EXPECT_EQ(callInfo(p, 4711)->Texte, "");
        // The second object is made only when a record is opened, so its absence shows that
        // nothing popped up.
        EXPECT_FALSE(gm.log().contains(QStringLiteral("E:[RecordObj (SetObject,2 )]")));

        // An account with quotes and brackets is sent stripped of them, inside its quotes.
        gm.answer(QStringLiteral("Contact1->phone1"), QStringLiteral("01 02 03 04 06"));
        // The quote, the closing parenthesis and the square brackets are dropped while the
        // semicolon stays: AC"C)];[9 is sent as ACC;9, which remains one quoted argument.
        gm.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("AC\"C)];[9"));
        gm.answer(QStringLiteral("Contact1->contact"), QStringLiteral("Martin"));
        gm.answer(QStringLiteral("Contact1->company"), QStringLiteral("Acme"));
        s.server.sendFrame(9999, "2001|09|4712|0102030406|2001|2001||||||||||");
        // The history line is the last entry of an opening, so once it is there the Seek checked
        // below has been logged as well.
        ASSERT_TRUE(p.waitFor([&] { return gm.goldmine->log.endsWith(QStringLiteral("R:[InsHistory(\"ACC;9\",\"CO\",\"\")]")); }))
            << qPrintable(gm.log().join(u'\n'));
        EXPECT_TRUE(gm.log().contains(QStringLiteral("E:[RecordObj (Seek,\"ACC;9\")]")));
        EXPECT_EQ(callInfo(p, 4712)->Texte, "Acme - Martin");
    });
}

// The desktop's address books while the program runs: a card saved after the log-in, with
// a number of no type, names the next caller from it; changed, it names him anew.
TEST(ProgramContacts, ACardSavedWhileTheProgramRunsNamesTheNextCaller)
{
    test::ProgramHarness harness;
    const QString books = harness.folder().filePath(QStringLiteral("contacts"));
    ASSERT_TRUE(QDir().mkpath(books + QStringLiteral("/Contacts")));
    // The same file is written each time, so the second card replaces the first instead of adding
    // another contact.
    const auto card = [&](const QByteArray& name, const QByteArray& tel) {
        harness.folder().write(QStringLiteral("contacts/Contacts/dupont.vcf"),
                               "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\nORG:Velmor\r\n" + tel + "\r\nEND:VCARD\r\n");
    };
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {},
                                "AppliInformatique=1\r\n[OUTLOOK]\r\nDossierContacts=" + books.toUtf8() + "\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0499000000|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return record(p, 4711).has_value(); }));
        EXPECT_EQ(callInfo(p, 4711)->Texte, "");
        // Event 03 ends the call. The script waits until its record has gone before the next call,
        // so that each name comes from a lookup of its own.
        s.server.sendFrame(9999, "2001|03|4711|");
        ASSERT_TRUE(p.waitFor([&] { return !record(p, 4711).has_value(); }));

        card("Jean Dupont", "TEL:0499000000");
        // The call follows the writing of the card at once, with no pause for the program to
        // notice the new file; the name may arrive a little after the record does.
        s.server.sendFrame(9999, "2001|09|4712|0499000000|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] {
            return record(p, 4712).has_value() && record(p, 4712)->Texte.contains(QStringLiteral("Jean Dupont"));
        })) << qPrintable(callInfo(p, 4712).value_or(cti::ComRecord()).Texte);
        s.server.sendFrame(9999, "2001|03|4712|");
        ASSERT_TRUE(p.waitFor([&] { return !record(p, 4712).has_value(); }));

        // The number stays the same and only the name and the type change. "Jean Dupont" does not
        // contain "Jeanne Dupont", so a name kept from the earlier card would fail the check.
        card("Jeanne Dupont", "TEL;TYPE=VOICE:0499000000");
        s.server.sendFrame(9999, "2001|09|4713|0499000000|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] {
            return record(p, 4713).has_value() && record(p, 4713)->Texte.contains(QStringLiteral("Jeanne Dupont"));
        })) << qPrintable(callInfo(p, 4713).value_or(cti::ComRecord()).Texte);
    });
}

// The link is configured but no partner is on the bus. The failure has to be logged once for each
// call and must not keep the call from being shown.
TEST(ProgramCrmDde, WithoutGoldMineACallRingsUnnamedAfterOneErrorLine)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=2\r\nFicheOutlookRING=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        // Reads the log afresh at each call and counts the lookup's error, so it can be polled
        // while the program is still writing.
        const auto errorCount = [&] {
            return QString::fromLatin1(harness.folder().read(QStringLiteral("vylErr_101.log")))
                .count(QStringLiteral("RechercheNameClient_Goldmine_fin - Err=  No foreign application responded"));
        };
        s.server.sendFrame(9999, kRinging);
        ASSERT_TRUE(p.waitFor([&] { return errorCount() == 1; })) << errorCount();
        const std::optional<cti::ComRecord> r = callInfo(p, 4711);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Texte, "");
        // Empty differs from the -1 of a search that found no one: here the lookup could not take
        // place, so the account is left open.
        EXPECT_EQ(r->CompteGoldmine, "") << "not looked up: the next event tries again";
        // The calls go on: the next one is shown, and tried again.
        s.server.sendFrame(9999, "2001|09|4712|0102030406|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] { return record(p, 4712).has_value() && errorCount() == 2; })) << errorCount();
    });
}

// This link sends one event for a ringing call and looks nothing up, so the call's text stays
// empty even with the partner running.
TEST(ProgramCrmDde, ServiceCenterHearsARingingCallsEvent)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=3\r\nFicheOutlookRING=Oui\r\n");
        ASSERT_TRUE(p.start());
        std::unique_ptr<test::DdePartner> sc;
        p.gui([&] { sc = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "ServiceCenter", "Actions"); });
        const auto log = [&] { return p.read<QStringList>([&] { return sc->log; }); };
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, kRinging);
        const QStringList event{
            QStringLiteral("E:[SystemEvent(\"ReceiveProblem\",\"Etat\",\"Son\",\"Appelant\",\"0102030405\",\"Appelé\",\"2001\")]")};
        // The caller and called numbers come from the ringing event. Comparing the whole log also
        // shows that nothing was sent at log-in.
        EXPECT_TRUE(p.waitFor([&] { return sc->log == event; })) << qPrintable(log().join(u'\n'));
        EXPECT_EQ(callInfo(p, 4711)->Texte, "") << "ServiceCenter names no one";

        // ServiceCenter gone: the next call rings on after one trace line.
        p.gui([&] { sc->stop(); });
        const auto rows = [&] {
            return QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log")))
                .count(QStringLiteral(" ServiceCenter : No foreign application responded"));
        };
        s.server.sendFrame(9999, "2001|09|4712|0102030406|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] { return record(p, 4712).has_value() && rows() == 1; })) << rows();
        EXPECT_EQ(log(), event);
        p.gui([&] { sc.reset(); });
    });
}

} // namespace

namespace {

// Separators become a dash, so a single list comparison checks the entries, their order and their
// grouping.
QStringList menuTexts(const QMenu& menu)
{
    QStringList out;
    for (const QAction* a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// The same button is pressed twice, first without GoldMine and then with it, to show that the menu
// depends on the answers received at the moment of the click.
TEST(ProgramCrmDde, ThePadsPasteButtonListsTheNumbersOfTheRecordOpenInGoldMine)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=2\r\n");
        ASSERT_TRUE(s.logIn());
        const auto paste = [&] {
            p.gui([&] {
                calls::FormClavier& pad = p.windows().formClavier;
                pad.showForDialling();
                pad.toolButton(QStringLiteral("ImgColler"))->click();
            });
        };
        const auto menuOpen = [&] { return p.read<bool>([&] { return p.windows().formClavier.MnuGoldmine().isVisible(); }); };
        // GoldMine not running: nothing opens.
        paste();
        EXPECT_FALSE(menuOpen());

        // Unlike the ringing tests, this one brings GoldMine up after the log-in, so the paste
        // itself has to find it.
        GoldMineStation gm(harness, p);
        // This field is answered with an empty text, and the menu's heading Dupont then comes from
        // &Contact. Only phone2 is given a number, so a single line, Tél.2, follows the separator.
        gm.answer(QStringLiteral("PERPHONE->contact"), QString());
        gm.answer(QStringLiteral("&Contact"), QStringLiteral("Dupont"));
        gm.answer(QStringLiteral("Contact1->phone2"), QStringLiteral("01 02 03 04 05"));
        paste();
        ASSERT_TRUE(p.waitFor([&] { return p.windows().formClavier.MnuGoldmine().isVisible(); }));
        EXPECT_EQ(p.read<QStringList>([&] { return menuTexts(p.windows().formClavier.MnuGoldmine()); }),
                  (QStringList{QStringLiteral("Dupont"), QStringLiteral("-"), QStringLiteral("Tél.2: 01 02 03 04 05")}));
        // Triggering the action from code does not close the popup as a click on it would, so the
        // menu is closed explicitly.
        p.gui([&] {
            QMenu& menu = p.windows().formClavier.MnuGoldmine();
            menu.findChild<QAction*>(QStringLiteral("MnuDial1"))->trigger();
            menu.close();
        });
        // The pad receives the number alone, without the Tél.2 label shown in the menu.
        EXPECT_EQ(p.read<QString>([&] { return p.windows().formClavier.NumTelAppel()->text(); }),
                  QStringLiteral("01 02 03 04 05"));
    });
}

} // namespace
