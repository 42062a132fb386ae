/*
 * Shows the state of MessageWindow on the desktop, as a tray icon or a small picture beside a host
 * window, and as a new-message notice. Signals from MessageWindow lead to the display() methods,
 * which read the whole state again and don't rely on what the signal carried. Menu entries, clicks
 * and the notice's buttons go straight back to MessageWindow, which decides what follows.
 * MessageTray itself remembers only whether it is using the picture in place of the icon, and
 * display() serves one of the two by that flag.
 */
#include "voicemail/windows/messagetray.h"

#include "voicemail/messagewindow.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace dalvora::voicemail {

// Draws an envelope on a transparent ground. The body spans x 2 to 30 and y 7 to 26, and the two
// flap lines start near its upper corners and meet at (16, 18). Only the fill differs between the
// two states, so a blink changes the colour and not the shape.
QIcon MessageTray::image(bool active)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(active ? QColor(0xd8, 0x20, 0x20) : QColor(0xf2, 0xc2, 0x1b));
    g.setPen(QPen(QColor(0x40, 0x30, 0x10), 1.5));
    g.drawRoundedRect(QRectF(2, 7, 28, 19), 3, 3);
    g.drawLine(QPointF(3, 8), QPointF(16, 18));
    g.drawLine(QPointF(29, 8), QPointF(16, 18));
    return QIcon(p);
}

MessageTray::MessageTray(MessageWindow& messages, const foundation::Texts& texts, QObject* parent)
    : QObject(parent), m_messages(messages), m_texts(texts)
{
    m_menu.setObjectName(QStringLiteral("MnuGenerale"));
    m_message = m_menu.addAction(QString());
    m_greeting = m_menu.addMenu(QString());
    m_greetingChoice = m_greeting->addAction(QString());
    m_greetingRecord = m_greeting->addAction(QString());
    m_menu.addSeparator();
    m_settingsDialogs = m_menu.addAction(QString());
    // The entries are created without text and get their captions here, so all of them must exist
    // by now. A language switch runs the same method, which keeps the captions in one place.
    applyTexts();
    connect(&texts, &foundation::Texts::languageChanged, this, &MessageTray::applyTexts);
    m_icon.setContextMenu(&m_menu);
    connect(m_message, &QAction::triggered, &m_messages, &MessageWindow::MnuMessage);
    connect(m_greetingChoice, &QAction::triggered, &m_messages, &MessageWindow::MnuSelectAccueil);
    connect(m_greetingRecord, &QAction::triggered, &m_messages, &MessageWindow::MnuEnrAccueil);
    connect(m_settingsDialogs, &QAction::triggered, &m_messages, &MessageWindow::MnuConfiguration);
    // The right button needs no case here, as the context menu set above covers it. Other kinds of
    // activation, such as a single click, do nothing.
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick)
            m_messages.MnuMessage();
    });
    // Construction leaves the icon hidden; it first appears when one of these signals runs
    // display() and the logic wants it visible.
    connect(&m_messages, &MessageWindow::iconChanged, this, &MessageTray::display);
    connect(&m_messages, &MessageWindow::menuChanged, this, &MessageTray::display);
}

// The menu's captions: at load, and again at a language switch.
void MessageTray::applyTexts()
{
    m_message->setText(m_texts.ReadString(textids::kVoiceMessages));
    m_greeting->setTitle(m_texts.ReadString(textids::kGreeting));
    m_greetingChoice->setText(m_texts.ReadString(textids::kChooseActiveGreeting));
    m_greetingRecord->setText(m_texts.ReadString(textids::kPlayAndRecordGreetings));
    m_settingsDialogs->setText(m_texts.ReadString(textids::kMailboxSettings));
}

// Repeated calls are harmless, as the flag stops them. The host counts only when no picture
// exists: a later call with another window goes on using the picture beside the first one. If the
// first host has taken the picture with it, the pointer is null and a new one is made.
void MessageTray::fallBackTo(QWidget& host)
{
    if (m_fallsBack)
        return;
    m_fallsBack = true;
    // The icon waits hidden for the next notification area.
    m_icon.hide();
    if (m_fallback)
        display();
    else
        placeFallback(host);
}

