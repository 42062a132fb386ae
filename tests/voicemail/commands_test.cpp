// The voice-mail commands as exact frames in both generations, and nothing sent without a
// link object.
#include "tests/support/voicemailfixture.h"
#include "voicemail/messageplayback.h"
#include "voicemail/frames.h"

#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::voicemail;
using dalvora::test::VoiceMailFixture;

namespace {

// Gives a frame as opcode, colon and payload, the form used throughout the expectations; a command
// without payload ends in the colon.
QString frame(const Frame& t) { return QString::number(t.opcode) + QLatin1Char(':') + t.payload; }

TEST(VoiceMailFrames, EveryCommandOfTheBinaryGeneration)
{
    // A configuration field is two digits of number, two of length, then the value: field 2 with
    // "Dupon" gives 02, 05 and the text, and an empty value gives 0500. Redirecting joins id and
    // mailbox with no separator, so 0017 and 300 become 0017300.
    const std::pair<Frame, const char*> rows[] = {
        {binary::requestConfiguration(), "200:"},
        {*binary::configurationField(2, QStringLiteral("Dupon")), "201:0205Dupon"},
        {*binary::configurationField(5, QString()), "201:0500"},
        {binary::requestSubscriberList(), "206:"},
        {binary::deleteMessage(QStringLiteral("0017")), "227:0017"},
        {binary::archiveMessage(QStringLiteral("0017")), "229:0017"},
        {binary::callStudio(), "250:"},
        {binary::endStudio(), "251:"},
        {binary::studioStation(QStringLiteral("2001")), "252:2001"},
        {binary::playMessage(QStringLiteral("0017")), "256:0017"},
        {binary::stopPlaying(), "257:"},
        {binary::redirectMessage(QStringLiteral("0017"), QStringLiteral("300")), "259:0017300"},
        {binary::recordFor(QStringLiteral("300")), "260:300"},
        {binary::replayRecording(), "261:"},
        {binary::abandonRecording(), "262:"},
        {binary::sendRecording(), "263:"},
        {binary::recordAgain(), "264:"},
        {binary::stopRecording(), "265:"},
        {binary::playGreeting(), "270:"},
        {binary::stopGreeting(), "271:"},
        {binary::recordGreeting(), "273:"},
        {binary::stopGreetingRecording(), "274:"},
        {binary::chooseGreeting(3), "276:3"},
    };
    for (const auto& [t, expected] : rows)
        EXPECT_EQ(frame(t), QLatin1String(expected));
    // A hundred characters would need three digits of length, which the receiver could not tell
    // from the start of the value. The field is refused with an empty optional, as is field number
    // 100 below.
    EXPECT_FALSE(binary::configurationField(2, QString(100, QLatin1Char('x'))))
        << "a value too long for its two-digit length";
    EXPECT_FALSE(binary::configurationField(100, QStringLiteral("x")));
}

TEST(VoiceMailFrames, EveryCommandOfTheTextGeneration)
{
    const QString b = QStringLiteral("200");
    // In this generation the operation is named in the payload and every value ends with a bar.
    // Mailbox commands go under 9997, configuration and subscriber list under 9991. Archiving is a
    // move from the message's folder to Old, and sending keeps an empty value between PreRec and
    // the recipient.
    const std::pair<Frame, const char*> rows[] = {
        {textProtocol::playMessage(b, kInbox, QStringLiteral("17")), "9997:vm_play|200|Inbox|17|"},
        {textProtocol::replayRecording(b), "9997:vm_play|200|PreRec|qavmsg1|"},
        {textProtocol::requestMessageCount(b, kOld), "9997:vm_request_nbmsg|200|Old|"},
        {textProtocol::listFolder(b, kInbox), "9997:vm_listfolder|200|Inbox|"},
        {textProtocol::archiveMessage(b, kInbox, QStringLiteral("17")), "9997:vm_move|200|Inbox|17|200|Old|"},
        {textProtocol::deleteMessage(b, kOld, QStringLiteral("17")), "9997:vm_delete|200|Old|17|"},
        {textProtocol::redirectMessage(b, kInbox, QStringLiteral("17"), QStringLiteral("300")),
         "9997:vm_redirect|200|Inbox|17|300|"},
        {textProtocol::stopPlaying(b), "9997:vm_stopplay|200|"},
        {textProtocol::startRecording(b), "9997:vm_record|200|"},
        {textProtocol::stopRecording(b), "9997:vm_stoprecord|200|"},
        {textProtocol::sendRecording(b, QStringLiteral("300")), "9997:vm_send|200|PreRec||300|"},
        {textProtocol::recordGreeting(b, 2), "9997:vm_recordacc|200|2|"},
        {textProtocol::stopGreetingRecording(b), "9997:vm_stoprecordacc|200|"},
        {textProtocol::playGreeting(b, 2), "9997:vm_playacc|200|2|"},
        {textProtocol::chooseGreeting(b, 2), "9997:vm_select_accueil|200|2|"},
        {textProtocol::requestConfiguration(b), "9991:ask_config_vyl|200|"},
        {textProtocol::configuration(b, {{QStringLiteral("greeting"), QStringLiteral("4")}}), "9991:config_vyl|200|greeting|4|"},
        {textProtocol::requestSubscriberList(b), "9991:ask_liste_abonne|200|"},
    };
    for (const auto& [t, expected] : rows)
        EXPECT_EQ(frame(t), QLatin1String(expected));
    // The protocol has no escape: a bar in a value would shift every later pair.
    EXPECT_EQ(frame(textProtocol::configuration(b, {{QStringLiteral("nom"), QStringLiteral("x|pwd|1")}})),
              QStringLiteral("9991:config_vyl|200|nom|xpwd1|"));
}

// One command set is used throughout, so the generation has to be looked up at each command and
// not fixed when the set is built.
TEST(VoiceMailCommands, EachCommandInTheAnnouncedGenerationWithTheRefresh)
{
    VoiceMailFixture t;
    MessageRecord m;
    m.IdMessage = QStringLiteral("17");
    // The folder matters in the text generation alone: the binary delete is 227:17, the text one
    // names Inbox before the id.
    m.DossierMessage = kInbox;
    t.commandSet.archive(m);
    t.commandSet.remove(m);
    t.commandSet.redirect(m, QStringLiteral("300"));
    t.commandSet.play(m);
    t.commandSet.requestSubscriberList();
    EXPECT_EQ(t.frames(), (QStringList{"229:17", "227:17", "259:17300", "256:17", "206:"}));

    t.sink.frames.clear();
    t.flags.setFlag_ProtocoleTexte(true);
    t.commandSet.remove(m);
    t.commandSet.redirect(m, QStringLiteral("300"));
    t.commandSet.requestSubscriberList();
    // The delete accounts for the first five frames: itself, then the message counts and the
    // listings of Inbox and Old. Redirecting and asking for subscribers bring no such refresh.
    EXPECT_EQ(t.frames(), (QStringList{"9997:vm_delete|200|Inbox|17|", "9997:vm_request_nbmsg|200|Inbox|",
                                       "9997:vm_request_nbmsg|200|Old|", "9997:vm_listfolder|200|Inbox|",
                                       "9997:vm_listfolder|200|Old|", "9997:vm_redirect|200|Inbox|17|300|",
                                       "9991:ask_liste_abonne|200|"}));

    t.sink.frames.clear();
    // Without a link object the commands return quietly, and transmit() reports the failure by
    // returning false.
    t.holder.sink = nullptr;
    t.commandSet.remove(m);
    t.commandSet.archive(m);
    t.commandSet.requestSubscriberList();
    EXPECT_FALSE(t.commandSet.transmit(binary::endStudio()));
    EXPECT_TRUE(t.sink.frames.empty()) << "no link object: none of the five messages of a delete";
}

class RecordedStudio final : public StudioWindows {
public:
    // A missing text is recorded as a marker of its own, so it cannot be confused with an empty
    // one.
    void showPlayback(const std::optional<QString>& c) override { shown << c.value_or(QStringLiteral("<none>")); }
    bool openSend(const QString&) override { return false; }
    QStringList shown;
};

TEST(VoiceMailCommands, PlayingAMessageAsksTheServerAndShowsThePlayWindow)
{
    VoiceMailFixture t;
    RecordedStudio studio;
    MessagePlayback playback(t.tables, t.commandSet, studio);
    // The last value is the folder. JouerMessage is given only the id, so the Old in the text
    // frame below must come from this record.
    t.tables.replaceMessages({{"17", "2", {}, {}, {}, {}, {}, {}, "Old"}});
    playback.JouerMessage(QStringLiteral("17"), QStringLiteral("2026-12-15   10:20:30"), QStringLiteral(" 0100 .  A "), 1);
    playback.JouerMessage(QStringLiteral("17"), QString(), QStringLiteral("x"), 1);
    playback.JouerMessage(QStringLiteral("17"), QStringLiteral("d"), QStringLiteral("   "), 1);
    // Date and caller are joined by an arrow with the caller's blanks kept. Without a date there
    // is no text at all, even though a caller was given. A caller of blanks alone gets no arrow:
    // "d" and three blanks give "d   ".
    EXPECT_EQ(studio.shown, (QStringList{"2026-12-15   10:20:30 =>  0100 .  A ", "<none>", "d   "}));
    // The missing date or caller changes the window's text only; the play command goes out the
    // same three times.
    EXPECT_EQ(t.frames(), (QStringList{"256:17", "256:17", "256:17"}));

    t.sink.frames.clear();
    t.flags.setFlag_ProtocoleTexte(true);
    playback.JouerMessage(QStringLiteral("17"), QString(), QString(), 1);
    // Playing in the text generation is followed by the same four refresh requests as a delete,
    // which the binary generation does not send.
    EXPECT_EQ(t.frames(), (QStringList{"9997:vm_play|200|Old|17|", "9997:vm_request_nbmsg|200|Inbox|",
                                       "9997:vm_request_nbmsg|200|Old|", "9997:vm_listfolder|200|Inbox|",
                                       "9997:vm_listfolder|200|Old|"}));
}

} // namespace
