/*
 * Presents the calls of several models in a small borderless window and sends clicks and key
 * presses back to them as commands. Model signals arrive in fill, drawRows, durations, drawButtons
 * or applyFont; layOut turns the window's size into the children's rectangles, passes the row
 * edges and the card button's place back to the models, and ends in drawRows, which calls layOut
 * again if the duration column needs another width. The children exist only once build has run, so
 * methods that touch them either call ensureBuilt, return, or set a pending flag that build reads.
 * The children's mouse events come through eventFilter, since labels have no click signal of their
 * own.
 */
#include "calls/windows/formappelsortantcsta.h"

#include "calls/callcommands.h"
#include "calls/callrows.h"
#include "cti/actionbuttons.h"
#include "cti/calllabels.h"
#include "cti/communicationwindow.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <utility>

namespace dalvora::calls {

namespace {

using namespace frame;

// The lowest byte is the red one, so 0x0000FF is pure red. The constructor gives the same value to
// MakeWindowTransparent and setBackground(false) paints with it; the two must stay equal, or the
// background would no longer match the colour key.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kLightGrey = 0xE0E0E0;
// Pixels, used as they stand, while the sizes of CommunicationFrame are twips and go through px
// first.
const QRect kListView1(16, 197, 348, 43);
// Only the left edge and the size last: drawRows moves the marker to the top of the row it marks.
const QRect kSelectCall(22, 143, 16, 16);

// The skin's colours: a darker top and bottom row around a lighter middle.
const char* const kSkinColours[kPieceCount] = {"#23406e", "#2d4f86", "#23406e", "#3a5f9a", "#46699f",
                                                 "#3a5f9a", "#23406e", "#2d4f86", "#23406e"};
// Indexed by Piece, as are the colours above: eventFilter turns the index back into a Piece for
// hoverBorder, so a change of order here must follow that enumeration.
const char* const kSkinNames[kPieceCount] = {"left_top",  "mid_top", "right_top", "left_mid",  "mid_mid",
                                             "right_mid", "left_down", "mid_down", "right_down"};
// Indexed by ToolKind: build emits toolClicked with ToolKind(i) and load addresses the buttons by
// the same values, so the names and the glyphs below must keep one common order.
const char* const kToolNames[kToolCount] = {"CdeNuméroteur", "CdeCopy", "Cde_Enregistreur", "Cde_AideSup",
                                             "TransfertFicheData", "CopyCodeClient"};
const char16_t* const kToolGlyphs[kToolCount] = {u"\u260E", u"\u2630", u"\u25CF", u"\u2691", u"\u21C4", u"C"};

// Converts at the fixed reference density and not at the screen's, so px and twips stay each
// other's counterpart on every monitor.
int px(int twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

int twips(int pixels)
{
    return platform::pixelsToTwips(pixels, platform::kDpiReference);
}

QSize twips(QSize pixels)
{
    return platform::pixelsToTwips(pixels, platform::kDpiReference);
}

// The button belongs to its parent and has no place yet; layOut sets its geometry.
QToolButton* titleButton(QWidget* parent, const char* name, const QString& glyph)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(glyph);
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; font-size: 8pt; padding: 0; }"));
    return b;
}

} // namespace

