// The interface trace: commands and events in words in the trace file and the kit's lists,
// its switches and its size caps.
#include "appinterface/commanddecoder.h"
#include "appinterface/traceinterface.h"
#include "foundation/settings.h"
#include "platform/cp1252.h"
#include "tests/support/foundationfixture.h"
#include "tests/cti/nortelfakes.h"
#include "tests/support/storedsections.h"

#include <QFile>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

// Commands, the client's arrival and TraceKitEntree lines open with the first mark, events with
// the second. fileLines leaves the mark on, so a line written in the wrong direction fails the
// comparison.
const QString kIn = QStringLiteral("================>> ");
const QString kOut = QStringLiteral(" <<=== ");
const QString kDashes(40, u'-');

// The numbered texts given to the base class supply part of the expected words: 432 gives the
// "Niv1" of an event at level 1, and 454 the "Pause" of agent state 0. The members that trace uses
// are declared before it, so they exist when it is built and are still there when it is destroyed.
class TraceInterfaceTest : public FoundationFixture, public ::testing::Test {
protected:
    TraceInterfaceTest()
        : FoundationFixture({{431, QStringLiteral("Niv0")}, {432, QStringLiteral("Niv1")},
                             {433, QStringLiteral("Appel entrant")}, {436, QStringLiteral("Appelé :")},
                             {438, QStringLiteral("Appelant :")}, {451, QStringLiteral("Correspondant :")},
                             {463, QStringLiteral("Etat :")}, {454, QStringLiteral("Pause")},
                             {469, QStringLiteral("Etat agent")}, {470, QStringLiteral("Client connecté")},
                             {471, QStringLiteral("Client déconnecté")}, {472, QStringLiteral("Appel client")},
                             {473, QStringLiteral("Numéro :")}, {482, QStringLiteral("Niveau")},
                             {483, QStringLiteral("Niveau :")}})
    {
        identity.setNameBv(QStringLiteral("1234"));
        trace.setKit(&kit);
    }
    // Writes through EcrireGestion. TraceCTI is stored with EcrireParam instead, so the test that
    // needs it sets it by hand.
    void turnOn(const char* key) { settings.EcrireGestion(kVyl, QString::fromLatin1(key), QStringLiteral("Oui")); }

    // The file's lines with their direction mark, without the date and time.
    QStringList fileLines() const
    {
        QFile f(trace.filePath());
        // A file that was not created counts as no lines. The cases that expect nothing rely on
        // this, since the file is removed before each of them.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        // Every line ends in CR LF, so the split leaves an empty piece after the last one, which
        // must not count as a line.
        for (const QString& line : platform::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const QString mark = line.startsWith(kIn) ? kIn : line.startsWith(kOut) ? kOut : QString();
            // The 22 characters after the mark are the date and time. A line without a mark, such
            // as "suppression", loses its first 22 characters instead.
            out << mark + line.mid(mark.size() + 22);
        }
        return out;
    }

    appinterface::DdeRegistration dde;
    // The callback reads this at each call, so a test can cut or restore the application link
    // after trace is built.
    bool link = true;
    appinterface::KitTraces kit;
    appinterface::TraceInterface trace{{settings, logs, texts, identity, dde, [this] { return link; }}};
};

// The source is the second argument of TracerCdeAppli and changes how the fields are read. The
// expected lines leave out the mark, which the test adds.
struct CommandCase {
    const char* command;
    qint32 source;
    QStringList lines;
};

