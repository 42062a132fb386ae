#include "winsockcls.h"

#include "ctilink.h"
#include "frmwinsock.h"
#include "linksettings.h"

#include "foundation/settings.h"

namespace dalvora::link {

WinsockCls::WinsockCls(CtiLink& link) : m_link(link) {}

// The window goes with its object; only a live link is closed by the release, and that
// runs from CtiLink::releaseObjSocket, never from here.
WinsockCls::~WinsockCls() = default;

void WinsockCls::DemandeConnection()
{
    if (m_window)
        return;
    m_window = new FrmWinsock(m_link, *this);
    emit m_link.connectionWindowCreated(m_window);
    m_window->load();
    if (m_window
        && m_link.settings().LireParam(foundation::sections::kConnexion, keys::kDebug) == foundation::values::kOui)
        m_window->setDebugVisible(true);
}

// Inside the close sequence (its release of this object) the sequence itself finishes.
void WinsockCls::Deconnection()
{
    if (!m_window || m_window->isClosing())
        return;
    if (!m_window->isUnloaded())
        m_window->WinsockClose();
    if (m_window && !m_window->isUnloaded())
        m_window->unload();
}

int WinsockCls::EtatConnection() const { return m_window ? m_window->EtatConnection() : 1; }

void WinsockCls::SendSocket(int opcode, const QString& strData)
{
    if (!m_window || m_window->isUnloaded()) {
        m_link.reportLostSend(QStringLiteral("WinsockCls : SendSocket "), opcode, strData);
        return;
    }
    m_window->EnvoyerData(opcode, strData);
}

qint32 WinsockCls::ErrorConnection() const { return m_window ? m_window->NumeroErrorSocket() : 0; }

QString WinsockCls::ErrorDecription() const
{
    return m_window ? m_window->DescriptionErrorSocket() : QString();
}

void WinsockCls::windowUnloaded(FrmWinsock* window)
{
    if (m_window == window)
        m_window = nullptr;
    window->deleteLater();
}

} // namespace dalvora::link
