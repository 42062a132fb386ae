/*
 * Shows one QueueWindow on screen and passes the user's actions back to it. The constructor builds
 * the labels and the hot areas over the face picture, and follow() copies the logic's state into
 * them at each changed signal. Clicks, double-clicks, drags and closing go the other way, as calls
 * on the QueueWindow. The widget's own state is little more than m_placing, which tells its own
 * moves from the user's.
 */
#include "queues/windows/fileattentewindow.h"

#include "foundation/windows/windowhelpers.h"
#include "queues/queuewindow.h"
#include "queues/wallboardframe.h"
#include "queues/windows/queueartwork.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

namespace dalvora::queues {

namespace {
// The windows are laid out at the reference screen's 15 twips to the pixel.
QRect px(const QRect& twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

QLabel* label(QWidget* parent, const QString& name, const QFont& font, const QString& colour)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Plain text keeps a name that contains markup characters from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return l;
}
} // namespace

FileAttenteWindow::FileAttenteWindow(QueueWindow& window, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_window(window), m_face(new QLabel(this))
{
    setObjectName(QStringLiteral("FileAttente_%1").arg(window.NumACD()));
    foundation::showWithoutFocus(*this);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(backgroundRole(), foundation::windowsColour(kSeeThroughColour));
    setPalette(p);
    m_face->setObjectName(QStringLiteral("face"));
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    QFont countFont(QStringLiteral("Verdana"));
    countFont.setPointSize(30);
    countFont.setBold(true);
    QFont rowFont(QStringLiteral("Verdana"));
    rowFont.setPointSizeF(9.75);
    m_title = label(this, QStringLiteral("LabACD_barre"), titleFont, QStringLiteral("white"));
    m_title->installEventFilter(this);
    m_count = label(this, QStringLiteral("NbAtt"), countFont, QStringLiteral("#c00000"));
    m_count->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 2; ++i) {
        m_times[std::size_t(i)] = label(this, QStringLiteral("Tps_Attente_%1").arg(i + 1), rowFont, QStringLiteral("white"));
        // The rows are 240 twips apart: tops at 495 and 735, which is 33 and 49 pixels at 15 twips
        // to the pixel.
        m_times[std::size_t(i)]->setGeometry(px(QRect(1095, 495 + 240 * i, 810, 300)));
        m_callers[std::size_t(i)] = label(this, QStringLiteral("Lab_attente_%1").arg(i + 1), rowFont, QStringLiteral("white"));
        m_callers[std::size_t(i)]->setGeometry(px(QRect(1875, 495 + 240 * i, i == 0 ? 2070 : 2040, 225)));
        m_times[std::size_t(i)]->installEventFilter(this);
        m_callers[std::size_t(i)]->installEventFilter(this);
    }
    // Two hot areas belong to the collapsed face and two to the expanded one; follow() shows the
    // pair that matches the picture.
    m_expand = hotArea("Cde_ouvre", QRect(1380, 315, 270, 765));
    m_close2 = hotArea("btn_close_2", QRect(1290, 45, 255, 270));
    m_collapse = hotArea("cde_ferme", QRect(4125, 390, 270, 720));
    m_close = hotArea("btn_close", QRect(4020, 60, 225, 240));
    connect(&m_window, &QueueWindow::changed, this, &FileAttenteWindow::follow);
    connect(&m_window, &QueueWindow::shownChanged, this, [this](bool shown) {
        if (!shown) {
            hide();
            return;
        }
        show();
        raise();
    });
    // The signals report only later changes, so the present state is taken over once here.
    follow();
}

QWidget* FileAttenteWindow::hotArea(const char* name, const QRect& twips)
{
    // An empty child widget paints nothing of its own, so the button drawn in the face picture
    // shows through and the widget only catches the mouse.
    auto* area = new QWidget(this);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(px(twips));
    area->setCursor(Qt::PointingHandCursor);
    area->installEventFilter(this);
    return area;
}

void FileAttenteWindow::follow()
{
    const bool open = m_window.Ouvert();
    const QRect g = px(m_window.geometryTwips());
    // move() can deliver moveEvent() before it returns. Without the flag, a position that came
    // from the logic would be reported back to it as a drag by the user.
    m_placing = true;
    setFixedSize(g.size());
    move(g.topLeft());
    m_placing = false;
    m_face->setPixmap(queueWindowPicture(open));
    m_face->setGeometry(0, 0, g.width(), g.height());
    // The face covers the whole window, so it must stay at the bottom of the stack or it would
    // hide the labels and take the clicks of the hot areas.
    m_face->lower();
    m_title->setText(m_window.title());
    // Tooltips, unlike the labels, detect rich text by themselves, so tags in a name are escaped.
    m_title->setToolTip(m_window.title().toHtmlEscaped());
    m_title->setGeometry(px(QRect(135, 30, open ? 3800 : 1200, 285)));
    m_count->setText(m_window.NbAtt());
    m_count->setGeometry(px(QRect(195, 345, open ? 760 : 1000, 645)));
    setWindowTitle(m_window.caption());
    for (std::size_t i = 0; i < 2; ++i) {
        const QueueWindowRow& row = m_window.rows()[i];
        m_times[i]->setText(row.time);
        m_callers[i]->setText(row.caller);
        m_callers[i]->setToolTip(row.caller.toHtmlEscaped());
        // A row needs both the expanded face and a call to show; its texts are set even while it
        // is hidden.
        m_times[i]->setVisible(open && row.shown);
        m_callers[i]->setVisible(open && row.shown);
    }
    m_expand->setVisible(!open);
    m_close2->setVisible(!open);
    m_collapse->setVisible(open);
    m_close->setVisible(open);
}

bool FileAttenteWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The hot areas act on the release of the button, and returning true ends the event there.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_expand) {
            m_window.expand();
            return true;
        }
        if (watched == m_collapse) {
            m_window.collapse();
            return true;
        }
        if (watched == m_close || (watched == m_close2 && !m_window.Ouvert())) {
            m_window.hide();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseButtonPress) {
        // Qt sends a press before the double-click, so both are taken here but only the
        // double-click picks up. Rows are numbered from 1, the arrays from 0.
        const bool pickup = event->type() == QEvent::MouseButtonDblClick;
        for (int row = 1; row <= 2; ++row) {
            if (watched == m_times[std::size_t(row - 1)] || watched == m_callers[std::size_t(row - 1)]) {
                // A press on a call row is no drag: it may be the start of the pick-up.
                if (pickup)
                    m_window.Pickup_Call(row);
                return true;
            }
        }
    }
    // The title lies over the face, so a press on it is handed on to drag the window as a press on
    // the face does.
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FileAttenteWindow::mousePressEvent(QMouseEvent*)
{
    foundation::startWindowMove(*this);
}

void FileAttenteWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Only moves made outside follow() are reported, converted to the twips the logic works in.
    if (!m_placing)
        m_window.moved(platform::pixelsToTwips(pos(), platform::kDpiReference));
}

void FileAttenteWindow::closeEvent(QCloseEvent* event)
{
    // The event is ignored so that the widget survives; hiding it is left to the shownChanged
    // connection.
    m_window.hide();
    event->ignore();
}

} // namespace dalvora::queues