TEST_F(TraceInterfaceTest, CommandsAreTracedInWords)
{
    turnOn("KitShow");
    // The level of command 3 is the third field with source 0 and the second with source 1, so
    // "3|2|1|" and "3|1|" both give "Niveau : 1". A log-in code becomes stars, but an empty one
    // stays empty. "0|" and "abc|" write nothing at all, while "4.5|" and "21|" are written as
    // unknown commands with their line of dashes.
    const CommandCase cases[] = {
        {"4|0612345678|", 0, {"FctCsta_MakeCall ", "\tNumber : 0612345678", kDashes}},
        {"1|0612|", 0, {"Appel client", "\tNuméro : 0612", kDashes}},
        {"3|2|1|", 0, {"Niveau", "\tNiveau : 1", kDashes}},
        {"3|1|", 1, {"Niveau", "\tNiveau : 1", kDashes}},
        {"30|1234|secret|3105|", 0, {"Login agent  ", "\t Agent :  1234", "\t PassWord :  ******", "\t Poste :  3105", kDashes}},
        {"26|1234||3105|L1|", 0, {"NORTEL : Initialize ", "\t Agent :  1234", "\t PassWord :  ", "\t Poste :  3105", "\t Equipement :  L1", kDashes}},
        {"11|7|", 0, {"FctAgent_EtatACD ", "\tCde Agent :  Evt_Agent_Error !!!!!  ", kDashes}},
        {"0|", 0, {}},
        {"abc|", 0, {}},
        {"4.5|", 0, {"Inconnu *********** ", kDashes}},
        {"21|", 0, {"Inconnu *********** ", kDashes}},
        {"32|C1|X|", 0, {"LogOn Campagne : C1|X|", kDashes}},
    };
    for (const CommandCase& c : cases) {
        // Lines are appended, so without the removal each case would also read those of the cases
        // before it.
        QFile::remove(trace.filePath());
        trace.TracerCdeAppli(QString::fromLatin1(c.command), c.source);
        QStringList expected;
        for (const QString& l : c.lines)
            expected << kIn + l;
        EXPECT_EQ(fileLines(), expected) << c.command;
    }
    // Checked once after the loop because the list, unlike the file, is not emptied between cases.
    // A code masked in the file must not show in the kit either.
    EXPECT_EQ(kit.lines(appinterface::KitTraces::TraceInfoVYL).filter(QStringLiteral("secret")).size(), 0);
}

// The same commands are given twice, first without Demo and then with it. Commands 22 to 25 are
// answered by events 19 to 22 and set the bar to 83 to 86 in turn. Command 26 gives event 15 and
// leaves the bar alone, and 27 gives neither.
TEST_F(TraceInterfaceTest, InDemonstrationModeTheNortelCommandsAreAnsweredAsThePbxWould)
{
    NortelEvents events;
    NortelBar bar;
    trace.setNortelReplies(&events, &bar);
    turnOn("KitShow");
    for (const char* c : {"22|", "23|", "24|", "25|", "26|1234|code|3105|L1|"})
        trace.TracerCdeAppli(QString::fromLatin1(c), 0);
    EXPECT_TRUE(events.sent.isEmpty()) << "only the demonstration answers them";
    turnOn("Demo");
    for (const char* c : {"22|", "23|", "24|", "25|", "26|1234|code|3105|L1|", "27|"})
        trace.TracerCdeAppli(QString::fromLatin1(c), 0);
    EXPECT_EQ(events.sent, (QStringList{"19", "20", "21", "22", "15"}));
    EXPECT_EQ(bar.states, (std::vector<qint32>{83, 84, 85, 86}));
    // The file is not removed between the two passes, so the count covers both.
    EXPECT_EQ(fileLines().filter(QStringLiteral("NORTEL : LogOn")).size(), 2) << "the command is traced first";
}

// Level 0 or 1 selects "Niv0" or "Niv1" in the first line, and level -1 marks an error, which is
// written without the closing dashes.
struct EventCase {
    const char* event;
    qint32 level;
    QStringList lines;
};

TEST_F(TraceInterfaceTest, EventsAreTracedInWords)
{
    turnOn("Demo");
    // An event whose words are not known still leaves its dashes: "9|5|4711|" and "33|" give
    // nothing else, though "9|04|" and "9|15|" are named. An unknown agent state, as in "10|9|",
    // keeps its "Etat :" line with no name after it.
    const EventCase cases[] = {
        {"1|0102030405|3105|", 0, {"Appel entrant  Niv0 ", "\tAppelant : 0102030405", "\tAppelé : 3105", kDashes}},
        {"9|04|4711|0102|", 1, {"CstaOriginated -  Niv1 ", "\tRefCom: 4711", "\tCorrespondant : 0102", kDashes}},
        {"9|15|4711|0102|", 1, {"CstaClearCall -  Niv1 ", "\tRefCom: 4711", "\tCorrespondant : 0102", kDashes}},
        {"9|5|4711|", 1, {kDashes}},
        {"10|0|", 0, {"Etat agent Niv0 ", "\tEtat : Pause", kDashes}},
        {"10|9|", 0, {"Etat agent Niv0 ", "\tEtat : ", kDashes}},
        {"13|Agent|1234|3105|", 0, {"Agent|1234|3105|", kDashes}},
        {"14", 0, {" Synchro Socket", kDashes}},
        {"33|", 0, {kDashes}},
        {"DDE refusé", -1, {" *** ERROR *** : DDE refusé"}},
    };
    for (const EventCase& c : cases) {
        QFile::remove(trace.filePath());
        trace.TracerEvtAppli(QString::fromUtf8(c.event), c.level);
        QStringList expected;
        for (const QString& l : c.lines)
            expected << kOut + l;
        EXPECT_EQ(fileLines(), expected) << c.event;
    }
    // The list holds the events of every case, so the last entry belongs to the last case. List
    // lines carry no direction mark.
    EXPECT_EQ(kit.lines(appinterface::KitTraces::TraceVYLInfo).last(), QStringLiteral(" *** ERROR *** : DDE refusé"));
}

