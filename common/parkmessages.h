#pragma once
// The messages of call park, both ways, and the redirect into a skill group, which names the
// call by the same server key. Every sender builds its text here: requests on the keyword
// opcode (CDE_MOTCLE), offers and answers relayed to a colleague (RELAIS_AGENT). Each field
// loses any "|", CR, LF or NUL it held (FieldString), so that a typed comment stays one field.
#include <QString>
#include <optional>

namespace dalvora::common {

// The server's park keywords, matched exactly.
namespace motpark {
inline const QString kOkPark = QStringLiteral("OkPark");
inline const QString kOffre = QStringLiteral("infovyl_park");
inline const QString kAccepte = QStringLiteral("accept_park");
inline const QString kRefus = QStringLiteral("refus_park");
inline const QString kPrise = QStringLiteral("answer_park");
inline const QString kListe = QStringLiteral("Liste_Park");
inline const QString kFin = QStringLiteral("End_Park");
} // namespace motpark

// What an offer and its answers carry besides their kind and sender.
struct NoticeParcage {
    qint32 parkId = 0;
    QString client;
    QString appelant;
    QString commentaire;
};

class MessageParcage {
public:
    // "parcage|<own>|<key>|": parks the call for nobody.
    static QString parquer(QStringView nameBv, QStringView cle);
    // "parcage|<own>|<key>|<call text>|<colleague>|": parks the call for a colleague.
    static QString parquerPour(QStringView nameBv, QStringView cle, QStringView texte, QStringView collegue);
    // "UnPark|<own>|<park id>|": takes back the call parked there.
    static QString reprendre(QStringView nameBv, qint32 parkId);
    // "Request_Park|<own>|": asks for the list of parked calls.
    static QString demanderListe(QStringView nameBv);
    // "<colleague>|<kind>|<own>|<park id>|<client>|<caller>|<comment>|", kind being the offer
    // or one of its answers; the server hands the rest to that colleague.
    static QString relayer(QStringView collegue, QStringView genre, QStringView nameBv, const NoticeParcage& notice);
    // "Redirect|<own>|<key>|<tree branch>|<call reference>|": the call into a skill group.
    static QString rediriger(QStringView nameBv, QStringView cle, qint32 arborescence, qint32 refCom);

    // A park id as the server and the agent write it: decimal digits, blanks around them
    // allowed, within 32 bits. "1e3", "7.5", "-7" or "" are no park id.
    static std::optional<qint32> lireParkId(QStringView text);
};

} // namespace dalvora::common
