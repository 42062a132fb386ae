/*
 * Draws two frameless cards for calling customers back, one for lost calls and one for web calls,
 * on a base that gives them their bar, dragging and refused close. Positions are fixed and given
 * in twips, converted for the screen's resolution. The logic's changed signal refills a built
 * card, while separate requests show and hide it, so a refresh alone does not make a card appear.
 * Clicks and edits go straight to the logic. Each build() calls buildFrame() first and fill()
 * last, since fill() uses the title and the other widgets.
 */
#include "features/windows/formficherappel.h"

#include "features/lostcallcard.h"
#include "features/webcallcard.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QWindow>

namespace dalvora::features {

namespace {

// These are twips, 1440 to the inch. At 96 dpi one pixel is 15 twips, so the card is 481 pixels
// wide, a button 32 pixels square, and the value column starts at 100.
constexpr int kCallBackWidth = 7215;
constexpr int kButton = 480;
constexpr int kColumn = 1500;

// A widget may have no screen; the reference resolution then keeps the conversion working.
double dpiOf(const QWidget* w)
{
    const QScreen* s = w->screen();
    return s ? s->logicalDotsPerInch() : platform::kDpiReference;
}

// Takes twips relative to the parent widget and sets pixels for the screen the widget is on.
void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(platform::twipsToPixels(QRect(left, top, width, height), dpiOf(w)));
}

// The labels share one height, 270 twips or 18 pixels at 96 dpi. Plain text keeps names and
// comments from the logic from being read as markup.
QLabel* makeLabel(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setTextFormat(Qt::PlainText);
    place(l, left, top, width, 270);
    return l;
}

// The symbol is a text character, not an icon, so the tooltip carries the meaning. The lost-call
// card passes empty tips and sets them in fill().
QToolButton* button(QWidget* parent, const char* name, const QString& symbol, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(symbol);
    b->setToolTip(tip);
    return b;
}

// Used for the widgets inside a card, not for the card itself. Showing one while its card is
// hidden takes effect when the card appears.
void showCard(QWidget* w, bool visible)
{
    if (visible)
        w->show();
    else
        w->hide();
}

} // namespace

CallCardWidget::CallCardWidget(const QString& name, bool dragBackground, QWidget* parent)
    : BuiltWhenShown(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_dragBackground(dragBackground)
{
    setObjectName(name);
    foundation::showWithoutFocus(*this);
    setAutoFillBackground(true);
    QPalette p = palette();
    // The white background is more than looks: FormFicheRappelCallLost::transparency() cuts out
    // exactly this colour. A different background here would stay opaque there.
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// The bar is created before the title, and siblings created later lie on top, so the title and the
// widgets added afterwards are drawn over the bar. Neither gets a position here; each card places
// them itself.
void CallCardWidget::buildFrame()
{
    m_bar = new QLabel(this);
    m_bar->setObjectName(QStringLiteral("img_Barre"));
    // A label paints no background of its own, so without this the bar's colour would not show.
    // The title leaves it off and lets the bar through behind its white text.
    m_bar->setAutoFillBackground(true);
    QPalette bar = m_bar->palette();
    bar.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x8c));
    m_bar->setPalette(bar);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lab_form"));
    m_title->setTextFormat(Qt::PlainText);
    QPalette title = m_title->palette();
    title.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(title);
    // The filters let the bar and the title drag the card even where its background does not.
    m_bar->installEventFilter(this);
    m_title->installEventFilter(this);
}

// The window system carries out the move. Without a native window there is nothing to move and the
// call does nothing.
void CallCardWidget::beginDrag()
{
    if (windowHandle())
        windowHandle()->startSystemMove();
}

bool CallCardWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_bar || watched == m_title) && event->type() == QEvent::MouseButtonPress) {
        beginDrag();
        // The press is consumed here; passed on, it could reach mousePressEvent() and start a
        // second move.
        return true;
    }
    return BuiltWhenShown::eventFilter(watched, event);
}

void CallCardWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_dragBackground)
        beginDrag();
    BuiltWhenShown::mousePressEvent(event);
}

void CallCardWidget::closeEvent(QCloseEvent* event)
{
    // The card closes through its buttons or the server; the system's close is refused.
    event->ignore();
    // A refused close also brings a minimised or maximised card back to its normal state.
    setWindowState(Qt::WindowNoState);
}

