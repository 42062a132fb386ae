/*
 * A small tool window shows the state text and debug visibility of the FrmWinsock the link
 * announced last, copying the present values first and then following its signals.
 */
#include "link/windows/networkconnectionwindow.h"

#include "foundation/windows/windowhelpers.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dalvora::link {

NetworkConnectionWindow::NetworkConnectionWindow(CtiLink& link, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_etatSock(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmWinsock"));
    setWindowTitle(QStringLiteral("Connection Réseau"));
    foundation::showWithoutFocus(*this);
    m_etatSock->setObjectName(QStringLiteral("EtatSock"));
    m_etatSock->setTextFormat(Qt::PlainText);
    m_etatSock->setMinimumWidth(240);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_etatSock);
    connect(&link, &CtiLink::connectionWindowCreated, this, &NetworkConnectionWindow::follow);
}

void NetworkConnectionWindow::follow(FrmWinsock* window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    // Hidden until the new window's own state is applied below; with a null window it stays
    // hidden.
    hide();
    if (!window)
        return;
    // The signal brings later texts only, so the present one is copied here.
    m_etatSock->setText(window->EtatSock());
    connect(window, &FrmWinsock::etatSockChanged, m_etatSock, &QLabel::setText);
    connect(window, &FrmWinsock::debugVisibleChanged, this, &QWidget::setVisible);
    connect(window, &FrmWinsock::unloaded, this, &QWidget::hide);
    // Covers a window deleted without having emitted unloaded.
    connect(window, &QObject::destroyed, this, &QWidget::hide);
    setVisible(window->debugVisible());
}

} // namespace dalvora::link