void MessageTray::returnToTray()
{
    if (!m_fallsBack)
        return;
    // The flag is cleared before display(), which would otherwise serve the picture again and
    // leave the icon hidden.
    m_fallsBack = false;
    if (m_fallback)
        m_fallback->hide();
    display();
}

void MessageTray::placeFallback(QWidget& host)
{
    // A small window of its own, as the bar leaves no spot of its background free: on the bar
    // it would cover an icon, whose clicks it would then take.
    m_fallback = new QLabel(&host, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                       | Qt::WindowDoesNotAcceptFocus);
    m_fallback->setObjectName(QStringLiteral("NidMessage"));
    foundation::showWithoutFocus(*m_fallback);
    // The fixed size has to be set before display(), since the placing beside the host uses the
    // picture's width.
    m_fallback->setFixedSize(16, 16);
    m_fallback->setScaledContents(true);
    // One filter serves two watched objects: the picture for its clicks, the host for its moves
    // and its showing and hiding.
    m_fallback->installEventFilter(this);
    host.installEventFilter(this);
    display();
}

void MessageTray::display()
{
    m_message->setVisible(m_messages.MnuMessageVisible());
    const QIcon picture = image(m_messages.iconActive());
    if (m_fallsBack) {
        // The host owns the picture and may have destroyed it, in which case there is nothing to
        // update.
        if (!m_fallback)
            return;
        m_fallback->setPixmap(picture.pixmap(16, 16));
        m_fallback->setToolTip(m_messages.toolTipText());
        placeBesideHost();
        // As a window of its own the picture would stay on screen when the host is hidden, so it
        // is shown only while the host is visible too.
        m_fallback->setVisible(m_messages.iconVisible() && m_fallback->parentWidget()->isVisible());
        m_fallback->raise();
        return;
    }
    // The image is set before the icon is made visible, as Qt complains about a tray icon shown
    // without one.
    m_icon.setIcon(picture);
    m_icon.setToolTip(m_messages.toolTipText());
    m_icon.setVisible(m_messages.iconVisible());
}

// Against the bar's right edge, level with its top; against its left edge where the screen
// ends at the bar's right, as when the bar is docked there.
void MessageTray::placeBesideHost()
{
    constexpr int kGap = 2;
    const QWidget* host = m_fallback->parentWidget();
    const QRect bar = host->geometry();
    // QRect::right() is the last pixel inside, hence the + 1. A bar at x 100 with width 300 has
    // right() 399, so the picture starts at 402 after a gap of two pixels.
    int left = bar.right() + 1 + kGap;
    // On a screen 1920 wide, a bar from 1620 to its edge would put the picture at 1922, ending at
    // 1938. That is past 1920, so it goes to 1620 - 2 - 16 = 1602 on the other side.
    if (const QScreen* screen = host->screen(); screen && left + m_fallback->width() > screen->geometry().right() + 1)
        left = bar.left() - kGap - m_fallback->width();
    m_fallback->move(left, bar.top() + kGap);
}