// The models and the dispatcher are kept as references, so they must outlive the window. The
// signals are connected here, before any child exists, which is why each slot has to cope with an
// unbuilt window.
FormAppelSortantCsta::FormAppelSortantCsta(Models models, CallCommandDispatcher& dispatcher,
                                           cti::ActionButtons* buttons, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_list(models.list),
      m_labels(models.labels), m_rows(models.rows), m_frame(models.frame), m_texts(models.texts),
      m_dispatcher(dispatcher), m_buttons(buttons)
{
    setObjectName(QStringLiteral("FormAppelSortantCsta"));
    foundation::showWithoutFocus(*this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    setAutoFillBackground(true);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent would not
    // see the pointer merely passing over the border.
    setMouseTracking(true);
    setMinimumSize(px(CommunicationFrame::kMinWidth), px(CommunicationFrame::kMinHeight));

    setBackground(false);
    foundation::MakeWindowTransparent(*this, kRed, 255, false);

    // Unbuilt, the window keeps what changed and draws it when it is built.
    connect(&m_list, &cti::CommunicationList::changed, this, &FormAppelSortantCsta::fill);
    connect(&m_labels, &cti::CallLabels::changed, this, &FormAppelSortantCsta::drawRows);
    connect(&m_rows, &CallRows::durationsChanged, this, &FormAppelSortantCsta::durations);
    connect(&m_rows, &CallRows::fontSizeChanged, this, &FormAppelSortantCsta::applyFont);
    // The rows get the new size first; applyFont is then called directly, so the labels take it
    // whether or not m_rows announces a change.
    connect(&m_frame, &CommunicationFrame::fontSizeChanged, this, [this](int size) {
        m_rows.setFontSize(size);
        applyFont(size);
    });
    connect(&m_frame, &CommunicationFrame::backgroundChanged, this, &FormAppelSortantCsta::setBackground);
    // The highlight can change before the action buttons exist; drawHighlight would then go
    // through null pointers. Build draws the current state itself.
    connect(&m_highlight, &ActionHighlight::imagesChanged, this, [this] {
        if (isBuilt())
            drawHighlight();
    });
    // drawButtons uses m_buttons without a test. It runs only through this connection or through
    // the pending flag it sets itself, so it is never reached with nullptr.
    if (m_buttons)
        connect(m_buttons, &cti::ActionButtons::changed, this, &FormAppelSortantCsta::drawButtons);
    // A hidden widget gets its resize event only before it is shown, so this size alone does not
    // build the children.
    resize(px(CommunicationFrame::kMinWidth), px(CommunicationFrame::kMinHeight));
}

// Makes the children and then draws the state the models have reached. The order of creation is
// also the stacking order, later ones on top, which the raise calls in layOut and drawRows
// correct. The calls at the end test isBuilt() themselves, so it must already be true while this
// runs.
void FormAppelSortantCsta::build()
{
    m_view = new QTreeWidget(this);
    m_formLabel = new QLabel(this);
    m_selectCall = new QToolButton(this);
    m_view->setObjectName(QStringLiteral("ListView1"));
    m_view->setColumnCount(2);
    m_view->setHeaderHidden(true);
    m_view->setRootIsDecorated(false);
    // The text column takes the width that is left. With the last section stretched as well, the
    // duration column would compete with it for that width.
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_view->setGeometry(kListView1);

    for (int i = 0; i < kPieceCount; ++i) {
        auto* piece = new QLabel(this);
        piece->setObjectName(QString::fromUtf8(kSkinNames[i]));
        piece->setStyleSheet(QStringLiteral("background-color: %1;").arg(QString::fromUtf8(kSkinColours[i])));
        // Tracking lets eventFilter see the pointer cross the skin with no button pressed, which
        // it needs for the border's cursor and for clearing the highlight.
        piece->setMouseTracking(true);
        piece->installEventFilter(this);
        m_pieces[std::size_t(i)] = piece;
    }
    m_formLabel->setObjectName(QStringLiteral("lab_form"));
    m_formLabel->setTextFormat(Qt::PlainText);
    m_formLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_formLabel->setGeometry(8, 4, 244, 15);
    m_formLabel->installEventFilter(this);
    m_btnMin = titleButton(this, "BtnMin", QStringLiteral("\u2012"));
    m_btnMax = titleButton(this, "BtnMax", QStringLiteral("\u25A1"));
    m_btnClose = titleButton(this, "BtnClose", QStringLiteral("\u2715"));
    connect(m_btnMin, &QToolButton::clicked, this, &FormAppelSortantCsta::minimiseWindow);
    // Close does the same as minimise: the window is only hidden, and a later signal of the
    // followed window brings it back through restore.
    connect(m_btnClose, &QToolButton::clicked, this, &FormAppelSortantCsta::minimiseWindow);
    // BtnMax_Click answers with a size in twips. The resize leads to resizeEvent, which lays the
    // children out, so nothing else is needed here.
    connect(m_btnMax, &QToolButton::clicked, this, [this] {
        const QSize boxSize = m_frame.BtnMax_Click();
        resize(px(boxSize.width()), px(boxSize.height()));
    });

    for (int i = 0; i < kRowCount; ++i) {
        auto* row = new QLabel(this);
        // Object names count from 1 and the arrays from 0: CallRef_1 is m_rowLabels[0].
        row->setObjectName(QStringLiteral("CallRef_%1").arg(i + 1));
        // Captions come from call data; as plain text, characters that look like markup are shown
        // and not interpreted.
        row->setTextFormat(Qt::PlainText);
        row->setStyleSheet(QStringLiteral("color: white;"));
        // A child hidden explicitly stays hidden when the window is shown, so an empty row does
        // not appear before drawRows decides about it.
        row->hide();
        row->installEventFilter(this);
        auto* time = new QLabel(this);
        time->setObjectName(QStringLiteral("TimeCallRef_%1").arg(i + 1));
        time->setTextFormat(Qt::PlainText);
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        time->setStyleSheet(QStringLiteral("color: white;"));
        time->hide();
        m_rowLabels[std::size_t(i)] = row;
        m_timeLabels[std::size_t(i)] = time;
    }

    m_selectCall->setObjectName(QStringLiteral("Select_Call"));
    m_selectCall->setText(QStringLiteral("\u260E"));
    m_selectCall->setGeometry(kSelectCall);
    m_selectCall->hide();
    m_selectCall->installEventFilter(this);

    for (int i = 0; i < kActionCount; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("CdeAction_%1").arg(i));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        // Button and caption are hidden and shown as a pair by showAction and hideAction.
        button->hide();
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("LabAction_%1").arg(i));
        caption->setTextFormat(Qt::PlainText);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        caption->setStyleSheet(QStringLiteral("color: white;"));
        caption->hide();
        // The caption lies over the button and gets the mouse in its place, so eventFilter must
        // run the command for it; the button's own click reaches execute through the connection
        // below.
        caption->installEventFilter(this);
        m_actions[std::size_t(i)] = button;
        m_captions[std::size_t(i)] = caption;
        connect(button, &QToolButton::clicked, this, [this, i] { execute(i); });
    }
    for (int i = 0; i < kToolCount; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(kToolNames[i]));
        b->setText(QString::fromUtf16(kToolGlyphs[i]));
        b->setStyleSheet(QStringLiteral("QToolButton { color: white; background-color: #5b7fb8;"
                                        " border: 1px solid #1b3157; border-radius: 4px; }"));
        m_tools[std::size_t(i)] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { Q_EMIT toolClicked(ToolKind(i)); });
    }
    // These three depend on settings; they stay hidden until load or their setters show them.
    m_tools[Recorder]->hide();
    m_tools[SupervisorHelp]->hide();
    m_tools[CopyCodeClient]->hide();

    // The view counts from 0 and the list from 1: a click on the first item selects call 1. The
    // selection is changed before the signal, so listeners find the new call. itemClicked comes
    // from the user's click only, so setCurrentItem in fill does not lead back here.
    connect(m_view, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        m_list.select(m_view->indexOfTopLevelItem(item) + 1);
        Q_EMIT selectionClicked();
    });
    drawHighlight();
    fill();
    // The flag is cleared before the call, so a request that comes in during the drawing is not
    // wiped out afterwards.
    if (std::exchange(m_rowsPending, false))
        drawRows();
    if (std::exchange(m_buttonsPending, false))
        drawButtons();
    foundation::refreshColourKey(*this);
}