// Showing and hiding hang on their own signals, apart from changed. The closing refreshEntry()
// sets the size from the logic before the card is first shown.
FormFicheRappelCallLost::FormFicheRappelCallLost(LostCallCard& logic, QWidget* parent)
    : CallCardWidget(QStringLiteral("FormFicheRappelCallLost"), true, parent), m_logic(logic)
{
    connect(&m_logic, &LostCallCard::changed, this, &FormFicheRappelCallLost::refreshEntry);
    connect(&m_logic, &LostCallCard::showRequested, this, [this] {
        // A card made see-through earlier must come back whole.
        clearMask();
        show();
        raise();
    });
    connect(&m_logic, &LostCallCard::closeRequested, this, [this] {
        // The menu exists once the card is built, but a close request can come before that.
        if (isBuilt())
            m_menu->hide();
        clearMask();
        hide();
    });
    connect(&m_logic, &LostCallCard::menuRequested, this, [this] {
        // Both the menu and the button it is placed against come from build().
        ensureBuilt();
        // right() is the last pixel inside the button, so adding 1 opens the menu just beside it.
        // At 96 dpi the button starts at 380 and is 32 wide: right() is 411 and the menu opens at
        // 412.
        m_menu->popup(mapToGlobal(QPoint(m_reschedule->geometry().right() + 1, m_reschedule->y())));
    });
    refreshEntry();
}

