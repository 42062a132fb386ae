/*
 * Shows a ParkCard as a frameless window that stays on top. The card's shown signal leads to
 * showCard(), where follow() takes size and place from the logic before the window appears. In the
 * other direction, a drag by the user reaches the card through moveEvent(). Widgets may not exist
 * yet when follow() runs, so the title bar is placed either there or in build().
 */
#include "features/windows/parkcardwindow.h"

#include "features/parkcard.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace dalvora::features {

namespace {
const char* const kButtonStyle = "QToolButton { color: white; background-color: #5b7fb8; border: 1px solid #1b3157;"
                                 " border-radius: 4px; font-weight: bold; }";
}

// Uses the fixed reference resolution, not the window's own dpi, in both directions, so layouts
// and kept places share one scale.
int ParkCardWindow::px(int twips) { return platform::twipsToPixels(twips, platform::kDpiReference); }
QRect ParkCardWindow::px(const QRect& twips) { return platform::twipsToPixels(twips, platform::kDpiReference); }

ParkCardWindow::ParkCardWindow(ParkCard& card, const char* name)
    : BuiltWhenShown(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_card(card)
{
    // build() puts this name into its style selector, so it must be set before then.
    setObjectName(QString::fromUtf8(name));
    foundation::showWithoutFocus(*this);
    setAutoFillBackground(true);
    connect(&card, &ParkCard::shown, this, &ParkCardWindow::showCard);
}

void ParkCardWindow::build()
{
    // The name selector limits background and border to the card, so child widgets do not inherit
    // them.
    setStyleSheet(QStringLiteral("QWidget#%1 { background-color: #eef2f8; border: 1px solid #1b3157; }").arg(objectName()));
    m_titleBar = new QLabel(this);
    m_titleBar->setObjectName(QStringLiteral("img_Barre"));
    m_titleBar->setStyleSheet(QStringLiteral("background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1b3157,"
                                          " stop:1 #5b7fb8);"));
    dragFrom(m_titleBar);
    if (m_card.loaded())
        placeBar();
    // Comes last, so the card's own widgets are stacked above the title bar.
    buildCard();
}

QLabel* ParkCardWindow::label(const char* name, const QRect& twips, const QString& text)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    // Markup in the text is shown as typed, not interpreted.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(px(twips));
    return l;
}

QToolButton* ParkCardWindow::button(const char* name, const QRect& twips, const QString& picture)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(picture);
    b->setStyleSheet(QString::fromLatin1(kButtonStyle));
    b->setGeometry(px(twips));
    return b;
}

void ParkCardWindow::dragFrom(QWidget* source) { source->installEventFilter(this); }

void ParkCardWindow::follow()
{
    if (!m_card.loaded()) {
        hide();
        return;
    }
    setFixedSize(px(m_card.boxSize().width()), px(m_card.boxSize().height()));
    // Before build() m_titleBar is null; build() then places the bar itself.
    if (isBuilt())
        placeBar();
    // A kept place that no screen shows any more (a screen since removed) comes back on one.
    m_placement = true;
    foundation::moveOntoAScreen(*this, platform::twipsToPixels(m_card.position(), platform::kDpiReference));
    // moveEvent() ignores moves made while the flag was set, so a place corrected for the screen
    // is not written back to the card.
    m_placement = false;
}

void ParkCardWindow::placeBar()
{
    m_titleBar->setGeometry(0, 0, px(m_card.barWidth()), px(240));
}

void ParkCardWindow::showCard()
{
    follow();
    show();
    raise();
}

bool ParkCardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        // The press is consumed, whichever mouse button it was, so a widget given to dragFrom()
        // does not see it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ParkCardWindow::mousePressEvent(QMouseEvent* event)
{
    if (m_background)
        foundation::startWindowMove(*this);
    else
        QWidget::mousePressEvent(event);
}

void ParkCardWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Only moves of the visible window that follow() did not make reach the card.
    if (!m_placement && isVisible())
        m_card.moveTo(platform::pixelsToTwips(pos(), platform::kDpiReference));
}

void ParkCardWindow::closeEvent(QCloseEvent* event)
{
    // The window system's close is the card's own close: nothing is sent.
    event->ignore();
    m_card.unload();
}

} // namespace dalvora::features
