#include "calls/windows/frmcall.h"

#include "calls/incomingcall.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QMouseEvent>
#include <QToolButton>

namespace dalvora::calls {

namespace {

// Design widths of the strip's end and middle pieces, in twips.
constexpr std::array<int, 5> kSkinWidths{120, 0, 90, 0, 150};
// The first place's margin from the screen's left edge and its top above the screen's bottom.
constexpr int kCornerMargin = 500;
constexpr int kFirstPlaceHeight = 2000;

// The strip is drawn at the reference dpi, whatever the screen's.
int px(int twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

QRect px(const QRect& twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

} // namespace

FrmCall::FrmCall(IncomingCallPopup& popup, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_popup(popup), m_tips{texts.ReadString(textids::kAnswer), texts.ReadString(textids::kRedirectToNumber),
                             texts.ReadString(textids::kSendToVoiceMail), texts.ReadString(textids::kSendToSecretary)}
{
    setObjectName(QStringLiteral("FrmCall"));
    // Only the strip is seen: the background is transparent, as the red colour key was.
    setAttribute(Qt::WA_TranslucentBackground);
    foundation::showWithoutFocus(*this);
    // A first pop-up opens at the bottom-left corner: the status bar holds the top-left one,
    // the communication window and the dial pad the bottom-right one.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        m_popup.setDefaultPlace(QPoint(platform::pixelsToTwips(s.left(), platform::kDpiReference) + kCornerMargin,
                                         platform::pixelsToTwips(s.bottom() + 1, platform::kDpiReference)
                                             - kFirstPlaceHeight));
    }
    connect(&m_popup, &IncomingCallPopup::changed, this, &FrmCall::layOut);
    connect(&m_popup, &IncomingCallPopup::unloaded, this, &QWidget::hide);
}

void FrmCall::build()
{
    m_labelTel = new QLabel(this);
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        m_pieces[i] = new QLabel(this);
        m_pieces[i]->setObjectName(QStringLiteral("AffCall_%1").arg(i + 1));
        m_pieces[i]->setAutoFillBackground(true);
        m_pieces[i]->setStyleSheet(QStringLiteral("background-color: #3a5a8c;"));
        m_pieces[i]->installEventFilter(this);
    }
    m_labelTel->setObjectName(QStringLiteral("LabelTel"));
    m_labelTel->setTextFormat(Qt::PlainText);
    m_labelTel->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
    m_labelTel->installEventFilter(this);

    const char* const names[] = {"Cde_Repondre", "Cde_rediriger", "Cde_Messagerie", "Cde_Secretaire"};
    const char16_t* const glyphs[] = {u"\u260E", u"\u21AA", u"\u2709", u"\u263A"};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setObjectName(QString::fromLatin1(names[i]));
        m_buttons[i]->setToolTip(m_tips[i]);
        m_buttons[i]->setText(QString::fromUtf16(glyphs[i]));
        m_buttons[i]->setCursor(Qt::PointingHandCursor);
        m_buttons[i]->raise();
    }
    m_labelTel->raise();

    connect(m_buttons[PopupLayout::Answer], &QToolButton::clicked, &m_popup, &IncomingCallPopup::Cde_Repondre_Click);
    connect(m_buttons[PopupLayout::Redirect], &QToolButton::clicked, &m_popup, &IncomingCallPopup::Cde_rediriger_Click);
    connect(m_buttons[PopupLayout::VoiceMail], &QToolButton::clicked, &m_popup, &IncomingCallPopup::Cde_Messagerie_Click);
    connect(m_buttons[PopupLayout::Secretary], &QToolButton::clicked, &m_popup, &IncomingCallPopup::Cde_Secretaire_Click);
}

void FrmCall::layOut()
{
    ensureBuilt();
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(m_popup.fontSize());
    m_labelTel->setFont(font);
    m_labelTel->setText(m_popup.LabelTel());
    m_labelTel->adjustSize();

    const QSize label = platform::pixelsToTwips(m_labelTel->size(), platform::kDpiReference);
    const std::array<bool, 4> shown = m_popup.visibleFlags();
    const PopupLayout layout = layOutPopup(label, kSkinWidths, shown);
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        m_pieces[i]->setGeometry(px(layout.pieces[i]));
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setGeometry(px(layout.buttonList[i]));
        m_buttons[i]->setVisible(shown[i]);
    }
    m_labelTel->move(px(layout.labelTel.x()), 0);

    m_placing = true;
    setFixedSize(px(layout.width), px(layout.height));
    move(px(m_popup.left()), px(m_popup.top()));
    m_placing = false;
    show();
    raise();
}

bool FrmCall::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_labelTel) {
        m_popup.LabelTel_DblClick(static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton);
        return true;
    }
    // Only the mouse events below read it: the others are of other classes.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // The move waits for the pointer to travel: a window manager's move loop would take
        // the second press of a double-click.
        m_pressPos = mouse->globalPosition().toPoint();
        return true;
    }
    if (event->type() == QEvent::MouseMove && m_pressPos && (mouse->buttons() & Qt::LeftButton)
        && (mouse->globalPosition().toPoint() - *m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressPos.reset();
        foundation::startWindowMove(*this);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        m_pressPos.reset();
    return QWidget::eventFilter(watched, event);
}

void FrmCall::moveEvent(QMoveEvent* event)
{
    if (!m_placing) {
        const QPoint twips = platform::pixelsToTwips(QPoint(x(), y()), platform::kDpiReference);
        m_popup.setPosition(twips.x(), twips.y());
    }
    QWidget::moveEvent(event);
}

} // namespace dalvora::calls
