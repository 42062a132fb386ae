#pragma once
// The messages of call park, both ways, and the redirect into a skill group, which names the
// call by the same server key. Every sender builds its text here: requests on the keyword
// opcode (CDE_MOTCLE), offers and answers relayed to a colleague (RELAIS_AGENT). Each field
// loses any "|", CR, LF or NUL it held (FieldString), so that a typed comment stays one field.
#include <QString>
#include <optional>

namespace dalvora::common {

// The server's park keywords, matched exactly.
namespace parkwords {
inline const QString kOkPark = QStringLiteral("OkPark");
inline const QString kOfferPark = QStringLiteral("infovyl_park");
inline const QString kAccept = QStringLiteral("accept_park");
inline const QString kRefusal = QStringLiteral("refus_park");
inline const QString kAnswerPark = QStringLiteral("answer_park");
inline const QString kList = QStringLiteral("Liste_Park");
inline const QString kEnd = QStringLiteral("End_Park");
} // namespace parkwords

// What an offer and its answers carry besides their kind and sender.
struct ParkNotice {
    qint32 parkId = 0;
    QString client;
    QString caller;
    QString comment;
};

class ParkMessage {
public:
    // "parcage|<own>|<key>|": parks the call for nobody.
    static QString park(QStringView nameBv, QStringView key);
    // "parcage|<own>|<key>|<call text>|<colleague>|": parks the call for a colleague.
    static QString parkFor(QStringView nameBv, QStringView key, QStringView content, QStringView colleague);
    // "UnPark|<own>|<park id>|": takes back the call parked there.
    static QString retrieve(QStringView nameBv, qint32 parkId);
    // "Request_Park|<own>|": asks for the list of parked calls.
    static QString requestList(QStringView nameBv);
    // "<colleague>|<kind>|<own>|<park id>|<client>|<caller>|<comment>|", kind being the offer
    // or one of its answers; the server hands the rest to that colleague.
    static QString relay(QStringView colleague, QStringView category, QStringView nameBv, const ParkNotice& notice);
    // "Redirect|<own>|<key>|<tree branch>|<call reference>|": the call into a skill group.
    static QString redirect(QStringView nameBv, QStringView key, qint32 treeBranch, qint32 refCom);

    // A park id as the server and the agent write it: decimal digits, blanks around them
    // allowed, within 32 bits. "1e3", "7.5", "-7" or "" are no park id.
    static std::optional<qint32> readParkId(QStringView text);
};

} // namespace dalvora::common
