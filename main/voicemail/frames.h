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
std::optional<Frame> champConfiguration(int champ, const QString& valeur);
Frame requestSubscriberList();                                  // 206
Frame deleteMessage(const QString& id);                     // 227
Frame archiveMessage(const QString& id);                      // 229
Frame callStudio();                                           // 250
Frame endStudio();                                             // 251
Frame posteStudio(const QString& poste);                       // 252
Frame playMessage(const QString& id);                         // 256
Frame stopPlaying();                                        // 257
Frame redirectMessage(const QString& id, const QString& boite); // 259
Frame recordFor(const QString& boite);                   // 260
Frame replayRecording();                               // 261
Frame abandonRecording();                              // 262, both generations
Frame sendRecording();                                 // 263
Frame reenregistrer();                                         // 264
Frame stopRecording();                                 // 265
Frame playGreeting();                                          // 270
Frame stopGreeting();                                        // 271
Frame recordGreeting();                                    // 273
Frame stopGreetingRecording();                          // 274
Frame chooseGreeting(int numero);                              // 276
} // namespace binary

// Text generation: opcode 9997 for the mailbox, 9991 for the other requests.
namespace textProtocol {
Frame playMessage(const QString& boite, const QString& dossier, const QString& id);
Frame replayRecording(const QString& boite);
Frame requestNbMessages(const QString& boite, const QString& dossier);
Frame listFolder(const QString& boite, const QString& dossier);
Frame archiveMessage(const QString& boite, const QString& dossier, const QString& id);
Frame deleteMessage(const QString& boite, const QString& dossier, const QString& id);
Frame redirectMessage(const QString& boite, const QString& dossier, const QString& id, const QString& dest);
Frame stopPlaying(const QString& boite);
Frame startRecording(const QString& boite);
Frame stopRecording(const QString& boite);
Frame sendRecording(const QString& boite, const QString& dest);
Frame recordGreeting(const QString& boite, int numero);
Frame stopGreetingRecording(const QString& boite);
Frame playGreeting(const QString& boite, int numero);
Frame chooseGreeting(const QString& boite, int numero);
Frame requestConfiguration(const QString& boite);
Frame configuration(const QString& boite, const QVector<std::pair<QString, QString>>& paires);
Frame requestSubscriberList(const QString& boite);
// The refresh after a text command that changes a message: both counts, then both lists.
QVector<Frame> rafraichissement(const QString& boite);
} // namespace textProtocol

} // namespace dalvora::voicemail
