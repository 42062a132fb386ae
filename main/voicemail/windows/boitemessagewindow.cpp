/*
 * Shows the rows of BoiteMessage in two tabs and hands clicks back to it with the tab number and,
 * where needed, the tag of the row. Signals connected in the constructor can arrive before the
 * widgets exist, so their handlers test isBuilt() or store the wish in a member. build() then
 * creates the widgets, fills them and applies what was stored. openWindow() loads the logic first
 * and shows the window afterwards.
 */
#include "voicemail/windows/boitemessagewindow.h"

#include "voicemail/boitemessage.h"
#include "foundation/texts.h"
#include "foundation/windows/headersort.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

namespace dalvora::voicemail {

namespace {

// The layout is written in twips, 1/1440 inch, and converted at one fixed reference resolution, so
// all positions and sizes scale alike.
int px(int twips) { return platform::twipsToPixels(twips, platform::kDpiReference); }

// This table and the three below are indexed by Button and must keep the order of the enum. The
// tops are 540 twips apart: 500, 1040, 1580 and so on.
constexpr int kButtonsTop[BoiteMessageWindow::kButtonCount] = {500, 1040, 1580, 2120, 2660, 3200};
constexpr int kToolTips[BoiteMessageWindow::kButtonCount] = {textids::kListenToMessage, textids::kDeleteMessage, textids::kArchiveMessage, textids::kLeaveMessageForSubscriber, textids::kRedirectToAnotherMailbox, textids::kCallCallerBack};
const char* const kButtonNames[BoiteMessageWindow::kButtonCount] = {"CdePlayMsg", "CdeDelMsg", "CdeAchiMsg",
                                                                  "CdeSendMsg", "CdeRedirigeMsg", "CdeRappelMsg"};
const char16_t* const kGlyphs[BoiteMessageWindow::kButtonCount] = {u"\u25B6", u"\u2716", u"\u21E9",
                                                                  u"\u2709", u"\u21AA", u"\u260E"};

// ImageList1: new, heard and archived, 16 × 16.
QIcon smallIcon(int icon)
{
    static const QColor colors[] = {QColor(0xd0, 0x30, 0x30), QColor(0x30, 0x90, 0x30), QColor(0x70, 0x70, 0x70)};
    QPixmap p(16, 16);
    // A new QPixmap has undefined pixels, so it is cleared before anything is drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // An icon number outside 1 to 3 takes the nearest colour instead of reading past the table: 0
    // gives the first, 5 the third.
    g.setBrush(colors[std::clamp(icon, 1, 3) - 1]);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(1, 3, 14, 10), 2, 2);
    g.setPen(QPen(Qt::white, 1.2));
    // The two lines meet at (8, 9) and form the flap of an envelope.
    g.drawLine(QPointF(2, 4), QPointF(8, 9));
    g.drawLine(QPointF(14, 4), QPointF(8, 9));
    return QIcon(p);
}

} // namespace

BoiteMessageWindow::BoiteMessageWindow(BoiteMessage& mailboxNumber, const foundation::Texts& texts, KeypadPlacement& keypad,
                                         QWidget* parent)
    : BuiltWhenShown(parent), m_mailbox(mailboxNumber), m_texts(texts), m_keypad(keypad)
{
    setObjectName(QStringLiteral("BoiteMessage"));
    setWindowTitle(texts.ReadString(textids::kMessageMailbox));
    setFixedSize(px(7845), px(4335));

    // Rows that change before the build need no note here, because build() ends by reading them
    // all. The isBuilt() tests matter since ListView1() would otherwise build the window just to
    // answer a signal.
    connect(&m_mailbox, &BoiteMessage::rowsChanged, this, [this] {
        if (isBuilt())
            populate();
    });
    connect(&m_mailbox, &BoiteMessage::callBackVisible, this, &BoiteMessageWindow::showCallBack);
    connect(&m_mailbox, &BoiteMessage::keypadRequested, this, [this] { m_keypad.showAt(pos()); });
    // The list number is stored even when the window is built, and build() reads it to set the
    // first focus.
    connect(&m_mailbox, &BoiteMessage::focusList, this, [this](int i) {
        m_focusedList = i;
        if (isBuilt())
            ListView1(i)->setFocus();
    });
    connect(&m_mailbox, &BoiteMessage::enabledChanged, this, &QWidget::setEnabled);
    // The lists are built enabled.
    connect(&m_mailbox, &BoiteMessage::listsEnabled, this, [this] {
        if (!isBuilt())
            return;
        for (int i = 0; i < 2; ++i)
            ListView1(i)->setEnabled(true);
    });
    // hide() sends no close event, so a close decided by the logic does not come back to it as
    // closeByUser().
    connect(&m_mailbox, &BoiteMessage::closed, this, &QWidget::hide);
}

