#pragma once
// The text style's keywords that tie a conversation recording and a SIP channel to a call:
// "recordsda_xxxxx" and "record_xxxx" (the recording of the call about to come), "recordout"
// (the outgoing call's), "trf_comsip" (a transferred SIP call's channel and recording) and
// "channelSIP" (the current call's channel and recording, with its park button and an event
// to the applications). Data that finds no call yet waits, stamped, for the CSTA decoder.
#include "session/keyworddispatcher.h"

namespace dalvora::foundation { class Logs; }
namespace dalvora::platform { class Clock; }

namespace dalvora::cti {

class ActionButtons;
class ApplicationEvents;
class ButtonRights;
class CommunicationWindow;
class TabCom;
struct CallAnnouncements;

class RecordingKeywords final : public session::KeywordFamily {
public:
    struct Services {
        TabCom& calls;
        CallAnnouncements& announcements;
        CommunicationWindow& window; // FrmCommunication and its record button
        ActionButtons& buttons;      // its context buttons
        const ButtonRights& rights;  // Flag_Enr, Flag_FctPark
        ApplicationEvents& events;
        const platform::Clock& clock;
        const foundation::Logs& logs;
    };
    explicit RecordingKeywords(Services s) : m_s(s) {}

    QStringList keywords() const override;
    void handle(const QString& keyword, QString& fields) override;

private:
    void announce(const QString& keyword, QString& fields);
    void recordOut(QString& fields);
    void trfComSip(QString& fields);
    void channelSip(QString& fields);
    // Cde_Enregistreur follows Flag_Enr when the call is in communication.
    void showRecorderButton(qint32 index);
    // CLng of an identifier; a text that is no number is traced and the keyword dropped.
    std::optional<qint32> idText(const QString& keyword, const QString& field) const;

    Services m_s;
};

} // namespace dalvora::cti
