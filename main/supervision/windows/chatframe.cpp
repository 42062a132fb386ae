/*
 * Gives a window without a system frame a title label of its own and turns presses on the label or
 * the background into window moves. A subclass sets its size, calls keepWidth(), then calls
 * restoreWidth() from each resizeEvent.
 */
#include "supervision/windows/chatframe.h"

#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>

namespace dalvora::supervision {

ChatFrame::ChatFrame(const char* name, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_title(new QLabel(this))
{
    setObjectName(QLatin1String(name));
    // An accepted close also deletes the window, so whoever keeps a pointer to it needs a guarded
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE8, 0xEC, 0xF2));
    setPalette(p);

    // The title shows outside text (a colleague's or a supervisor's name) as it is.
    m_title->setObjectName(QStringLiteral("Lab_titre"));
    m_title->setTextFormat(Qt::PlainText);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setAutoFillBackground(true);
    QPalette bar = m_title->palette();
    bar.setColor(QPalette::Window, QColor(0x2F, 0x4F, 0x7F));
    bar.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(bar);
    m_title->setIndent(6);
    m_title->installEventFilter(this);
}

int ChatFrame::px(int twips) const { return platform::twipsToPixels(twips, logicalDpiY()); }

void ChatFrame::keepWidth() { m_keptWidth = width(); }

bool ChatFrame::restoreWidth()
{
    // Ends the exchange that resize() starts: with 400 kept, a drag to 500 goes back to 400 and
    // returns true, and the next resize event finds equal widths.
    if (width() == m_keptWidth)
        return false;
    resize(m_keptWidth, height());
    return true;
}

void ChatFrame::mousePressEvent(QMouseEvent* event)
{
    foundation::startWindowMove(*this);
    QWidget::mousePressEvent(event);
}

bool ChatFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        // Stopped here, because the label would pass the press on to its parent and
        // mousePressEvent would start a second move.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::supervision