void BoiteMessageWindow::build()
{
    const foundation::Texts& texts = m_texts;
    m_folder = new QTabWidget(this);
    m_folder->setObjectName(QStringLiteral("ClasseurMessage"));
    m_folder->setGeometry(px(60), px(60), px(7710), px(4230));
    const int captions[2] = {textids::kMessages, textids::kArchive};
    for (int i = 0; i < 2; ++i) {
        auto* tab = new QWidget;
        QTreeWidget* listing = new QTreeWidget(tab);
        listing->setObjectName(QStringLiteral("ListView1_%1").arg(i));
        // The list and the buttons both lose the same 300 twips from their tops, which keeps them
        // aligned: 510 becomes 210 for the list and 500 becomes 200 for the first button.
        listing->setGeometry(px(180), px(510) - px(300), px(6300), px(3000));
        listing->setRootIsDecorated(false);
        listing->setEditTriggers(QAbstractItemView::NoEditTriggers);
        listing->setHeaderLabels({texts.ReadString(textids::kMessageState), texts.ReadString(textids::kDateAndTime), texts.ReadString(textids::kMessageCaller)});
        listing->setColumnWidth(0, px(475));
        listing->setColumnWidth(1, px(1800));
        listing->setColumnWidth(2, px(1800));
        m_lists[std::size_t(i)] = listing;
        // The state column sorts descending, the date and the caller ascending, at every click.
        m_sorts[std::size_t(i)] = new foundation::HeaderSort(*listing, texts.order(), [](int column) {
            return column == 0 ? Qt::DescendingOrder : Qt::AscendingOrder;
        });
        for (int b = 0; b < kButtonCount; ++b) {
            auto* toolButton = new QToolButton(tab);
            toolButton->setObjectName(QString::fromLatin1(kButtonNames[b]) + QStringLiteral("_%1").arg(i));
            toolButton->setToolTip(texts.ReadString(kToolTips[b]));
            toolButton->setText(QString::fromUtf16(kGlyphs[b]));
            toolButton->setGeometry(px(6900), px(kButtonsTop[b]) - px(300), px(360), px(360));
            toolButton->setAutoRaise(true);
            // i and b are captured by value, as the loop variables are gone by the time a click
            // arrives.
            connect(toolButton, &QToolButton::clicked, this, [this, i, b] { clickOn(i, Button(b)); });
            m_buttons[std::size_t(i)][std::size_t(b)] = toolButton;
        }
        // Applies the visibility that showCallBack() stored, perhaps before this button existed.
        m_buttons[std::size_t(i)][CdeRappelMsg]->setVisible(m_callBack[std::size_t(i)]);
        m_folder->addTab(tab, texts.ReadString(captions[i]));

        // The logic learns the clicked row first, by its tag, and then the selection of the list.
        // The double click below also names its row before it acts, since doubleClick() receives
        // just the tab.
        connect(listing, &QTreeWidget::itemClicked, this, [this, i](QTreeWidgetItem* item) {
            m_mailbox.itemClick(i, item->data(0, Qt::UserRole).toInt());
            m_mailbox.listClick(i, selection(i));
        });
        connect(listing, &QTreeWidget::itemDoubleClicked, this, [this, i](QTreeWidgetItem* item) {
            m_mailbox.itemClick(i, item->data(0, Qt::UserRole).toInt());
            m_mailbox.doubleClick(i);
        });
    }
    // Setting each tab's caption left the last one shown.
    m_folder->setCurrentIndex(1);
    // Must follow the loop: populate() goes through both tabs and needs each list and its sorter.
    populate();
    if (m_focusedList)
        m_lists[std::size_t(*m_focusedList)]->setFocus();
}

