#include "features/windows/forwardingwindow.h"

#include "features/windows/forwardingwidgets.h"

#include <QCloseEvent>
#include <QPushButton>

namespace dalvora::features {

ForwardingWindow::ForwardingWindow(const ForwardingGeometry& geometry, const QString& okText,
                                   const QString& cancelText, QWidget* parent)
    : QWidget(parent, Qt::Window), m_geometry(geometry)
{
    m_ok = new QPushButton(okText, this);
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    m_annuler = new QPushButton(cancelText, this);
    m_annuler->setObjectName(QStringLiteral("CdeAnnuler"));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        sauverGeometrie(*this, m_geometry);
        ok();
    });
    connect(m_annuler, &QPushButton::clicked, this, [this] {
        sauverGeometrie(*this, m_geometry);
        decharger();
    });
}

void ForwardingWindow::restaurer()
{
    restaurerGeometrie(*this, m_geometry);
    m_restaure = true;
}

void ForwardingWindow::decharger()
{
    hide();
    Q_EMIT unloaded();
}

void ForwardingWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_restaure)
        sauverGeometrie(*this, m_geometry);
}

void ForwardingWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    decharger();
}

} // namespace dalvora::features
