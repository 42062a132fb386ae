/*
 * Shows MissedCallNotice in a small frameless window and sends its button clicks back. The
 * constructor only reads the captions and connects follow(); build() creates the widgets when
 * first needed. After that each changed() signal runs follow(), which copies the text and then
 * hides or shows the window.
 */
#include "calls/windows/avertirappeljournalfrm.h"

#include "calls/missedcallnotice.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace dalvora::calls {

AvertirAppelJournalFrm::AvertirAppelJournalFrm(MissedCallNotice& notice, const foundation::Texts& texts,
                                               QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_notice(notice), m_titleText(texts.ReadString(textids::kMissedCalls)),
      m_checkText(texts.ReadString(textids::kDoNotWarnAgain)), m_okText(texts.ReadString(textids::kOK)),
      m_journalText(texts.ReadString(textids::kReadJournal))
{
    setObjectName(QStringLiteral("AvertirAppelJournalFrm"));
    // Lets the desktop show through outside the rounded corners that paintEvent draws.
    setAttribute(Qt::WA_TranslucentBackground);
    foundation::showWithoutFocus(*this);
    setWindowTitle(m_titleText);
    // With the width fixed, a longer message wraps and adjustSize in follow() makes the window
    // taller.
    setFixedWidth(300);
    connect(&m_notice, &MissedCallNotice::changed, this, &AvertirAppelJournalFrm::follow);
}

void AvertirAppelJournalFrm::build()
{
    m_title = new QLabel(this);
    m_message = new QLabel(this);
    m_check = new QCheckBox(this);
    m_ok = new QToolButton(this);
    m_journal = new QToolButton(this);
    m_close = new QToolButton(this);
    m_title->setObjectName(QStringLiteral("lab_form"));
    m_title->setText(m_titleText);
    m_title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // A frameless window has no title bar to drag, so presses on this label are caught in
    // eventFilter.
    m_title->installEventFilter(this);
    m_message->setObjectName(QStringLiteral("LabMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: white;"));
    m_check->setObjectName(QStringLiteral("CheckAvertir"));
    m_check->setText(m_checkText);
    m_check->setStyleSheet(QStringLiteral("color: white;"));
    const QString style = QStringLiteral("QToolButton { color: white; background-color: #5b7fb8;"
                                         " border: 1px solid #1b3157; border-radius: 4px; padding: 2px 8px; }");
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    m_ok->setText(m_okText);
    m_ok->setStyleSheet(style);
    m_journal->setObjectName(QStringLiteral("CdeLireJournal"));
    m_journal->setText(m_journalText);
    m_journal->setStyleSheet(style);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setText(QStringLiteral("\u2715"));
    m_close->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 8, 12, 10);
    grid->addWidget(m_title, 0, 0, 1, 2);
    grid->addWidget(m_close, 0, 2, Qt::AlignRight);
    grid->addWidget(m_message, 1, 0, 1, 3);
    grid->addWidget(m_check, 2, 0, 1, 3);
    grid->addWidget(m_ok, 3, 0);
    grid->addWidget(m_journal, 3, 1, 1, 2, Qt::AlignRight);

    // The tick is read at the click and passed by value, so it is not lost when the resulting
    // changed() makes follow() clear the box.
    connect(m_ok, &QToolButton::clicked, &m_notice, [this] { m_notice.CdeOk_Click(m_check->isChecked()); });
    connect(m_journal, &QToolButton::clicked, &m_notice, &MissedCallNotice::CdeLireJournal_Click);
    connect(m_close, &QToolButton::clicked, &m_notice, &MissedCallNotice::shutDown);
}

void AvertirAppelJournalFrm::follow()
{
    // Unbuilt, a notice that is not shown has nothing to hide.
    if (!isBuilt() && !m_notice.visible())
        return;
    ensureBuilt();
    // Cleared on hiding as well as on showing, so a tick left without OK does not carry over to
    // the next notice.
    m_check->setChecked(false);
    m_message->setText(m_notice.LabMessage());
    if (!m_notice.visible()) {
        hide();
        return;
    }
    adjustSize();
    // Placed only when it comes up from hidden: a new count on a notice already showing leaves it
    // where the user dragged it.
    if (!isVisible()) {
        // A first notice sits at the top right of the screen, clear of the corner where the
        // communication window and the dial pad open.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->availableGeometry();
            // QRect::right() is the last column inside, hence the + 1. On an area 1920 wide
            // starting at 0, the 300 pixel window lands at x = 1580, 40 short of the edge.
            move(s.right() + 1 - width() - 40, s.top() + 40);
        }
    }
    show();
    raise();
}

void AvertirAppelJournalFrm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2d, 0x4f, 0x86));
    painter.setPen(QColor(0x10, 0x20, 0x40));
    // An outlined rectangle is drawn one pixel wider and taller than its size, so it is shrunk by
    // one to keep the right and bottom border inside the window.
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 8, 8);
}

bool AvertirAppelJournalFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse button starts the move. Returning true ends the press here; other events go on to
    // the base class.
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::calls