// Connects first and then catches up with the state the followed window has already reached, whose
// signals went out earlier. Loading precedes showing, so the window appears at its stored place.
void FormAppelSortantCsta::follow(cti::CommunicationWindow& window)
{
    connect(&window, &cti::CommunicationWindow::loaded, this, &FormAppelSortantCsta::load);
    // Hiding here leaves m_minimised alone, so restore can later tell this case from a window the
    // user minimised.
    connect(&window, &cti::CommunicationWindow::visibilityChanged, this, [this](bool visible) {
        if (visible)
            restore();
        else
            hide();
    });
    connect(&window, &cti::CommunicationWindow::topmostRequested, this, &FormAppelSortantCsta::restore);
    connect(&window, &cti::CommunicationWindow::normalStateRequested, this, &FormAppelSortantCsta::restore);
    connect(&window, &cti::CommunicationWindow::unloaded, this, &FormAppelSortantCsta::unloadWindow);
    connect(&window, &cti::CommunicationWindow::recordingButtonChanged, this,
            &FormAppelSortantCsta::setRecorderVisible);
    if (window.exists())
        load();
    setVisible(window.isVisible());
}

// Applies what CommunicationFrame gives for this screen, in twips: font, tool buttons, place and
// size. Can run again after unloadWindow, since it builds only when needed.
void FormAppelSortantCsta::load()
{
    ensureBuilt();
    // With no primary screen a size of 1024 by 768 pixels is assumed, so the frame still gets a
    // usable rectangle to work with.
    const QSize screenSize = QGuiApplication::primaryScreen()
                            ? twips(QGuiApplication::primaryScreen()->geometry().size())
                            : QSize(twips(1024), twips(768));
    const CommunicationFrame::LoadResult c = m_frame.Form_Load(screenSize);
    m_rows.setFontSize(c.fontSize);
    applyFont(c.fontSize);
    // Set before layOut, whose toolVisible entries may overrule these three.
    m_tools[SupervisorHelp]->setVisible(c.supervisorHelp);
    m_tools[CopyCodeClient]->setVisible(c.copyCodeClient);
    m_tools[Recorder]->setVisible(c.recorder);
    setWindowTitle(QString());
    m_formLabel->setText(m_texts.ReadString(textids::kCommunications) + QStringLiteral("   "));
    m_tools[Copy]->setToolTip(m_texts.ReadString(textids::kCustomerCard));
    m_tools[Keypad]->setToolTip(m_texts.ReadString(textids::kDalvoraCalls));
    m_tools[Recorder]->setToolTip(m_texts.ReadString(textids::kKeepRecording));
    m_tools[CardTransfer]->setToolTip(m_texts.ReadString(textids::kTransferCard));
    move(px(c.geometry.left()), px(c.geometry.top()));
    // Set before the resize, so that the event it causes already counts as a real change of size
    // and reaches applyWindowState.
    m_loaded = true;
    resize(px(c.geometry.width()), px(c.geometry.height()));
    // A resize to the present size, or of a hidden window, sends no event at once; the children
    // are therefore laid out explicitly.
    layOut();
}