bool MessageTray::eventFilter(QObject* watched, QEvent* event)
{
    // Only the bar's moves, resizes, showing and hiding, and the picture's clicks matter.
    // Other events also come while the bar and its picture are being destroyed, when the
    // picture is no longer a label.
    const QEvent::Type type = event->type();
    const bool hostChange =
        type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide;
    if (!hostChange && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    // The picture's own moves and shows also pass through this filter. Testing for the host keeps
    // them from calling display(), which causes them, over and over.
    if (m_fallback && watched == m_fallback->parentWidget() && hostChange)
        display();
    // Events of the host go on to it untouched; from here on only the picture is meant.
    if (watched != m_fallback)
        return QObject::eventFilter(watched, event);
    // As on the tray icon: a double click is the Message entry, the right button the menu.
    if (event->type() == QEvent::MouseButtonDblClick) {
        m_messages.MnuMessage();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // popup() returns at once, so the filter does not wait while the menu is open.
        m_menu.popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    // A press on the picture ends here; its remaining events, such as a left release, go on to the
    // label.
    return event->type() == QEvent::MouseButtonPress;
}

AvertirMsgWindow::AvertirMsgWindow(MessageWindow& messages, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_messages(messages),
      m_texts(texts)
{
    setObjectName(QStringLiteral("AvertirMsgFrm"));
    setWindowTitle(texts.ReadString(textids::kNewMessages));
    foundation::showWithoutFocus(*this);
    // A fixed size keeps a longer message from stretching the window.
    setFixedSize(320, 128);
    connect(&m_messages, &MessageWindow::noticeChanged, this, &AvertirMsgWindow::display);
}

void AvertirMsgWindow::build()
{
    const foundation::Texts& texts = m_texts;
    m_title = new QLabel(texts.ReadString(textids::kNewMessages), this);
    m_message = new QLabel(this);
    m_checked = new QCheckBox(texts.ReadString(textids::kDoNotWarnAgain), this);
    m_read = new QPushButton(texts.ReadString(textids::kRead), this);
    m_ok = new QPushButton(texts.ReadString(textids::kOK), this);
    m_close = new QPushButton(QStringLiteral("\u2715"), this);
    m_title->setObjectName(QStringLiteral("lab_form"));
    m_title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The window has no frame, so the title label is its handle for moving; eventFilter() catches
    // the press.
    m_title->installEventFilter(this);
    m_message->setObjectName(QStringLiteral("LabMessage"));
    // Plain text shows the message as it stands, even if it holds characters that look like
    // markup.
    m_message->setTextFormat(Qt::PlainText);
    m_checked->setObjectName(QStringLiteral("CheckAvertir"));
    m_read->setObjectName(QStringLiteral("CdeLireMessage"));
    m_read->setToolTip(texts.ReadString(textids::kRead));
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setFlat(true);
    m_close->setStyleSheet(QStringLiteral("color: white;"));
    m_close->setFixedSize(20, 18);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_title, 1);
    topRow->addWidget(m_close);
    auto* bottomEdge = new QHBoxLayout;
    bottomEdge->addStretch();
    bottomEdge->addWidget(m_read);
    bottomEdge->addWidget(m_ok);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 4, 8, 6);
    l->setSpacing(4);
    l->addLayout(topRow);
    l->addWidget(m_message, 1);
    l->addWidget(m_checked);
    l->addLayout(bottomEdge);
    connect(m_checked, &QCheckBox::toggled, &m_messages, &MessageWindow::setCheckAvertir);
    connect(m_read, &QPushButton::clicked, &m_messages, &MessageWindow::noticeReadMessages);
    connect(m_ok, &QPushButton::clicked, &m_messages, &MessageWindow::noticeOk);
    connect(m_close, &QPushButton::clicked, &m_messages, &MessageWindow::noticeClose);
    // Comes last, as it needs the message label and the box. Changes signalled before the first
    // build were not filled in, so the state is fetched here.
    fill();
}

void AvertirMsgWindow::fill()
{
    const MessageWindow::Notice& a = m_messages.notice();
    m_message->setText(a.LabMessage);
    // Checking the box from code would emit toggled and send the value back to setCheckAvertir().
    // The blocker holds that off until the method returns, so only the user's clicks reach the
    // logic.
    const QSignalBlocker blocker(m_checked);
    m_checked->setChecked(a.CheckAvertir);
}

void AvertirMsgWindow::display()
{
    const MessageWindow::Notice& a = m_messages.notice();
    // A notice never shown is filled when it first comes up.
    if (isBuilt())
        fill();
    else if (!(a.isLoaded && a.visible))
        return;
    // A notice counts as open only when it is both loaded and visible. While it is, each change
    // raises it again.
    if (a.isLoaded && a.visible) {
        show();
        raise();
    } else {
        hide();
    }
}

// The background picture: the title band in red, the body in pale cream.
void AvertirMsgWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0xff, 0xf8, 0xe6));
    // The band must cover the title row, whose text is white: the row starts 4 pixels down and the
    // close button is 18 high, so it reaches to 22 of the 24.
    g.fillRect(QRect(0, 0, width(), 24), QColor(0xc0, 0x10, 0x10));
    g.setPen(QPen(QColor(0xc0, 0x10, 0x10), 2));
    // A pen two pixels wide spreads one pixel to each side of its line. Drawn one pixel in, the
    // frame lies wholly inside the window: at 320 wide the left line covers 0 to 2 and the right
    // one 318 to 320.
    g.drawRect(rect().adjusted(1, 1, -1, -1));
}

// A press on the title line moves the window with the mouse.
bool AvertirMsgWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        // The press is used up here, so the label does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::voicemail
