/*
 * Checks a set of small foundation helpers, from the customer sheet and the call-back file to the
 * server sender and the time parser. Whatever would leave the program, such as a started process,
 * an opened address or a sent frame, lands in a recorder whose lists the tests read. Settings come
 * from files written into a temporary folder, so a test chooses a behaviour by the lines it writes
 * before the call. Refusals are checked by their return value and by recorders that stay empty.
 */
#include "tests/support/dispatchfixture.h"

#include "foundation/customersheet.h"
#include "foundation/dialercard.h"
#include "foundation/serversend.h"
#include "foundation/singleinstance.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Keeps the requests and starts nothing. The request is recorded before succeed is returned, so a
// failed launch can be simulated and still be seen.
class RecordingLauncher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started.push_back({program, arguments});
        return succeed;
    }
    bool openUrl(const QUrl& url) override
    {
        urls.push_back(url);
        return succeed;
    }
    std::vector<std::pair<QString, QStringList>> started;
    std::vector<QUrl> urls;
    bool succeed = true;
};

class RecordingSimulator final : public foundation::DemoSimulator {
public:
    void SimulerServeurCTI(const QString& text) override { fed << text; }
    QStringList fed;
};

struct SheetFixture : test::FoundationFixture {
    void client(const QByteArray& lines) { folder.write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\n" + lines); }
    RecordingLauncher launcher;
    // Declared after launcher, so the launcher exists when the sheet is given it and outlives the
    // sheet.
    foundation::CustomerSheet sheet{settings, logs, launcher};
};

} // namespace

TEST(CustomerSheet, TemplateIsSplitBeforeTheNumberGoesIn)
{
    SheetFixture f;
    // FormatTelSpace=Oui turns 0123456789 into 01 23 45 67 89. Were the number put in before the
    // split, its spaces would cut it into five arguments. Splitting first keeps it whole, both
    // alone and inside the quoted argument.
    f.client("Fiche=crm --tel %1 \"fiche %1.txt\"\r\nFormatTelSpace=Oui\r\n");
    EXPECT_TRUE(f.sheet.OuvrirFicheClient(QStringLiteral("0123456789")));
    ASSERT_EQ(f.launcher.started.size(), 1u);
    EXPECT_EQ(f.launcher.started[0].first, QStringLiteral("crm"));
    EXPECT_EQ(f.launcher.started[0].second,
              (QStringList{QStringLiteral("--tel"), QStringLiteral("01 23 45 67 89"), QStringLiteral("fiche 01 23 45 67 89.txt")}));
    // The trace shows the template with the number filled in, so the number after --tel stands
    // there without quotes although it was passed as one argument.
    EXPECT_TRUE(f.trace().contains(QStringLiteral("crm --tel 01 23 45 67 89 \"fiche 01 23 45 67 89.txt\"")));
}

TEST(CustomerSheet, GroupsOfTwo)
{
    // Groups are counted from the left, so an odd digit is left alone at the end, with no space
    // after it.
    EXPECT_EQ(foundation::CustomerSheet::groupByTwo(QStringLiteral("12345")), QStringLiteral("12 34 5"));
    EXPECT_EQ(foundation::CustomerSheet::groupByTwo(QStringLiteral("0123456789")), QStringLiteral("01 23 45 67 89"));
    EXPECT_EQ(foundation::CustomerSheet::groupByTwo(QString()), QString());
}