void FormAppelSortantCsta::setCopyCodeClientVisible(bool visible)
{
    ensureBuilt();
    m_tools[CopyCodeClient]->setVisible(visible);
    layOut();
}

void FormAppelSortantCsta::setRecorderVisible(bool visible)
{
    // The recording signal can come before the first load, when m_tools still holds null pointers.
    ensureBuilt();
    m_tools[Recorder]->setVisible(visible);
    layOut();
}

// The font goes into all labels first, because layOut measures the duration column from their size
// hints; laid out earlier, the column would keep the old font's width.
void FormAppelSortantCsta::applyFont(int size)
{
    ensureBuilt();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(size);
    for (int i = 0; i < kRowCount; ++i) {
        m_rowLabels[std::size_t(i)]->setFont(font);
        m_timeLabels[std::size_t(i)]->setFont(font);
        m_timeLabels[std::size_t(i)]->adjustSize();
    }
    layOut();
}

void FormAppelSortantCsta::resizeEvent(QResizeEvent* event)
{
    // layOut goes through the child pointers without tests, so the children must exist before the
    // first resize is handled.
    ensureBuilt();
    QWidget::resizeEvent(event);
    layOut();
    // Only a change of size keeps it and takes the tray call icon away, as the window's
    // resize did; a relayout for a longer duration text does neither.
    if (m_loaded && !m_minimised)
        m_frame.applyWindowState(false, twips(size()));
}

