#pragma once
// The small server messages from opcode 275 upward that need no subsystem of their own:
// the server version (281), the listened line (534), a dial request (542), the
// customer-specific flags (622), the notice window of 631 and the caller-identification
// switch (9993).
#include <QObject>
#include <QString>

namespace dalvora::foundation {
class Dialler;
class Logs;
class ServerSend;
} // namespace dalvora::foundation

namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

struct AgentProfile;
struct LinkSession;

class ServerNotices : public QObject {
    Q_OBJECT
public:
    // dialler may be null: the server's dial request then dials nothing.
    ServerNotices(const link::LinkFlags& flags, LinkSession& session, AgentProfile& profile, foundation::ServerSend& sender,
                  const foundation::Logs& logs, foundation::Dialler* dialler, QObject* parent = nullptr);

    void serverVersion(QString& StrData);          // 281
    void listenedLine(const QString& StrData);     // 534
    void dialRequest(QString& StrData);            // 542
    void FlagsClient(const QString& StrData);      // 622
    void bluetoothLogoffNotice();                  // 631
    void IdentificationOnOff(QString& StrData);    // 9993

Q_SIGNALS:
    // The current call window's CopyCodeClient follows Flag_Vorka.
    void copyCodeClientVisible(bool visible);
    // The current call window's Cde_Enregistreur follows Flag_Enr.
    void recorderButtonVisible(bool visible);
    // FrmDelogbluetooth is created when needed and shown, not modal.
    void bluetoothLogoffNoticeRequested();

private:
    const link::LinkFlags& m_flags;
    LinkSession& m_session;
    AgentProfile& m_profile;
    foundation::ServerSend& m_sender;
    const foundation::Logs& m_logs;
    foundation::Dialler* m_dialler;
};

} // namespace dalvora::session
