/*
 * Builds the voice-mail frames of both protocol generations without sending anything or keeping
 * any state. Binary payloads are bare values set side by side, or empty when the opcode says it
 * all. Text payloads go through a FieldString: command word, mailbox, then the arguments in a
 * fixed order. The opcode of a text frame gives just its family, so the command word is what tells
 * one request from another.
 */
#include "frames.h"

#include "common/fields.h"
#include "common/opcodes.h"

namespace dalvora::voicemail {

namespace op = common::opcode::voicemail;

namespace {

Frame empty(int opcode) { return {opcode, QString()}; }

// Common base of the text commands. The continuation holds views, so the strings behind them must
// live until the call returns; a temporary such as QString::number() inside the braces does. The
// opcode defaults to the mailbox family, and requests of the other family pass CDE_TEXTE.
Frame mailboxNumber(const QString& word, const QString& mailboxNumber, std::initializer_list<QStringView> continuation,
            int opcode = common::opcode::CDE_MESSAGERIE)
{
    common::FieldString f;
    f.add(word).add(mailboxNumber);
    for (QStringView fieldText : continuation)
        f.add(fieldText);
    return {opcode, f.text()};
}

} // namespace

namespace binary {
Frame requestConfiguration() { return empty(common::opcode::OPWS_DemandeConfigBV); }
std::optional<Frame> configurationField(int fieldText, const QString& fieldValue)
{
    // Two digits can't hold more than 99, and a wider number would shift all that the reader takes
    // after it. The size counts QString's 16-bit units.
    if (fieldText < 0 || fieldText > 99 || fieldValue.size() > 99)
        return std::nullopt;
    // Field 7 with the value "3" gives "07013": field 07, length 01, then the value. An empty
    // value gives "0700". The value is appended after the arg() calls, so a percent sign in it is
    // never taken for a placeholder.
    return Frame{common::opcode::OPWS_ConfigBV, QStringLiteral("%1%2").arg(fieldText, 2, 10, QLatin1Char('0')).arg(fieldValue.size(), 2, 10,
                                                                                               QLatin1Char('0'))
                                    + fieldValue};
}
Frame requestSubscriberList() { return empty(common::opcode::OPWS_DemandeListeAbonnes); }
Frame deleteMessage(const QString& id) { return {op::kDeleteMessage, id}; }
Frame archiveMessage(const QString& id) { return {op::kArchiveMessage, id}; }
Frame callStudio() { return empty(common::opcode::OPWS_ConnexionMorvane); }
Frame endStudio() { return empty(common::opcode::OPWS_DeConnexionMorvane); }
Frame studioStation(const QString& station) { return {common::opcode::OPWS_PosteStudio, station}; }
Frame playMessage(const QString& id) { return {common::opcode::OPWS_EcouterMessage, id}; }
Frame stopPlaying() { return empty(op::kStopPlay); }
// The id and the destination mailbox are joined without a separator or a length, so the payload
// alone does not show where one ends.
Frame redirectMessage(const QString& id, const QString& mailboxNumber) { return {op::kRedirectMessage, id + mailboxNumber}; }
Frame recordFor(const QString& mailboxNumber) { return {op::kRecordFor, mailboxNumber}; }
Frame replayRecording() { return empty(op::kReplayRecording); }
Frame abandonRecording() { return empty(op::kDiscardRecording); }
Frame sendRecording() { return empty(op::kSendRecording); }
Frame recordAgain() { return empty(op::kRecordAgain); }
Frame stopRecording() { return empty(op::kStopRecording); }
Frame playGreeting() { return empty(op::kPlayGreeting); }
Frame stopGreeting() { return empty(op::kStopGreeting); }
Frame recordGreeting() { return empty(op::kRecordGreeting); }
Frame stopGreetingRecording() { return empty(op::kStopGreetingRecord); }
Frame chooseGreeting(int numberValue) { return {op::kChooseGreeting, QString::number(numberValue)}; }
} // namespace binary

namespace textProtocol {
Frame playMessage(const QString& b, const QString& folder, const QString& id)
{
    return mailboxNumber(QStringLiteral("vm_play"), b, {folder, id});
}
Frame replayRecording(const QString& b)
{
    // The text generation has no replay word here: the recording is played like a message, with a
    // fixed folder and a fixed id.
    return mailboxNumber(QStringLiteral("vm_play"), b, {kPreRec, kStudioRecording});
}
Frame requestMessageCount(const QString& b, const QString& folder)
{
    return mailboxNumber(QStringLiteral("vm_request_nbmsg"), b, {folder});
}
Frame listFolder(const QString& b, const QString& folder)
{
    return mailboxNumber(QStringLiteral("vm_listfolder"), b, {folder});
}
Frame archiveMessage(const QString& b, const QString& folder, const QString& id)
{
    // Archiving is a move, so the mailbox appears twice: first as the owner of the message, then
    // as the target along with the Old folder.
    return mailboxNumber(QStringLiteral("vm_move"), b, {folder, id, b, kOld});
}
Frame deleteMessage(const QString& b, const QString& folder, const QString& id)
{
    return mailboxNumber(QStringLiteral("vm_delete"), b, {folder, id});
}
Frame redirectMessage(const QString& b, const QString& folder, const QString& id, const QString& dest)
{
    return mailboxNumber(QStringLiteral("vm_redirect"), b, {folder, id, dest});
}
Frame stopPlaying(const QString& b) { return mailboxNumber(QStringLiteral("vm_stopplay"), b, {}); }
Frame startRecording(const QString& b) { return mailboxNumber(QStringLiteral("vm_record"), b, {}); }
Frame stopRecording(const QString& b) { return mailboxNumber(QStringLiteral("vm_stoprecord"), b, {}); }
Frame sendRecording(const QString& b, const QString& dest)
{
    // The empty argument holds the third place after the mailbox's own, between the folder and the
    // recipient; dropping it would move the recipient into another position.
    return mailboxNumber(QStringLiteral("vm_send"), b, {kPreRec, QString(), dest});
}
Frame recordGreeting(const QString& b, int numberValue)
{
    return mailboxNumber(QStringLiteral("vm_recordacc"), b, {QString::number(numberValue)});
}
Frame stopGreetingRecording(const QString& b) { return mailboxNumber(QStringLiteral("vm_stoprecordacc"), b, {}); }
Frame playGreeting(const QString& b, int numberValue)
{
    return mailboxNumber(QStringLiteral("vm_playacc"), b, {QString::number(numberValue)});
}
Frame chooseGreeting(const QString& b, int numberValue)
{
    return mailboxNumber(QStringLiteral("vm_select_accueil"), b, {QString::number(numberValue)});
}
Frame requestConfiguration(const QString& b)
{
    return mailboxNumber(QStringLiteral("ask_config_vyl"), b, {}, common::opcode::CDE_TEXTE);
}
Frame configuration(const QString& b, const QVector<std::pair<QString, QString>>& pairs)
{
    common::FieldString f;
    f.add(QStringLiteral("config_vyl")).add(b);
    // Each pair adds two fields, the key and then its value, in the order of the vector. One pair
    // therefore makes four fields in all, counting the command word and the mailbox.
    for (const auto& [key, fieldValue] : pairs)
        f.add(key).add(fieldValue);
    return {common::opcode::CDE_TEXTE, f.text()};
}
Frame requestSubscriberList(const QString& b)
{
    return mailboxNumber(QStringLiteral("ask_liste_abonne"), b, {}, common::opcode::CDE_TEXTE);
}
QVector<Frame> refresh(const QString& b)
{
    // Four separate frames, to be sent in this order.
    return {requestMessageCount(b, kInbox), requestMessageCount(b, kOld), listFolder(b, kInbox),
            listFolder(b, kOld)};
}
} // namespace textProtocol

} // namespace dalvora::voicemail