void FormFicheRappelCallLost::build()
{
    buildFrame();
    m_whenBox = makeLabel(this, "lab_quand", 120, 450, 1300);
    m_dateCall = makeLabel(this, "DateCall", kColumn, 450, 5500);
    // Lets eventFilter() see the double click on the date that calls transparency().
    m_dateCall->installEventFilter(this);
    m_whoBox = makeLabel(this, "Lab_Qui", 120, 780, 1300);
    m_numTel = new QLineEdit(this);
    m_numTel->setObjectName(QStringLiteral("NumTelCallLostTxt"));
    place(m_numTel, kColumn, 750, 2400, 330);
    m_name = makeLabel(this, "NameLab", 4050, 780, 3000);
    m_group = makeLabel(this, "Lab_Groupe", 120, 1140, 1300);
    m_acd = makeLabel(this, "AcdCallLostTxt", kColumn, 1140, 5500);
    m_action = makeLabel(this, "Lab_Action", 120, 1470, 1300);
    m_presentation = makeLabel(this, "Lab_Présentation", kColumn, 1470, 5500);
    m_labComment = makeLabel(this, "LabCommentaire", 120, 2040, kColumn - 120);
    m_comment = new QTextEdit(this);
    m_comment->setObjectName(QStringLiteral("Edit_Comments"));
    m_comment->setReadOnly(true);
    m_comment->setAcceptRichText(false);
    place(m_comment, kColumn, 2040, 5500, 1500);
    m_copy = button(this, "CdeCopy", QStringLiteral("\u2750"), QString());
    m_cancel = button(this, "CdeAnnuler", QStringLiteral("\u2716"), QString());
    m_ok = button(this, "CdeOk", QStringLiteral("\u260E"), QString());
    m_reschedule = button(this, "CdeRelance", QStringLiteral("\u21BB"), QString());
    m_rescheduleOk = button(this, "CdeRelanceOk", QStringLiteral("\u2714"), QString());
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DateNewCallLostTxt"));
    m_date->setCalendarPopup(true);
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("TimeNewCallLostTxt"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    m_menu = new QMenu(QStringLiteral("Relance"), this);
    m_menu->setObjectName(QStringLiteral("Mnu_relance"));
    for (const CallBackDelay r : {CallBackDelay::Mn15, CallBackDelay::Mn30, CallBackDelay::Mn45, CallBackDelay::H1, CallBackDelay::H2, CallBackDelay::H3,
                            CallBackDelay::H4, CallBackDelay::TomorrowMorning, CallBackDelay::Other}) {
        // The separators split the menu into minutes, hours and the last two choices.
        if (r == CallBackDelay::H1 || r == CallBackDelay::TomorrowMorning)
            m_menu->addSeparator();
        // The delay is captured by value, because the loop variable is gone when the user picks an
        // entry.
        m_menu->addAction(callBackDelayLabel(r), &m_logic, [this, r] { m_logic.chooseCallBackDelay(r); });
    }

    connect(m_ok, &QToolButton::clicked, &m_logic, &LostCallCard::CdeOk_Click);
    connect(m_cancel, &QToolButton::clicked, &m_logic, &LostCallCard::CdeAnnuler_Click);
    connect(m_reschedule, &QToolButton::clicked, &m_logic, &LostCallCard::CdeRelance_Click);
    connect(m_rescheduleOk, &QToolButton::clicked, &m_logic, &LostCallCard::CdeRelanceOk_Click);
    connect(m_copy, &QToolButton::clicked, &m_logic, &LostCallCard::CdeCopy_Click);
    connect(m_numTel, &QLineEdit::textEdited, &m_logic, &LostCallCard::setNumTelCallLostTxt);
    // dateChanged and timeChanged fire for changes made by code as well as by the user, which is
    // why fill() blocks them while it loads the pickers.
    connect(m_date, &QDateEdit::dateChanged, &m_logic, &LostCallCard::setDateNewCallLost);
    connect(m_time, &QTimeEdit::timeChanged, &m_logic, &LostCallCard::setTimeNewCallLost);
    fill();
}

// The height comes from the logic and can change with its state. It is applied even before the
// card is built, so that the first show has the right size.
void FormFicheRappelCallLost::refreshEntry()
{
    resize(platform::twipsToPixels(QSize(kCallBackWidth, m_logic.frameHeight()), dpiOf(this)));
    // Unbuilt, the card fills itself from the logic when built.
    if (isBuilt())
        fill();
}

// Copies texts, positions and visibility from the logic, so the widgets keep no state of their own
// to be merged. It needs every widget from build().
void FormFicheRappelCallLost::fill()
{
    const LostCallCard::CardTexts& t = m_logic.texts();
    place(m_bar, 0, 0, kCallBackWidth, 360);
    place(m_title, 120, 45, 6000, 270);
    m_title->setText(t.title);
    m_ok->setToolTip(t.ok);
    m_reschedule->setToolTip(t.reschedule);
    m_rescheduleOk->setToolTip(t.rescheduleOk);
    m_cancel->setToolTip(t.cancel);
    m_copy->setToolTip(t.copy);
    m_whenBox->setText(t.when);
    m_whoBox->setText(t.who);
    m_group->setText(t.group);
    m_action->setText(t.action);
    m_labComment->setText(t.comment);
    m_dateCall->setText(m_logic.DateCall());
    // Rewriting the number would move the cursor, so it is set when it differs and not while it
    // matches what the user has just typed.
    if (m_numTel->text() != m_logic.NumTelCallLostTxt())
        m_numTel->setText(m_logic.NumTelCallLostTxt());
    m_name->setText(m_logic.NameLab());
    // The label has a fixed width, so the tooltip gives the name in full when it does not fit.
    m_name->setToolTip(m_logic.NameLab());
    showCard(m_name, m_logic.nameVisible());
    m_acd->setText(m_logic.AcdCallLostTxt());
    if (m_comment->toPlainText() != m_logic.Edit_Comments())
        m_comment->setPlainText(m_logic.Edit_Comments());
    showCard(m_comment, m_logic.commentVisible());
    showCard(m_labComment, m_logic.commentVisible());
    m_presentation->setText(m_logic.Lab_Presentation());
    showCard(m_presentation, m_logic.presentationVisible());
    // The row of buttons and the pickers move vertically with the logic's layout; their horizontal
    // places are fixed.
    const int top = m_logic.buttonsTop();
    place(m_copy, 4500, top, kButton, kButton);
    place(m_ok, 5100, top, kButton, kButton);
    place(m_reschedule, 5700, top, kButton, kButton);
    // Shares its place with the reschedule button, and visibility decides which one is seen. If
    // both were visible, this one would cover the other, being created later.
    place(m_rescheduleOk, 5700, top, kButton, kButton);
    place(m_cancel, 6300, top, kButton, kButton);
    place(m_date, 120, m_logic.topPickers(), 1800, 360);
    place(m_time, 2000, m_logic.topPickers(), 1500, 360);
    showCard(m_ok, m_logic.okVisible());
    showCard(m_cancel, m_logic.cancelVisible());
    showCard(m_reschedule, m_logic.rescheduleVisible());
    showCard(m_rescheduleOk, m_logic.dateEntry());
    showCard(m_date, m_logic.dateEntry());
    showCard(m_time, m_logic.dateEntry());
    if (m_logic.dateEntry()) {
        // Without the blockers, loading the pickers would send the values back to the logic as if
        // the user had entered them, the date before the time had been updated.
        const QSignalBlocker bd(m_date);
        const QSignalBlocker bt(m_time);
        m_date->setDate(m_logic.DateNewCallLost());
        m_time->setTime(m_logic.TimeNewCallLost());
    }
}

// Takes the double click on the date for itself and leaves the rest to the base class, which needs
// the presses on the bar and title for dragging.
bool FormFicheRappelCallLost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dateCall && event->type() == QEvent::MouseButtonDblClick) {
        transparency();
        return true;
    }
    return CallCardWidget::eventFilter(watched, event);
}

void FormFicheRappelCallLost::transparency()
{
    // The colour key: the white parts of the card let the desktop through until it closes.
    const QImage image = grab().toImage();
    // The match is exact, so pixels slightly off white, such as smoothed text edges, stay visible.
    // The mask is a snapshot: text that changes later is still cut to the old shape until
    // clearMask().
    setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor)));
}