TEST(CustomerSheet, RefusalsStartNothing)
{
    struct Case {
        QByteArray client;
        const char* number;
    };
    // The first two templates have no program or no place for the number. The next four numbers
    // hold a character that is refused, among them the placeholder %1 itself in "01%123". The last
    // two are addresses whose scheme is not a web one.
    const Case cases[] = {
        {"Fiche=\r\n", "0123"},
        {"Fiche=crm --tel\r\n", "0123"},
        {"Fiche=crm %1\r\n", "0123;touch x"},
        {"Fiche=crm %1\r\n", "$(id)"},
        {"Fiche=crm %1\r\n", "01%123"},
        {"Fiche=crm %1\r\n", "0123\n4"},
        {"Fiche=file:///etc/%1\r\nKeyUrl=Oui\r\n", "0123"},
        {"Fiche=javascript:alert(%1)\r\nKeyUrl=Oui\r\n", "0123"},
    };
    for (const Case& c : cases) {
        SheetFixture f;
        f.client(c.client);
        EXPECT_FALSE(f.sheet.OuvrirFicheClient(QString::fromLatin1(c.number))) << c.client.constData() << c.number;
        EXPECT_TRUE(f.launcher.started.empty());
        EXPECT_TRUE(f.launcher.urls.empty());
    }
}

