/*
 * Runs one conversation window: received runs are written at the end of a read-only box, and typed
 * text leaves through sendRequested. The sizes are in twips and become pixels for the screen's
 * resolution. Nothing here decides whether a text was accepted: send() empties the box first and
 * the receiver of the signal may fill it again or close the window. A close saves the position,
 * then reports the slot through closing.
 */
#include "supervision/windows/chatwindow.h"

#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"
#include "supervision/chatsettings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace dalvora::supervision {

namespace {
// The design size, in twips.
constexpr int kDesignWidth = 5200;
constexpr int kDesignHeight = 6600;
constexpr int kTitleHeight = 300;
constexpr int kTypingHeight = 1200;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = 330;

} // namespace

ChatWindow::Design ChatWindow::agentDesign()
{
    return {.name = "FormChatVYL", .section = chat::kSectionChatVyl, .comments = chat::kCommentsVyl, .closePicture = true};
}

ChatWindow::Design ChatWindow::supervisorDesign()
{
    return {.name = "FormChatSUP", .section = chat::kSectionChatSup, .comments = chat::kCommentsSup, .closePicture = false};
}

ChatWindow::ChatWindow(const Design& design, int slot, const foundation::Settings& settings,
                       const foundation::Texts& texts, QWidget* parent)
    : ChatFrame(design.name, parent), m_design(design), m_tag(slot), m_settings(settings),
      m_minimise(new QToolButton(this)), m_from(new QTextEdit(this)), m_comments(new QLabel(this)),
      m_to(new QTextEdit(this)), m_send(new QPushButton(this)), m_quit(new QPushButton(this))
{

    m_minimise->setObjectName(QStringLiteral("Cde_reduire"));
    m_minimise->setText(QStringLiteral("_"));
    m_minimise->setAutoRaise(true);
    connect(m_minimise, &QToolButton::clicked, this, &QWidget::showMinimized);
    if (design.closePicture) {
        m_closeImage = new QToolButton(this);
        m_closeImage->setObjectName(QStringLiteral("Img_Close"));
        m_closeImage->setText(QStringLiteral("x"));
        m_closeImage->setAutoRaise(true);
        connect(m_closeImage, &QToolButton::clicked, this, &QWidget::close);
    }

    m_from->setObjectName(design.closePicture ? QStringLiteral("ChatFromVYL") : QStringLiteral("ChatFromSup"));
    m_from->setReadOnly(true);
    m_from->setAcceptRichText(false);
    m_to->setObjectName(design.closePicture ? QStringLiteral("ChatToVYL") : QStringLiteral("ChatToSup"));
    m_to->setAcceptRichText(false);
    // The filter sees Enter before the text box does, so it can send instead of breaking the line.
    m_to->installEventFilter(this);
    m_comments->setObjectName(QStringLiteral("LabComments"));
    m_comments->setText(design.comments);

    m_send->setObjectName(QStringLiteral("Cde_send"));
    m_send->setText(texts.ReadString(chat::texts::kSendText));
    m_quit->setObjectName(QStringLiteral("Cde_Quit"));
    m_quit->setText(texts.ReadString(chat::texts::kCloseText));
    connect(m_send, &QPushButton::clicked, this, &ChatWindow::send);
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);

    resize(px(kDesignWidth), px(kDesignHeight));
    // Must follow the resize, as it records the width the window has at this moment. From then on
    // only the height can change.
    keepWidth();
    setMinimumHeight(px(kTitleHeight + 2500 + 1200));
    const double dpi = logicalDpiY();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? platform::pixelsToTwips(screen->availableGeometry().width(), dpi) : 0;
    // loadedPosition works in twips, so both widths are converted before the call and the answer
    // is converted back after it. Without a screen the width passed is 0.
    const QPoint at = chat::loadedPosition(m_settings, design.section, screenWidth, platform::pixelsToTwips(width(), dpi));
    move(platform::twipsToPixels(at, dpi));
}