// The size is fixed, so it is set once here, and the captions are copied for the later build().
// Passing false for the background means that this card is dragged by its bar and title.
FormFicheWebCALL::FormFicheWebCALL(WebCallCard& logic, const foundation::Texts& texts, QWidget* parent)
    : CallCardWidget(QStringLiteral("FormFicheWebCALL"), false, parent), m_logic(logic),
      m_numberText(texts.ReadString(textids::kCallBackNumber)), m_requestedText(texts.ReadString(textids::kRequestedOn)),
      m_copyTip(texts.ReadString(textids::kCustomerCard)), m_callBackTip(texts.ReadString(textids::kCallBack)),
      m_quitTip(texts.ReadString(textids::kQuit))
{
    resize(platform::twipsToPixels(QSize(WebCallCard::kWidth, WebCallCard::kHeight), dpiOf(this)));
    connect(&m_logic, &WebCallCard::changed, this, &FormFicheWebCALL::refreshEntry);
    connect(&m_logic, &WebCallCard::showRequested, this, [this] {
        show();
        raise();
    });
    // There is no menu or mask to undo on this card, so hiding it is enough.
    connect(&m_logic, &WebCallCard::closeRequested, this, &QWidget::hide);
}

void FormFicheWebCALL::build()
{
    buildFrame();
    place(m_bar, 0, 0, WebCallCard::kWidth, 360);
    place(m_title, 120, 45, 6500, 270);
    // The two caption labels are not kept as members, because their text is set once and fill()
    // does not touch them.
    makeLabel(this, "lab_NumTelWebCall", 120, 480, 1300)->setText(m_numberText);
    m_numTel = new QLineEdit(this);
    m_numTel->setObjectName(QStringLiteral("NumTelWebCallTxt"));
    place(m_numTel, kColumn, 450, 2400, 330);
    m_name = makeLabel(this, "Lab_NameClient", 4050, 480, 2900);
    makeLabel(this, "labDate", 120, 840, 1300)->setText(m_requestedText);
    m_date = makeLabel(this, "DateWebCallTxt", kColumn, 840, 5400);
    m_comment = new QTextEdit(this);
    m_comment->setObjectName(QStringLiteral("EditWebCallTxt"));
    m_comment->setReadOnly(true);
    m_comment->setAcceptRichText(false);
    place(m_comment, 120, 1200, 6800, 1050);
    m_presentation = makeLabel(this, "Lab_Présentation", 120, 2400, 4000);
    m_copy = button(this, "CdeCopy", QStringLiteral("\u2750"), m_copyTip);
    m_ok = button(this, "CdeOk", QStringLiteral("\u260E"), m_callBackTip);
    m_quitButton = button(this, "cde_quitter", QStringLiteral("\u2716"), m_quitTip);
    place(m_copy, 5700, 2550, kButton, kButton);
    place(m_ok, 6400, 2550, kButton, kButton);
    // Takes the same place as the call-back button; fill() shows each according to the logic.
    place(m_quitButton, 6400, 2550, kButton, kButton);
    connect(m_ok, &QToolButton::clicked, &m_logic, &WebCallCard::CdeOk_Click);
    connect(m_quitButton, &QToolButton::clicked, &m_logic, &WebCallCard::cde_quitter_Click);
    connect(m_copy, &QToolButton::clicked, &m_logic, &WebCallCard::CdeCopy_Click);
    connect(m_numTel, &QLineEdit::textEdited, &m_logic, &WebCallCard::setNumTelWebCallTxt);
    fill();
}

void FormFicheWebCALL::refreshEntry()
{
    // Unbuilt, the card fills itself from the logic when built.
    if (isBuilt())
        fill();
}

void FormFicheWebCALL::fill()
{
    m_title->setText(m_logic.lab_form());
    if (m_numTel->text() != m_logic.NumTelWebCallTxt())
        m_numTel->setText(m_logic.NumTelWebCallTxt());
    m_name->setText(m_logic.Lab_NameClient());
    m_date->setText(m_logic.DateWebCallTxt());
    // Setting the text again would reset the reader's scroll position and selection, so an
    // unchanged comment is left alone.
    if (m_comment->toPlainText() != m_logic.EditWebCallTxt())
        m_comment->setPlainText(m_logic.EditWebCallTxt());
    m_presentation->setText(m_logic.Lab_Presentation());
    showCard(m_presentation, m_logic.presentationVisible());
    showCard(m_ok, m_logic.okVisible());
    showCard(m_quitButton, m_logic.quitButtonVisible());
}

} // namespace dalvora::features