TEST(CustomerSheet, AddressIsPercentEncodedAndHttpOnly)
{
    SheetFixture f;
    // Both placeholders are filled, and the number is encoded as data: + becomes %2B, the space
    // %20 and # %23. A bare # would start the fragment and cut off the rest of the query.
    f.client("Fiche=https://crm.example/fiche?tel=%1&src=%1\r\nKeyUrl=Oui\r\n");
    EXPECT_TRUE(f.sheet.OuvrirFicheClient(QStringLiteral("+33 1#2")));
    ASSERT_EQ(f.launcher.urls.size(), 1u);
    EXPECT_EQ(f.launcher.urls[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://crm.example/fiche?tel=%2B33%201%232&src=%2B33%201%232"));
}

TEST(CustomerSheet, AFailedStartIsReportedAsFailure)
{
    SheetFixture f;
    f.client("Fiche=crm %1\r\n");
    f.launcher.succeed = false;
    EXPECT_FALSE(f.sheet.OuvrirFicheClient(QStringLiteral("0123")));
    EXPECT_TRUE(f.errors().contains(QStringLiteral("OuvrirFicheClient - Err=  Lancement impossible : crm")));
}

TEST(CallBackFile, FieldsCannotAddFieldsOrLines)
{
    test::FoundationFixture f;
    const QString path = f.folder.filePath(QStringLiteral("relance.txt"));
    // The blanks around the path must be trimmed, or the file read back below would not be found
    // under its name.
    f.folder.write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\nFileAutoRelance= " + path.toLocal8Bit() + " \r\n");
    foundation::DialerCard card;
    card.IdAutomate3 = QStringLiteral("77");
    foundation::CallBackFile file(f.settings, f.logs, card);
    // A semicolon becomes one space, and CR and LF one space each, hence the two spaces in "c  d".
    // The letter é is written as the single byte E9, and the empty last field still gets its
    // separator.
    file.AjouterRelance(QStringLiteral("a;b"), QStringLiteral("c\r\nd"), QStringLiteral("é"), QString());
    file.AjouterRelance(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"));
    EXPECT_EQ(f.folder.read(QStringLiteral("relance.txt")), QByteArray("77;a b;c  d;\xE9;;\r\n77;1;2;3;4;\r\n"));

    // Without a FileAutoRelance setting the call does nothing, and that is not logged as an error.
    test::FoundationFixture none;
    foundation::CallBackFile off(none.settings, none.logs, card);
    off.AjouterRelance(QStringLiteral("1"), QString(), QString(), QString());
    EXPECT_TRUE(none.errors().isEmpty());
}

TEST(DialerCard, ClosingOnlyAnOpenCard)
{
    foundation::DialerCard card;
    QSignalSpy closed(&card, &foundation::DialerCard::ficheAutoAcdClosed);
    card.IdAutomate2 = QStringLiteral("5");
    // The card is not open here: the identifier is cleared all the same, but no signal goes out.
    card.FermerFicheAutoAcd();
    EXPECT_TRUE(card.IdAutomate2.isEmpty());
    EXPECT_EQ(closed.count(), 0);
    card.Flag_AppelAutomate = true;
    card.FermerFicheAutoAcd();
    EXPECT_FALSE(card.Flag_AppelAutomate);
    EXPECT_EQ(closed.count(), 1);
}

TEST(AcdTable, LookUpsStopAtTheFirstMatch)
{
    foundation::AcdTable t;
    EXPECT_EQ(t.NomAcdParId(3), QString());
    t.add({3, false, QStringLiteral("Ventes"), 3000});
    t.add({4, false, QStringLiteral("SAV"), 4000});
    // A second entry with id 3 does not hide the first: name and number both come from the one
    // added earlier.
    t.add({3, true, QStringLiteral("Autre"), 3999});
    EXPECT_EQ(t.NomAcdParId(3), QStringLiteral("Ventes"));
    EXPECT_EQ(t.NumeroAcdParId(3), QStringLiteral("3000"));
    EXPECT_EQ(t.IdAcdParNom(QStringLiteral("SAV")), QStringLiteral("4"));
    // Names are compared with their case, so "sav" does not find "SAV" and gives an empty text, as
    // an unknown id does.
    EXPECT_EQ(t.IdAcdParNom(QStringLiteral("sav")), QString());
    EXPECT_EQ(t.NomAcdParId(9), QString());
    t.clear();
    EXPECT_EQ(t.NbACD(), 0);
}

TEST(ServerSend, DemonstrationFeedsTheSimulatorEvenWithoutALink)
{
    test::FoundationFixture f("[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n");
    test::SinkHolder holder;
    RecordingSimulator simulator;
    foundation::ServerSend sender(f.settings, holder, &simulator);
    sender.EnvoyerServeur(9998, QStringLiteral("05|1234"));
    // The simulator receives the text closed by a bar, without the opcode. The holder has no sink
    // yet, so this path must not need one.
    EXPECT_EQ(simulator.fed, QStringList{QStringLiteral("05|1234|")});

    test::RecordingSink sink;
    holder.sink = &sink;
    f.settings.EcrireGestion(QStringLiteral("SOFTWARE\\Velmor\\VYL"), QStringLiteral("Demo"), QStringLiteral("Non"));
    // With Demo=Non the frame goes to the sink, with its opcode and without the added bar.
    sender.EnvoyerServeur(4, QStringLiteral("19.6"));
    EXPECT_EQ(simulator.fed.size(), 1) << "the setting is read at every send";
    ASSERT_EQ(sink.frames.size(), 1u);
    EXPECT_EQ(sink.frames[0], std::make_pair(4, QStringLiteral("19.6")));
    sender.EnvoyerInfoServeur(QStringLiteral("x|"));
    EXPECT_EQ(sink.frames.size(), 1u) << "no 9994 before the server allows it";
}

TEST(SingleInstance, SecondCopyIsRefused)
{
    test::FoundationFixture f;
    const QString runtime = f.folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    foundation::SingleInstance first(runtime);
    // Both objects live in one process, so the lock has to tell instances apart and not just
    // processes.
    foundation::SingleInstance second(runtime);
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(first.acquire()) << "the holder keeps it";
    EXPECT_FALSE(second.acquire());
}

TEST(TimeOfDay, OnlyAValidTimeOfDay)
{
    EXPECT_EQ(foundation::parseTimeOfDay(QStringLiteral("14:05:30")), QTime(14, 5, 30));
    EXPECT_EQ(foundation::parseTimeOfDay(QStringLiteral("9:05:30")), QTime(9, 5, 30));
    // The whole text has to match: a trailing space or anything after the seconds refuses it, and
    // the seconds are required. A one-digit hour is accepted, as 9:05:30 shows above.
    for (const char* bad : {"24:00:00", "14:60:00", "14:05:60", "14:05", "14:05:30;date", "", "-1:00:00", "14:05:30 "})
        EXPECT_FALSE(foundation::parseTimeOfDay(QString::fromLatin1(bad))) << bad;
}
