/*
 * Runs the identification window modally and hands back what the agent validated. ask() keeps the
 * logic and the window as locals and publishes their addresses in m_logic and m_window; filling,
 * unloading, the link loss and a PBX model change reach the open window through these pointers,
 * and a null pointer means there is nothing to act on. The private overrides answer the logic's
 * questions from the program's objects.
 */
#include "app/wiring/identificationwiring.h"
#include "foundation/waits.h"

#include "agent/agentevents.h"
#include "cti/pabx.h"
#include "foundation/startup.h"
#include "foundation/windows/utilisateurwindow.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "platform/clock.h"
#include "voicemail/majboite.h"

namespace dalvora::app {

IdentificationWindowOwner::IdentificationWindowOwner(Services services, Program program, QObject* parent)
    : QObject(parent),
      m_s(services),
      m_p(std::move(program)),
      m_start{services.start.ParamLigneCde1, services.start.ParamLigneCde2, services.start.ParamLigneCde3,
              services.start.ParamLigneCde4, services.start.ParamLigneCde5}
{
    // The model may change while the window is shown. A change to any type but kNortel leaves the
    // window as it is.
    connect(&m_p.pabx, &cti::Pabx::typePabxChanged, this, [this](qint16 type) {
        if (m_logic != nullptr && type == common::pbx::kNortel)
            m_logic->showLineName();
    });
}

IdentificationWindowOwner::~IdentificationWindowOwner() = default;

std::optional<session::IdentificationAnswer> IdentificationWindowOwner::ask()
{
    // One window at a time: a second opener while it is shown gets no answer.
    if (m_window != nullptr)
        return std::nullopt;
    // Declared before the window, which is built on it, so it is destroyed after the window.
    foundation::Utilisateur logic({m_s.settings, m_s.logs, m_s.texts, m_s.questions, m_s.durations, *this, *this,
                                   m_start});
    foundation::UtilisateurWindow window(logic, m_s.texts);
    m_logic = &logic;
    m_window = &window;
    logic.load();
    // The agent answers while the link goes on: a close of the link closes the window.
    platform::runNested(waits::kIdentificationWindow, platform::NestedWaits::Kind::Arrivals, [&] { window.exec(); });
    std::optional<session::IdentificationAnswer> answer;
    // Read from the local object: an unload during the wait has already set m_logic to null.
    // Without validation the answer stays empty.
    if (logic.validated())
        answer = session::IdentificationAnswer{logic.NameBv(), logic.MotPasse(), logic.NumtelAgent(), logic.TxtLineName()};
    // Cleared before the locals go out of scope, so that no later call reaches a destroyed window.
    m_logic = nullptr;
    m_window = nullptr;
    return answer;
}

void IdentificationWindowOwner::fill(const QString& mailboxNumber, const QString& code, const QString& station)
{
    if (m_logic == nullptr)
        return;
    m_logic->setNameBv(mailboxNumber);
    m_logic->setMotPasse(code);
    m_logic->setNumtelAgent(station);
    // Sent once, after the three fields are set, so a listener finds them all filled.
    Q_EMIT m_logic->changed();
}

void IdentificationWindowOwner::unload()
{
    if (m_window == nullptr)
        return;
    m_window->unload();
    // ObjUtilisateur is cleared at once; the opener destroys the window when its show returns.
    m_logic = nullptr;
    m_window = nullptr;
}

bool IdentificationWindowOwner::closeOnLinkLoss()
{
    // Read before unload(), which sets m_window to null and would turn the answer into false.
    const bool open = m_window != nullptr;
    unload();
    return open;
}

qint16 IdentificationWindowOwner::TypePABX() const { return m_p.pabx.TypePABX(); }
int IdentificationWindowOwner::Niveau_Configuration() const { return m_p.profile.Niveau_Configuration; }
bool IdentificationWindowOwner::Flag_ProtocoleTexte() const { return m_p.flags.Flag_ProtocoleTexte(); }
qsizetype IdentificationWindowOwner::NbAbonnes() const { return m_p.subscribers.NbAbonnes(); }
QString IdentificationWindowOwner::NomAbonne(qsizetype index) const
{
    // The window counts subscribers from 0 and the table is read from 1: index 0 gives subscriber
    // 1.
    return m_p.subscribers.subscriberAt(index + 1).NomAbo;
}
QString IdentificationWindowOwner::NomCompletAbonne(qsizetype index) const
{
    return m_p.subscribers.subscriberAt(index + 1).NomCompletAbo;
}
QString IdentificationWindowOwner::BoiteAbonne(qsizetype index) const
{
    return m_p.subscribers.subscriberAt(index + 1).NumeroBV;
}
void IdentificationWindowOwner::EnvoyerEvtVYLQuit() { m_p.applications.EnvoyerEvtVYLQuit(); }
void IdentificationWindowOwner::closeCtiSocket() { m_p.link.closeAndUnload(); }
void IdentificationWindowOwner::endProgram() { m_p.endProgram(); }

} // namespace dalvora::app
