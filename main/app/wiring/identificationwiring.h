#pragma once
// ObjUtilisateur: the identification window while an opener shows it. The login, the
// Nortel demonstration and the server's line-name request open it; the link close, the
// business applications and a change of PBX model reach it while it is open.
#include "appinterface/commanddecoder.h"
#include "foundation/utilisateur.h"
#include "session/loginsequence.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace dalvora::foundation {
class Logs;
class Settings;
class Texts;
class UserQuestions;
class UtilisateurWindow;
struct Durations;
struct StartupState;
} // namespace dalvora::foundation
namespace dalvora::agent { class AgentEventPublisher; }
namespace dalvora::cti { class Pabx; }
namespace dalvora::voicemail { class MajBoite; }
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
class LoginConnection;
struct AgentProfile;
} // namespace dalvora::session

namespace dalvora::app {

class IdentificationWindowOwner final : public QObject,
                                        public session::IdentificationWindow,
                                        public appinterface::IdentificationWindow,
                                        private foundation::UtilisateurContext,
                                        private foundation::UtilisateurClosing {
    Q_OBJECT
public:
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        const foundation::Durations& durations;
        const foundation::StartupState& start;
    };
    struct Program {
        const cti::Pabx& pabx;
        const session::AgentProfile& profile;   // Niveau_Configuration
        const link::LinkFlags& flags;           // Flag_ProtocoleTexte
        const voicemail::MajBoite& subscribers; // TabAbonnes
        agent::AgentEventPublisher& applications;
        session::LoginConnection& link;            // ObjFrmWinsock
        std::function<void()> endProgram;
    };

    IdentificationWindowOwner(Services services, Program program, QObject* parent = nullptr);
    ~IdentificationWindowOwner() override;

    // Shows the window modally; the fields when the agent validated it.
    std::optional<session::IdentificationAnswer> ask() override;

    bool isOpen() const override { return m_window != nullptr; }
    void fill(const QString& mailboxNumber, const QString& code, const QString& station) override;
    void unload() override;

    // The link closed: the window goes; true when it was open.
    bool closeOnLinkLoss();

    // The open window, for the host that drives it; null when closed.
    foundation::Utilisateur* logic() const { return m_logic; }
    foundation::UtilisateurWindow* window() const { return m_window; }

private:
    qint16 TypePABX() const override;
    int Niveau_Configuration() const override;
    bool Flag_ProtocoleTexte() const override;
    qsizetype NbAbonnes() const override;
    QString NomAbonne(qsizetype index) const override;
    QString NomCompletAbonne(qsizetype index) const override;
    QString BoiteAbonne(qsizetype index) const override;
    void EnvoyerEvtVYLQuit() override;
    void closeCtiSocket() override;
    void endProgram() override;

    Services m_s;
    Program m_p;
    foundation::StartParameters m_start;
    foundation::Utilisateur* m_logic = nullptr;
    foundation::UtilisateurWindow* m_window = nullptr;
};

} // namespace dalvora::app