// The wish is stored first, so a call made before the build is not lost.
void BoiteMessageWindow::showCallBack(int i, bool visible)
{
    m_callBack[std::size_t(i)] = visible;
    if (isBuilt())
        m_buttons[std::size_t(i)][CdeRappelMsg]->setVisible(visible);
}

void BoiteMessageWindow::openWindow()
{
    // A window already loaded is just brought forward, with its lists and call-back buttons as
    // they were. On a fresh load the buttons are hidden before load(), so that a callBackVisible
    // signal sent during the load is not undone.
    if (!m_mailbox.isLoaded()) {
        for (int i = 0; i < 2; ++i)
            showCallBack(i, false);
        m_mailbox.load();
    }
    show();
    raise();
}

void BoiteMessageWindow::closeEvent(QCloseEvent* event)
{
    // Only the user's close reaches here; an unload by code hides the window.
    m_mailbox.closeByUser();
    event->accept();
}

// Gives the tag stored in the row, not its position, which changes when the user sorts by a
// header. The list keeps Qt's single selection, so the first item is the one selected; without a
// selection the result is empty.
std::optional<int> BoiteMessageWindow::selection(int i) const
{
    const QList<QTreeWidgetItem*> items = ListView1(i)->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    return items.first()->data(0, Qt::UserRole).toInt();
}

// Play and call back pass the current selection, which may be empty. The other actions pass just
// the tab and rely on the row the logic was told of through itemClick(). The kButtonCount case
// does nothing and completes the switch over the enum.
void BoiteMessageWindow::clickOn(int i, Button b)
{
    switch (b) {
    case CdePlayMsg: m_mailbox.play(i, selection(i)); break;
    case CdeDelMsg: m_mailbox.remove(i); break;
    case CdeAchiMsg: m_mailbox.archive(i); break;
    case CdeSendMsg: m_mailbox.transmit(i); break;
    case CdeRedirigeMsg: m_mailbox.redirect(i); break;
    case CdeRappelMsg: m_mailbox.callBack(i, selection(i)); break;
    case kButtonCount: break;
    }
}

void BoiteMessageWindow::populate()
{
    for (int i = 0; i < 2; ++i) {
        QTreeWidget* listing = ListView1(i);
        foundation::HeaderSort& sort = *m_sorts[std::size_t(i)];
        // Clearing deletes the items and with them the selection, so no item pointer may be kept
        // across a refill.
        listing->clear();
        for (const MessageRow& l : m_mailbox.rows(i)) {
            // The state column has no text, as its icon shows the state.
            QTreeWidgetItem* item = sort.addRow({QString(), l.column2, l.column3});
            item->setIcon(0, smallIcon(l.icon));
            item->setData(0, Qt::UserRole, l.tag);
        }
        sort.refilled();
        // The stored widths were made for a smaller system font: a date or caller that would be
        // cut widens its column.
        const QAbstractItemView& view = *listing;
        // The base class reference is needed because QTreeView makes sizeHintForColumn()
        // protected. Columns only grow here: one of 120 pixels with a hint of 150 becomes 150, and
        // a later hint of 90 leaves it at 150. Column 0 holds just the icon and keeps its width.
        for (int c = 1; c <= 2; ++c)
            listing->setColumnWidth(c, std::max(listing->columnWidth(c), view.sizeHintForColumn(c)));
    }
}

} // namespace dalvora::voicemail