// Measures the durations, computes all rectangles for the current size and applies them. It and
// drawRows call each other, which ends because m_timeWidth is taken from the current texts first:
// if a text grows from 40 to 48 pixels, drawRows calls here, 48 is stored, and the next drawRows
// finds no difference.
void FormAppelSortantCsta::layOut()
{
    m_timeWidth = durationsWidth();
    // The fit rule applies to the customer-card button once its Tag names a call.
    const bool cardTagged = m_buttons && platform::valInteger(m_buttons->cardTransferTag()) > 0;
    // Works in pixels throughout; only what goes back to the models below is converted to twips.
    m_layout = layOutCommunication(size(), m_timeWidth, m_frame.ruleSet(cardTagged));
    // The buttons' logic shows the card button only where it clears the lower right border.
    if (m_buttons) {
        const QRect card = m_layout.tools[CardTransfer];
        m_buttons->setTransferCardGeometry(twips(card.left()), twips(card.width()),
                                           twips(m_layout.pieces[RightDown].left()));
    }
    for (int i = 0; i < kPieceCount; ++i)
        m_pieces[std::size_t(i)]->setGeometry(m_layout.pieces[std::size_t(i)]);
    // The label was created before the skin pieces and would lie hidden beneath them. The title
    // buttons were created after and need no raise.
    m_formLabel->raise();
    m_btnMin->setGeometry(m_layout.btnMin);
    m_btnMax->setGeometry(m_layout.btnMax);
    m_btnClose->setGeometry(m_layout.btnClose);
    for (int i = 0; i < kActionCount; ++i) {
        m_actions[std::size_t(i)]->setGeometry(m_layout.actions[std::size_t(i)]);
        m_captions[std::size_t(i)]->setGeometry(m_layout.captions[std::size_t(i)]);
        // Keeps the text above its button, so that it can be read and gets the clicks eventFilter
        // expects.
        m_captions[std::size_t(i)]->raise();
    }
    std::array<int, kRowCount> bottomEdge{};
    for (int i = 0; i < kRowCount; ++i) {
        m_rowLabels[std::size_t(i)]->setGeometry(m_layout.rows[std::size_t(i)]);
        m_timeLabels[std::size_t(i)]->move(m_layout.times[std::size_t(i)]);
        // QRect::bottom() is the last row of pixels inside, so one is added for the edge: a row at
        // 20 with height 15 has bottom() 34 and its edge at 35.
        bottomEdge[std::size_t(i)] = twips(m_layout.rows[std::size_t(i)].bottom() + 1);
    }
    // The labels learn the row edges and the lower limit before drawRows at the end reads them
    // again.
    m_labels.setGeometryTwips(bottomEdge, twips(m_layout.lineMax));
    for (int i = 0; i < kToolCount; ++i) {
        m_tools[std::size_t(i)]->setGeometry(m_layout.tools[std::size_t(i)]);
        // An entry without a value leaves the button's visibility as load, a setter or drawButtons
        // made it; only an entry with a value overrules it.
        if (m_layout.toolVisible[std::size_t(i)])
            m_tools[std::size_t(i)]->setVisible(*m_layout.toolVisible[std::size_t(i)]);
        m_tools[std::size_t(i)]->raise();
    }
    // The list's click reassigns the buttons, which is no reason to lay out again.
    if (m_layout.listClick && !m_listClickRunning) {
        // Directly connected slots run inside the emit and may come back to layOut through a
        // model's signal; the flag keeps that nested pass from emitting again.
        m_listClickRunning = true;
        Q_EMIT selectionClicked();
        m_listClickRunning = false;
    }
    drawRows();
}

// Brings texts, visibility and the marker in line with the models. Unbuilt, it only notes that a
// drawing is due.
void FormAppelSortantCsta::drawRows()
{
    if (!isBuilt()) {
        m_rowsPending = true;
        return;
    }
    // The duration texts go in before the width is compared, since durationsWidth measures the
    // labels themselves.
    for (int i = 1; i <= kRowCount; ++i)
        m_timeLabels[std::size_t(i - 1)]->setText(m_rows.duration(i));
    if (durationsWidth() != m_timeWidth) {
        layOut(); // draws the rows again at the new width
        return;
    }
    for (int i = 1; i <= kRowCount; ++i) {
        // The models count calls from 1, the label arrays from 0, hence the i - 1 throughout.
        const cti::CallLabels::Label& l = m_labels.CallRef(i);
        QLabel* row = m_rowLabels[std::size_t(i - 1)];
        QLabel* time = m_timeLabels[std::size_t(i - 1)];
        row->setText(l.caption);
        // Row 1 follows the decoder; the others also stop above LineMax at this size.
        const bool visible = i == 1 ? l.visible
                                    : !l.tag.isEmpty() && i <= m_list.count()
                                          && m_layout.rows[std::size_t(i - 1)].bottom() + 1 < m_layout.lineMax;
        // Rows from 2 up must meet all three conditions. With two calls in the list, row 3 stays
        // hidden even if its tag is filled; a row whose lower edge is exactly lineMax is hidden
        // too, as the comparison is strict.
        row->setVisible(visible);
        // The text may have changed, so the label is fitted to it before it is placed.
        time->adjustSize();
        time->move(m_layout.times[std::size_t(i - 1)]);
        time->setVisible(visible);
        row->raise();
        time->raise();
    }
    const cti::CallLabels::Marker& m = m_labels.Select_Call();
    // A marker outside 1 to kRowCount names no row, and indexing the arrays with it would run past
    // their ends.
    if (m.label >= 1 && m.label <= kRowCount) {
        // The left edge is fixed and the top comes from the row: a marker on label 2 stands at the
        // top of rows[1].
        m_selectCall->move(kSelectCall.left(), m_layout.rows[std::size_t(m.label - 1)].top());
        m_selectCall->setVisible(m.visible && m_rowLabels[std::size_t(m.label - 1)]->isVisible());
        m_selectCall->raise();
    }
    foundation::refreshColourKey(*this);
}

