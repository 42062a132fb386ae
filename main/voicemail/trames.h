#pragma once
// The client's voice-mail commands as frames, one builder per command of each generation.
// Text commands are field strings (the mailbox always second); binary payloads are their
// parts put together. Who sends which, and when, is the windows' business.
#include <QString>
#include <QVector>
#include <optional>
#include <utility>

namespace dalvora::voicemail {

struct Trame {
    int opcode = 0;
    QString payload;
    bool operator==(const Trame&) const = default;
};

inline const QString kInbox = QStringLiteral("Inbox");
inline const QString kOld = QStringLiteral("Old");
inline const QString kPreRec = QStringLiteral("PreRec");
inline const QString kEnregistrementStudio = QStringLiteral("qavmsg1");

// Binary generation.
namespace binaire {
Trame demanderConfiguration();                                 // 200
// 201: one record, field number and length on two digits; false when the value is too long
// for two digits or the field is outside 0 to 99.
std::optional<Trame> champConfiguration(int champ, const QString& valeur);
Trame demanderListeAbonnes();                                  // 206
Trame supprimerMessage(const QString& id);                     // 227
Trame archiverMessage(const QString& id);                      // 229
Trame appelStudio();                                           // 250
Trame finStudio();                                             // 251
Trame posteStudio(const QString& poste);                       // 252
Trame jouerMessage(const QString& id);                         // 256
Trame arreterLecture();                                        // 257
Trame redirigerMessage(const QString& id, const QString& boite); // 259
Trame enregistrerPour(const QString& boite);                   // 260
Trame reecouterEnregistrement();                               // 261
Trame abandonnerEnregistrement();                              // 262, both generations
Trame envoyerEnregistrement();                                 // 263
Trame reenregistrer();                                         // 264
Trame arreterEnregistrement();                                 // 265
Trame jouerAccueil();                                          // 270
Trame arreterAccueil();                                        // 271
Trame enregistrerAccueil();                                    // 273
Trame arreterEnregistrementAccueil();                          // 274
Trame choisirAccueil(int numero);                              // 276
} // namespace binaire

// Text generation: opcode 9997 for the mailbox, 9991 for the other requests.
namespace texte {
Trame jouerMessage(const QString& boite, const QString& dossier, const QString& id);
Trame reecouterEnregistrement(const QString& boite);
Trame demanderNbMessages(const QString& boite, const QString& dossier);
Trame listerDossier(const QString& boite, const QString& dossier);
Trame archiverMessage(const QString& boite, const QString& dossier, const QString& id);
Trame supprimerMessage(const QString& boite, const QString& dossier, const QString& id);
Trame redirigerMessage(const QString& boite, const QString& dossier, const QString& id, const QString& dest);
Trame arreterLecture(const QString& boite);
Trame enregistrer(const QString& boite);
Trame arreterEnregistrement(const QString& boite);
Trame envoyerEnregistrement(const QString& boite, const QString& dest);
Trame enregistrerAccueil(const QString& boite, int numero);
Trame arreterEnregistrementAccueil(const QString& boite);
Trame jouerAccueil(const QString& boite, int numero);
Trame choisirAccueil(const QString& boite, int numero);
Trame demanderConfiguration(const QString& boite);
Trame configuration(const QString& boite, const QVector<std::pair<QString, QString>>& paires);
Trame demanderListeAbonnes(const QString& boite);
// The refresh after a text command that changes a message: both counts, then both lists.
QVector<Trame> rafraichissement(const QString& boite);
} // namespace texte

} // namespace dalvora::voicemail
