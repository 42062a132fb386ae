/*
 * Keeps a small fixed-size window in step with the waiting-call counter. The counter's loaded
 * signal places the window, and its changed signal makes follow update the number and show or hide
 * the window. Clicks go the other way: the event filter on the three labels passes the close and
 * the double click to the counter, which decides what follows. Moves made by the user are saved
 * back to the counter, while the window's own placing is kept out by m_placing.
 */
#include "queues/windows/formnbattente.h"

#include "foundation/windows/windowhelpers.h"
#include "queues/waitingcallcounter.h"
#include "queues/wallboardframe.h"
#include "queues/windows/queueartwork.h"
#include "platform/twips.h"

#include <QLabel>
#include <QMouseEvent>

namespace dalvora::queues {

namespace {
constexpr QSize kSize(96, 40);
} // namespace

FormNBAttente::FormNBAttente(WaitingCallCounter& counter, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_counter(counter)
{
    setObjectName(QStringLiteral("FormNBAttente"));
    foundation::showWithoutFocus(*this);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(backgroundRole(), foundation::windowsColour(kSeeThroughColour));
    setPalette(p);
    setFixedSize(kSize);
    foundation::MakeWindowTransparent(*this, kSeeThroughColour, 255, false);
    connect(&m_counter, &WaitingCallCounter::loaded, this, [this] {
        // Placing the window can itself raise a move event; the flag keeps moveEvent from saving
        // that position back as if the user had dragged the window there.
        m_placing = true;
        foundation::placeFrame(*this, m_counter.positionTwips(), platform::kDpiReference);
        m_placing = false;
    });
    connect(&m_counter, &WaitingCallCounter::changed, this, &FormNBAttente::follow);
}

void FormNBAttente::build()
{
    m_picture = new QLabel(this);
    m_text = new QLabel(this);
    m_close = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Img_Attente"));
    m_picture->setPixmap(counterPicture(QSize(kSize.width() - 8, kSize.height())));
    m_picture->setGeometry(0, 0, kSize.width() - 8, kSize.height());
    m_picture->installEventFilter(this);
    m_text->setObjectName(QStringLiteral("NbAttTxt"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(16);
    font.setBold(true);
    m_text->setFont(font);
    m_text->setStyleSheet(QStringLiteral("color: white;"));
    // The number spans x 30 to 84: it starts right of the painted figures, which end at 27, and
    // stops where the close picture begins.
    m_text->setGeometry(30, 2, kSize.width() - 42, kSize.height() - 4);
    m_text->installEventFilter(this);
    m_text->setText(m_counter.NbAttTxt());
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setPixmap(frameClosePicture());
    // The close picture covers x 84 to 96 while the main picture ends at 88. Made last, it lies on
    // top in the 4 pixels they share, and so gets the clicks there.
    m_close->setGeometry(kSize.width() - 12, 0, 12, 12);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->installEventFilter(this);
    foundation::refreshColourKey(*this);
}

void FormNBAttente::follow()
{
    // Unbuilt, the count is read when the window is built.
    if (isBuilt())
        m_text->setText(m_counter.NbAttTxt());
    // The counter alone decides whether the window is visible; the text above is updated even when
    // the window is about to be hidden.
    if (!m_counter.isShown()) {
        hide();
        return;
    }
    show();
    raise();
}

bool FormNBAttente::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_close && event->type() == QEvent::MouseButtonRelease) {
        // The window is not hidden here: that happens in follow, once the counter reports a change
        // and is no longer shown.
        m_counter.close();
        return true;
    }
    if (watched == m_text && event->type() == QEvent::MouseButtonDblClick) {
        m_counter.NbAttTxt_DblClick();
        return true;
    }
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormNBAttente::mousePressEvent(QMouseEvent*)
{
    foundation::startWindowMove(*this);
}

void FormNBAttente::moveEvent(QMoveEvent* event)
{
    // Until the counter is loaded its saved place has not been applied, so earlier moves must not
    // overwrite it. Afterwards each move outside a placing is saved, in twips at the reference
    // resolution, the same one used to place the window.
    QWidget::moveEvent(event);
    // The end of a drag: the system's move loop delivers no release to the window.
    if (!m_placing && m_counter.isLoaded())
        m_counter.savePosition(foundation::framePlace(*this, platform::kDpiReference));
}

} // namespace dalvora::queues
