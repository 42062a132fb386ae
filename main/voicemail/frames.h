#pragma once
// The client's voice-mail commands as frames, one builder per command of each generation.
// Text commands are field strings (the mailbox always second); binary payloads are their
// parts put together. Who sends which, and when, is the windows' business.
#include <QString>
#include <QVector>
#include <optional>
#include <utility>

namespace dalvora::voicemail {

struct Frame {
    int opcode = 0;
    QString payload;
    bool operator==(const Frame&) const = default;
};

inline const QString kInbox = QStringLiteral("Inbox");
inline const QString kOld = QStringLiteral("Old");
inline const QString kPreRec = QStringLiteral("PreRec");
inline const QString kStudioRecording = QStringLiteral("qavmsg1");

// Binary generation.
namespace binary {
Frame requestConfiguration();                                 // 200
// 201: one record, field number and length on two digits; false when the value is too long
// for two digits or the field is outside 0 to 99.
std::optional<Frame> configurationField(int fieldText, const QString& fieldValue);
Frame requestSubscriberList();                                  // 206
Frame deleteMessage(const QString& id);                     // 227
Frame archiveMessage(const QString& id);                      // 229
Frame callStudio();                                           // 250
Frame endStudio();                                                 // 251
Frame studioStation(const QString& station);                       // 252
Frame playMessage(const QString& id);                         // 256
Frame stopPlaying();                                        // 257
Frame redirectMessage(const QString& id, const QString& mailboxNumber); // 259
Frame recordFor(const QString& mailboxNumber);                   // 260
Frame replayRecording();                               // 261
Frame abandonRecording();                              // 262, both generations
Frame sendRecording();                                 // 263
Frame recordAgain();                                         // 264
Frame stopRecording();                                 // 265
Frame playGreeting();                                          // 270
Frame stopGreeting();                                        // 271
Frame recordGreeting();                                    // 273
Frame stopGreetingRecording();                          // 274
Frame chooseGreeting(int numberValue);                              // 276
} // namespace binary

// Text generation: opcode 9997 for the mailbox, 9991 for the other requests.
namespace textProtocol {
Frame playMessage(const QString& mailboxNumber, const QString& folder, const QString& id);
Frame replayRecording(const QString& mailboxNumber);
Frame requestMessageCount(const QString& mailboxNumber, const QString& folder);
Frame listFolder(const QString& mailboxNumber, const QString& folder);
Frame archiveMessage(const QString& mailboxNumber, const QString& folder, const QString& id);
Frame deleteMessage(const QString& mailboxNumber, const QString& folder, const QString& id);
Frame redirectMessage(const QString& mailboxNumber, const QString& folder, const QString& id, const QString& dest);
Frame stopPlaying(const QString& mailboxNumber);
Frame startRecording(const QString& mailboxNumber);
Frame stopRecording(const QString& mailboxNumber);
Frame sendRecording(const QString& mailboxNumber, const QString& dest);
Frame recordGreeting(const QString& mailboxNumber, int numberValue);
Frame stopGreetingRecording(const QString& mailboxNumber);
Frame playGreeting(const QString& mailboxNumber, int numberValue);
Frame chooseGreeting(const QString& mailboxNumber, int numberValue);
Frame requestConfiguration(const QString& mailboxNumber);
Frame configuration(const QString& mailboxNumber, const QVector<std::pair<QString, QString>>& pairs);
Frame requestSubscriberList(const QString& mailboxNumber);
// The refresh after a text command that changes a message: both counts, then both lists.
QVector<Frame> refresh(const QString& mailboxNumber);
} // namespace textProtocol

} // namespace dalvora::voicemail