void ChatWindow::setTitle(const QString& title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void ChatWindow::showOnTop()
{
    foundation::showWithoutFocus(*this);
    show();
    raise();
    // Makes the typing box the window's focus widget; keys reach it once the window itself is
    // active.
    m_to->setFocus();
}

// With an empty box and the description "Line down", the result is "Line down", a line break, a
// blank, then "Question : " with the word underlined. An empty description leaves just the last
// part.
void ChatWindow::prefixQuestion(const QString& description)
{
    QTextCursor c(m_to->document());
    c.setPosition(0);
    QTextCharFormat plain;
    if (!description.isEmpty())
        c.insertText(description + QStringLiteral("\n "), plain);
    c.movePosition(QTextCursor::End);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    c.insertText(QStringLiteral("Question"), underlined);
    c.movePosition(QTextCursor::End);
    // Inserted in the plain format because typing takes the format of the character before the
    // caret; otherwise the agent's own text would be underlined.
    c.insertText(QStringLiteral(" : "), plain);
    m_to->setTextCursor(c);
}

void ChatWindow::append(const ChatRun& run)
{
    QTextCursor c(m_from->document());
    c.movePosition(QTextCursor::End);
    m_runFormat.setForeground(QColor(QRgb(run.rgb)));
    // A run that gives no weight or slant keeps the one already in m_runFormat, so text after a
    // bold run stays bold until a run says otherwise. The colour is set by each run.
    if (run.a)
        m_runFormat.setFontWeight(*run.a ? QFont::Bold : QFont::Normal);
    if (run.b)
        m_runFormat.setFontItalic(*run.b);
    m_runFormat.setFontFamilies({QStringLiteral("Arial")});
    // Block margins belong to the whole paragraph: a run that continues the last paragraph indents
    // all of it anew, and line breaks inside the run start paragraphs with the same margins.
    QTextBlockFormat indents = c.blockFormat();
    indents.setLeftMargin(px(run.indent));
    indents.setRightMargin(px(run.indent));
    c.setBlockFormat(indents);
    QString text = run.text;
    // The pair is replaced before the lone carriage return; the other way round, one CRLF would
    // become two line breaks.
    text.replace(chat::kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Plain text: a received "<b>" shows as it was typed.
    c.insertText(text, m_runFormat);
    // The view's own cursor has to move to the end too, since ensureCursorVisible scrolls to that
    // one and not to the local copy.
    m_from->setTextCursor(c);
    m_from->ensureCursorVisible();
}

// A disabled box gets no key events, so Enter is stopped along with the button. The conversation
// stays readable and the close buttons still work.
void ChatWindow::lock()
{
    m_to->setEnabled(false);
    m_send->setEnabled(false);
}

void ChatWindow::restore()
{
    if (isMinimized())
        showNormal();
    show();
}

void ChatWindow::send()
{
    // The text is copied and the box emptied before the signal, because a directly connected
    // receiver may put the text back; clearing afterwards would wipe it. An empty text is sent out
    // as well. If the receiver closes the window, the deletion waits for the event loop, so the
    // setFocus below still has its box.
    const QString text = m_to->toPlainText();
    m_to->clear();
    Q_EMIT sendRequested(text);
    m_to->setFocus();
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_to && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The keypad's Enter carries a keypad modifier, which is not tested here, so it sends
            // just as Return does.
            if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                m_to->textCursor().insertText(QStringLiteral("\n"));
            else
                send();
            return true;
        }
    }
    return ChatFrame::eventFilter(watched, event);
}

void ChatWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // When the width was put back, the resize event that follows lays the window out at the kept
    // width.
    if (restoreWidth())
        return;
    const int w = width();
    const int margin = px(100);
    // Room at the right of the title for one picture or two, each 350 twips wide. With the close
    // picture, minimise starts at w - 700 and close at w - 350.
    const int pictures = px(m_closeImage ? 700 : 400);
    m_title->setGeometry(0, 0, w - pictures, px(kTitleHeight));
    m_minimise->setGeometry(w - pictures, 0, px(350), px(kTitleHeight));
    if (m_closeImage)
        m_closeImage->setGeometry(w - px(350), 0, px(350), px(kTitleHeight));
    const int fromTop = px(350);
    // All spare height goes to the conversation box. At the design height of 6600 twips it gets
    // 4100 and ends at 4450; the comment line starts at 4550, the typing box at 4800 and the
    // buttons at 6120, which leaves 150 below them.
    const int fromHeight = std::max(px(600), height() - px(2500));
    m_from->setGeometry(margin, fromTop, w - 2 * margin, fromHeight);
    const int commentsTop = fromTop + fromHeight + px(100);
    m_comments->setGeometry(margin, commentsTop, w - 2 * margin, px(240));
    const int toTop = commentsTop + px(250);
    m_to->setGeometry(margin, toTop, w - 2 * margin, px(kTypingHeight));
    const int buttonsTop = toTop + px(kTypingHeight) + px(100) + px(20);
    m_quit->setGeometry(margin, buttonsTop, px(kButtonWidth), px(kButtonHeight));
    m_send->setGeometry(w - margin - px(kButtonWidth), buttonsTop, px(kButtonWidth), px(kButtonHeight));
}

void ChatWindow::closeEvent(QCloseEvent* event)
{
    const double dpi = logicalDpiY();
    // Saved in twips, the unit the constructor reads back, so the place holds when the resolution
    // changes.
    chat::savePosition(m_settings, m_design.section, platform::pixelsToTwips(pos(), dpi));
    Q_EMIT closing(m_tag);
    QWidget::closeEvent(event);
}

} // namespace dalvora::supervision
