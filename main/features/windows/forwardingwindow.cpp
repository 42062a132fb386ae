/*
 * Gives the forwarding dialogs their common life cycle: build, restore the stored geometry, save
 * it on changes and unload. The constructor only creates the buttons; a derived class lays them
 * out, through placeForm() or by itself, and calls restore(). Cancel, the close box and a derived
 * class's close request meet in unloadWindow(), which hides the window and leaves its release to
 * whoever listens to unloaded.
 */
#include "features/windows/forwardingwindow.h"

#include "features/windows/forwardingwidgets.h"

#include "features/forwardingform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPushButton>

namespace dalvora::features {

ForwardingWindow::ForwardingWindow(const ForwardingGeometry& geometry, const QString& okText,
                                   const QString& cancelText, QWidget* parent)
    : QWidget(parent, Qt::Window), m_geometry(geometry)
{
    m_ok = new QPushButton(okText, this);
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    m_cancel = new QPushButton(cancelText, this);
    m_cancel->setObjectName(QStringLiteral("CdeAnnuler"));
    // The geometry is stored first, since ok() may lead to the window being unloaded.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        storeGeometry(*this, m_geometry);
        ok();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        storeGeometry(*this, m_geometry);
        unloadWindow();
    });
}

void ForwardingWindow::placeForm(ForwardingForm& form, const foundation::Texts& texts,
                                       std::initializer_list<QWidget*> frameWidgets, int frameWidth, int minHeight)
{
    auto* destination = new DestinationBox(form.destination(), &form.grid(), texts, this);
    connect(destination, &DestinationBox::subscriberChosen, &form, &ForwardingForm::SpreadBV_DblClick);
    auto* pause = new PauseBox(form.pauseAdministrative(), texts, this);
    connect(pause, &PauseBox::administrativeChanged, &form, &ForwardingForm::setPauseAdministrative);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CdeOk());
    buttons->addWidget(CdeAnnuler());
    auto* layout = new QVBoxLayout(this);
    for (QWidget* frameWidget : frameWidgets)
        layout->addWidget(frameWidget);
    // The only stretch factor in the column: extra height goes to the destination frame and its
    // table.
    layout->addWidget(destination, 1);
    layout->addWidget(pause);
    layout->addLayout(buttons);
    // The limits precede restore(), so a stored width gives way to the fixed one and a stored
    // height below the minimum is raised to it.
    forceSize(*this, frameWidth, minHeight);
    // Without a stored place the window opens at its designed height.
    resize(width(), minimumHeight());
    restore();
}

void ForwardingWindow::restore()
{
    restoreWindowGeometry(*this, m_geometry);
    // Until this is set resizeEvent() stores nothing, so early sizes cannot overwrite the stored
    // geometry before it is read.
    m_restored = true;
}

void ForwardingWindow::unloadWindow()
{
    // Hidden before the signal, because ForwardingWindows::close() keeps a window that is still
    // visible.
    hide();
    Q_EMIT unloaded();
}

void ForwardingWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_restored)
        storeGeometry(*this, m_geometry);
}

void ForwardingWindow::closeEvent(QCloseEvent* event)
{
    // Keeps Qt from closing the window itself; unloadWindow() does the hiding and reports it.
    event->ignore();
    unloadWindow();
}

} // namespace dalvora::features