TEST_F(TraceInterfaceTest, SwitchesDecideWhereLinesGo)
{
    // All off: no event line, yet the client's arrival is written.
    trace.TracerEvtAppli(QStringLiteral("14"), 0);
    trace.TracerConnexionAppli(true);
    EXPECT_EQ(fileLines(), QStringList{kIn + QStringLiteral("Client connecté")});
    EXPECT_TRUE(kit.lines(appinterface::KitTraces::TraceVYLInfo).isEmpty());

    // TraceCTI alone: the file, not the lists.
    settings.EcrireParam(kVyl, QStringLiteral("TraceCTI"), QStringLiteral("Oui"));
    trace.TracerEvtAppli(QStringLiteral("14"), 0);
    // One line from the client's arrival, then the event's text and its dashes.
    EXPECT_EQ(fileLines().size(), 3);
    EXPECT_TRUE(kit.lines(appinterface::KitTraces::TraceVYLInfo).isEmpty());

    // KitShow without an application link: the lower list stays empty.
    turnOn("KitShow");
    link = false;
    trace.TracerEvtAppli(QStringLiteral("14"), 0);
    EXPECT_TRUE(kit.lines(appinterface::KitTraces::TraceVYLInfo).isEmpty());
    link = true;
    trace.TracerEvtAppli(QStringLiteral("14"), 0);
    EXPECT_EQ(kit.lines(appinterface::KitTraces::TraceVYLInfo), (QStringList{QStringLiteral(" Synchro Socket"), kDashes}));
}

TEST_F(TraceInterfaceTest, FullListIsEmptiedBeforeTheNextEvent)
{
    turnOn("KitShow");
    // 250 lines are not yet too many, so the next event is added to them and gives 252. The size
    // is looked at before an event is written, not after, so the list may run over by one event's
    // lines. The event after that finds 252, empties the list and leaves its own two lines.
    for (int i = 0; i < 250; ++i)
        kit.add(appinterface::KitTraces::TraceVYLInfo, QStringLiteral("x"));
    trace.TracerEvtAppli(QStringLiteral("14"), 0);
    EXPECT_EQ(kit.lines(appinterface::KitTraces::TraceVYLInfo).size(), 252);
    trace.TracerEvtAppli(QStringLiteral("14"), 0);
    EXPECT_EQ(kit.lines(appinterface::KitTraces::TraceVYLInfo).size(), 2);
}

TEST_F(TraceInterfaceTest, TheFileRestartsPastItsCapKeepingTheLine)
{
    QFile f(trace.filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Just under the cap, so the first line is still appended and carries the file past it. Only
    // the next call finds the file too long and starts it again.
    f.write(QByteArray(999'990, 'x'));
    f.close();
    trace.TraceKitSortie(QStringLiteral("sortie"));
    EXPECT_GT(QFile(trace.filePath()).size(), 999'990);
    trace.TraceKitEntree(QStringLiteral("entree"));
    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 2);
    // The new file opens with this notice, which has a date and time but no direction mark. The
    // line that caused the restart follows it and is not lost.
    EXPECT_EQ(lines[0], QStringLiteral("suppression"));
    EXPECT_EQ(lines[1], kIn + QStringLiteral("entree"));
}

} // namespace
} // namespace dalvora::test