void FormAppelSortantCsta::drawButtons()
{
    // Only what changed: the buttons' logic tells of each call event, and most leave the
    // buttons as they were.
    if (!isBuilt()) {
        // The call to answer is kept at once even without children, because refComAnswer() can be
        // asked of an unbuilt window. Text that is not a number counts as 0, no call.
        m_refComAnswer = platform::toInt32(m_buttons->LabRefComAnswer()).value_or(0);
        m_buttonsPending = true;
        return;
    }
    bool redrawn = false;
    for (int i = 0; i < kActionCount; ++i) {
        const cti::ActionButton& b = m_buttons->CdeAction(i);
        // The call stands left of the ||, so it runs for each button. With redrawn first, the
        // first change would short-circuit the rest and leave them stale.
        redrawn = (b.visible ? showAction(i, b.code, b.tooltip, b.caption) : hideAction(i)) || redrawn;
    }
    m_refComAnswer = platform::toInt32(m_buttons->LabRefComAnswer()).value_or(0);
    QToolButton* cardTemplate = m_tools[CardTransfer];
    // Equal values mean a mismatch: hidden while it should be visible, or shown while it should
    // not. isHidden() asks for the button's own state, where isVisible() would be false as long as
    // the window is hidden.
    if (cardTemplate->isHidden() == m_buttons->cardTransferVisible()) {
        cardTemplate->setVisible(m_buttons->cardTransferVisible());
        redrawn = true;
    }
    if (redrawn)
        foundation::refreshColourKey(*this);
}

void FormAppelSortantCsta::fill()
{
    // The rows are brought in line with the list in place: the list changes several times
    // per call event, and building the view again each time is most of the event's cost.
    if (!isBuilt())
        return;
    // Keeps the view's own signals quiet until return, while items and current row are changed by
    // the program and not by the user.
    const QSignalBlocker blocker(m_view);
    const int count = m_list.count();
    // Surplus items go from the end, so the others keep their index: with five items and three
    // calls, indexes 4 and 3 are removed. takeTopLevelItem gives up ownership, hence the delete.
    while (m_view->topLevelItemCount() > count)
        delete m_view->takeTopLevelItem(m_view->topLevelItemCount() - 1);
    for (int i = 1; i <= count; ++i) {
        // Creating an item with the view as parent appends it, and since i rises by one each time,
        // the new item lands at index i - 1.
        QTreeWidgetItem* item = i <= m_view->topLevelItemCount() ? m_view->topLevelItem(i - 1) : new QTreeWidgetItem(m_view);
        const cti::CommunicationList::Item& row = m_list.item(i);
        const QString duration = m_rows.duration(i);
        if (item->text(0) != row.text)
            item->setText(0, row.text);
        if (item->text(1) != duration)
            item->setText(1, duration);
        // An item never written holds an invalid value, which reads as an empty string and would
        // pass for an empty tag; the second test makes sure the first write takes place.
        if (item->data(0, Qt::UserRole).toString() != row.tag || !item->data(0, Qt::UserRole).isValid())
            item->setData(0, Qt::UserRole, row.tag);
    }
    // The selection counts from 1; 0 or a number beyond the list gives no item, and then both
    // selection and current row are cleared.
    const int selected = m_list.selected();
    QTreeWidgetItem* wanted = selected > 0 && selected <= count ? m_view->topLevelItem(selected - 1) : nullptr;
    if (!wanted)
        m_view->selectionModel()->clear();
    else if (m_view->currentItem() != wanted || !wanted->isSelected())
        m_view->setCurrentItem(wanted);
}

// Refreshes only the duration column, without adding or removing items. The loop is bounded by
// view and list alike, as the two can differ until fill has run.
void FormAppelSortantCsta::durations()
{
    if (!isBuilt()) {
        m_rowsPending = true;
        return;
    }
    for (int i = 0; i < m_view->topLevelItemCount() && i < m_list.count(); ++i)
        m_view->topLevelItem(i)->setText(1, m_rows.duration(i + 1));
    drawRows();
}

