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
inline const QString kEnregistrementStudio = QStringLiteral("qavmsg1");

// Binary generation.
namespace binaire {
Frame demanderConfiguration();                                 // 200
// 201: one record, field number and length on two digits; false when the value is too long
// for two digits or the field is outside 0 to 99.
std::optional<Frame> champConfiguration(int champ, const QString& valeur);
Frame demanderListeAbonnes();                                  // 206
Frame supprimerMessage(const QString& id);                     // 227
Frame archiverMessage(const QString& id);                      // 229
Frame appelStudio();                                           // 250
Frame finStudio();                                             // 251
Frame posteStudio(const QString& poste);                       // 252
Frame jouerMessage(const QString& id);                         // 256
Frame arreterLecture();                                        // 257
Frame redirigerMessage(const QString& id, const QString& boite); // 259
Frame enregistrerPour(const QString& boite);                   // 260
Frame reecouterEnregistrement();                               // 261
Frame abandonnerEnregistrement();                              // 262, both generations
Frame envoyerEnregistrement();                                 // 263
Frame reenregistrer();                                         // 264
Frame arreterEnregistrement();                                 // 265
Frame jouerAccueil();                                          // 270
Frame arreterAccueil();                                        // 271
Frame enregistrerAccueil();                                    // 273
Frame arreterEnregistrementAccueil();                          // 274
Frame choisirAccueil(int numero);                              // 276
} // namespace binaire

// Text generation: opcode 9997 for the mailbox, 9991 for the other requests.
namespace texte {
Frame jouerMessage(const QString& boite, const QString& dossier, const QString& id);
Frame reecouterEnregistrement(const QString& boite);
Frame demanderNbMessages(const QString& boite, const QString& dossier);
Frame listerDossier(const QString& boite, const QString& dossier);
Frame archiverMessage(const QString& boite, const QString& dossier, const QString& id);
Frame supprimerMessage(const QString& boite, const QString& dossier, const QString& id);
Frame redirigerMessage(const QString& boite, const QString& dossier, const QString& id, const QString& dest);
Frame arreterLecture(const QString& boite);
Frame enregistrer(const QString& boite);
Frame arreterEnregistrement(const QString& boite);
Frame envoyerEnregistrement(const QString& boite, const QString& dest);
Frame enregistrerAccueil(const QString& boite, int numero);
Frame arreterEnregistrementAccueil(const QString& boite);
Frame jouerAccueil(const QString& boite, int numero);
Frame choisirAccueil(const QString& boite, int numero);
Frame demanderConfiguration(const QString& boite);
Frame configuration(const QString& boite, const QVector<std::pair<QString, QString>>& paires);
Frame demanderListeAbonnes(const QString& boite);
// The refresh after a text command that changes a message: both counts, then both lists.
QVector<Frame> rafraichissement(const QString& boite);
} // namespace texte

} // namespace dalvora::voicemail
