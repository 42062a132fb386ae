#pragma once
// The simulated CSTA events: bodies of the form of a server message with opcode 9999, from
// the agent's device "101", handed straight to the CSTA decoder.
#include <QString>
#include <initializer_list>

namespace dalvora::session { class CstaEventDecoder; }

namespace dalvora::appinterface {

// Codes of the simulated events.
namespace csta {
inline const QString kFailed = QStringLiteral("02");
inline const QString kConnectionClear = QStringLiteral("03");
inline const QString kDelivered = QStringLiteral("05");
inline const QString kEstablished = QStringLiteral("06");
inline const QString kQueue = QStringLiteral("07");
inline const QString kAlerting = QStringLiteral("09");
inline const QString kConference = QStringLiteral("11");
inline const QString kHoldMe = QStringLiteral("12");
inline const QString kNetworkReached = QStringLiteral("13");
inline const QString kRetrieved = QStringLiteral("14");
inline const QString kClearCall = QStringLiteral("15");
inline const QString kTransferred = QStringLiteral("17");
inline const QString kTransferedData = QStringLiteral("18");
inline const QString kWindowCommand = QStringLiteral("20"); // the call window's command 18
inline const QString kColleagueAnswer = QStringLiteral("22"); // phone 3 answers by "Communication"
// Reference words that the decoder resolves.
inline const QString kComEnCours = QStringLiteral("ComEnCours");
inline const QString kConmTrf = QStringLiteral("ConmTrf");
} // namespace csta

class KitEvents {
public:
    // decoder may be null until the decoder exists: the events then go nowhere.
    explicit KitEvents(session::CstaEventDecoder* decoder = nullptr) : m_decoder(decoder) {}

    // The decoder is built after the sender that feeds this simulator, so it is handed
    // over once both exist.
    void setDecoder(session::CstaEventDecoder* decoder) { m_decoder = decoder; }

    // "101|<code>|<reference>|<field>|...|". A field loses any "|", CR or LF, which would
    // shift the fields that follow at the decoder.
    static QString eventBody(const QString& code, const QString& reference,
                         std::initializer_list<QString> fields = {});

    void event(const QString& code, qint64 reference, std::initializer_list<QString> fields = {});
    void event(const QString& code, const QString& reference, std::initializer_list<QString> fields = {});

private:
    session::CstaEventDecoder* m_decoder;
};

} // namespace dalvora::appinterface