int FormAppelSortantCsta::durationsWidth() const
{
    // The durations' column is as wide as its longest text, so that none runs off the skin.
    int width = 0;
    // The size hint depends on text and font and not on visibility, so hidden rows count as well:
    // hints of 41, 55 and 48 give 55.
    for (QLabel* time : m_timeLabels)
        width = std::max(width, time->sizeHint().width());
    return width;
}

// Entry for owners that pass no ActionButtons. An index out of range is ignored without a message,
// before anything is built.
void FormAppelSortantCsta::setAction(int i, const QString& code, const QString& tooltip, const QString& caption)
{
    if (i < 0 || i >= kActionCount)
        return;
    ensureBuilt();
    if (showAction(i, code, tooltip, caption))
        foundation::refreshColourKey(*this);
}

// The command code is stored as a property of the button, where execute reads it back. Values are
// written only if they differ, to spare repaints, and the result tells of visibility alone, since
// a new text does not alter the window's shape.
bool FormAppelSortantCsta::showAction(int i, const QString& code, const QString& tooltip, const QString& caption)
{
    // The caption is drawn once, by the label over the button.
    QToolButton* button = m_actions[std::size_t(i)];
    QLabel* label = m_captions[std::size_t(i)];
    if (button->property("code").toString() != code)
        button->setProperty("code", code);
    if (button->toolTip() != tooltip)
        button->setToolTip(tooltip);
    if (label->text() != caption)
        label->setText(caption);
    if (label->toolTip() != tooltip)
        label->setToolTip(tooltip);
    if (!button->isHidden() && !label->isHidden())
        return false;
    button->show();
    label->show();
    label->raise();
    return true;
}

// Clears the code too, so a hidden button does not keep the previous call's command. Tooltip and
// caption stay until showAction replaces them.
bool FormAppelSortantCsta::hideAction(int i)
{
    QToolButton* button = m_actions[std::size_t(i)];
    QLabel* label = m_captions[std::size_t(i)];
    if (!button->property("code").toString().isEmpty())
        button->setProperty("code", QString());
    if (button->isHidden() && label->isHidden())
        return false;
    button->hide();
    label->hide();
    return true;
}

void FormAppelSortantCsta::hideActions()
{
    // Unbuilt, the buttons are made hidden.
    if (!isBuilt())
        return;
    bool redrawn = false;
    for (int i = 0; i < kActionCount; ++i)
        redrawn = hideAction(i) || redrawn;
    if (redrawn)
        foundation::refreshColourKey(*this);
}

void FormAppelSortantCsta::execute(int i)
{
    // Code and selection are read at the moment of the click, so the command fits what the button
    // shows now and not what it showed when it was connected.
    m_dispatcher.Execute(m_actions[std::size_t(i)]->property("code").toString(), m_rows.selection());
}

void FormAppelSortantCsta::minimiseWindow()
{
    // Set before the hide, so that a resize arriving from here on is no longer reported by
    // resizeEvent as a change of the normal window.
    m_minimised = true;
    hide();
    m_frame.applyWindowState(true, twips(size()));
}

void FormAppelSortantCsta::restore()
{
    // Shown and not minimised it is on top already (it stays on top of the other windows):
    // each call event asks again, and showing or raising it again would change nothing.
    if (isVisible() && !m_minimised)
        return;
    // Remembered because the flag has to be cleared before show(), so that resizeEvent treats the
    // window as normal again. The frame is told only if the window had been minimised, not after a
    // plain hide.
    const bool wasMinimised = m_minimised;
    m_minimised = false;
    show();
    raise();
    if (wasMinimised)
        m_frame.applyWindowState(false, twips(size()));
}

void FormAppelSortantCsta::unloadWindow()
{
    // State and position are handed over before the flags are reset; afterwards the minimised
    // state would be lost. Clearing m_loaded keeps later resizes from reaching the frame until the
    // next load.
    m_frame.QueryUnload(!m_minimised, QPoint(twips(x()), twips(y())));
    m_minimised = false;
    m_loaded = false;
    hide();
}

// False fills the window with the key colour and so leaves it see-through, true with a grey that
// differs from the key. The colour key is refreshed after the palette has changed.
void FormAppelSortantCsta::setBackground(bool grey)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, foundation::windowsColour(grey ? kLightGrey : kRed));
    setPalette(p);
    foundation::refreshColourKey(*this);
}

void FormAppelSortantCsta::keyReleaseEvent(QKeyEvent* event)
{
    // The modifiers must match exactly: with Alt held as well, the key goes to the base class.
    if (event->key() == Qt::Key_Z && event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
        Q_EMIT toolClicked(Copy);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void FormAppelSortantCsta::mousePressEvent(QMouseEvent* event)
{
    // Only the grey border can be pressed: from an edge it resizes, elsewhere it moves.
    const int code = foundation::resizeHitCode(event->buttons(), event->position(), size());
    if (code != 0)
        foundation::ResizeWinMouseDown(*this, event->buttons(), event->position());
    else
        foundation::startWindowMove(*this);
}

void FormAppelSortantCsta::mouseMoveEvent(QMouseEvent* event)
{
    foundation::ResizeWinMouseMove(*this, event->position());
    QWidget::mouseMoveEvent(event);
}

// Returning true ends an event here, and the widget it was meant for never sees it; anything else
// goes on to the base class. The mouse pointer is null for other events and is therefore used only
// inside branches for mouse types.
bool FormAppelSortantCsta::eventFilter(QObject* watched, QEvent* event)
{
    // Only the mouse events below read it: the others are of other classes.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_selectCall) {
            m_dispatcher.AnswerCom(m_refComAnswer);
            // Cleared so that a second double click does not name the same call again; drawButtons
            // or setRefComAnswer supplies the next one.
            m_refComAnswer = 0;
            return true;
        }
        for (QLabel* row : m_rowLabels)
            if (watched == row) {
                // True for the left button, false for any other one.
                m_rows.changeFontSize(mouse->button() == Qt::LeftButton);
                return true;
            }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_formLabel || std::find(m_pieces.begin(), m_pieces.end(), watched) != m_pieces.end()) {
            foundation::startWindowMove(*this);
            return true;
        }
        // A press on a call row or a caption is theirs: left to the window, it would start
        // the window's move and the click would never come.
        if (std::find(m_rowLabels.begin(), m_rowLabels.end(), watched) != m_rowLabels.end()
            || std::find(m_captions.begin(), m_captions.end(), watched) != m_captions.end())
            return true;
    }
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < kPieceCount; ++i)
            if (watched == m_pieces[std::size_t(i)]) {
                m_frame.hoverBorder(Piece(i), mouse->position().toPoint());
                // While the left button is held the cursor stays as it is, so it does not flicker
                // during a drag.
                if (!(mouse->buttons() & Qt::LeftButton))
                    unsetCursor();
                m_highlight.Aff_Btn(ActionHighlight::kNone);
            }
        // A move comes for nearly each pixel; the second test keeps the highlight from being set
        // again while the pointer stays on one button.
        for (int i = 0; i < kActionCount; ++i)
            if (watched == m_actions[std::size_t(i)] && m_highlight.highlighted() != i)
                m_highlight.Aff_Btn(i);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kActionCount; ++i)
            if (watched == m_captions[std::size_t(i)]) {
                // The press was taken above, so for a label the release stands for the click.
                execute(i);
                return true;
            }
        for (int i = 1; i <= kRowCount; ++i)
            if (watched == m_rowLabels[std::size_t(i - 1)]) {
                // The labels take the new selection first, so listeners to the signal already find
                // the clicked call.
                m_labels.CallRef_Click(i);
                Q_EMIT selectionClicked();
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void FormAppelSortantCsta::drawHighlight()
{
    // The highlighted picture is a lighter blue with a white edge, the plain one the skin's.
    static const QString kBlack = QStringLiteral("QToolButton { background-color: #5b7fb8; border: 1px solid #1b3157;"
                                                " border-radius: 4px; }");
    static const QString kBlue = QStringLiteral("QToolButton { background-color: #9cc2ff; border: 1px solid white;"
                                                " border-radius: 4px; }");
    // If highlighted() matches no index, as when the pointer has left the buttons, all of them get
    // the plain style.
    for (int i = 0; i < kActionCount; ++i)
        m_actions[std::size_t(i)]->setStyleSheet(i == m_highlight.highlighted() ? kBlue : kBlack);
}

} // namespace dalvora::calls
