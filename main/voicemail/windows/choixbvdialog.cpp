/*
 * Lets the agent pick a subscriber's mailbox in a modal dialog and returns the answer to the
 * caller. The buttons call ChoixBv, which decides and answers with signals: new rows, the wait
 * cursor, or the end of the dialog. ChoixBvWindow::choose() creates both objects on its stack and
 * runs the dialog in a nested event loop. During that loop cancel() can reach the open choice
 * through m_open.
 */
#include "voicemail/windows/choixbvdialog.h"
#include "foundation/waits.h"

#include "foundation/texts.h"
#include "foundation/windows/headersort.h"
#include "platform/clock.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dalvora::voicemail {

namespace {

int px(int twips) { return platform::twipsToPixels(twips, platform::kDpiReference); }

QIcon subscriberIcon()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x3a, 0x5a, 0x8c));
    g.drawEllipse(QRectF(5, 1, 6, 6));
    g.drawRoundedRect(QRectF(2, 8, 12, 7), 3, 3);
    return QIcon(p);
}

} // namespace

// The widgets start without a parent; adding them to the layouts gives them to the frame or the
// dialog, which then delete them. The choice must already be loaded, because its rows are read at
// the end of the constructor.
ChoixBvDialog::ChoixBvDialog(ChoixBv& choice, const foundation::Texts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_choice(choice),
      m_list(new QTreeWidget), m_ok(new QPushButton(texts.ReadString(textids::kOK))),
      m_refresh(new QPushButton(texts.ReadString(textids::kRefresh))), m_cancel(new QPushButton(texts.ReadString(textids::kCancel)))
{
    setObjectName(QStringLiteral("ChoixBv"));
    setWindowTitle(texts.ReadString(textids::kChooseMailbox));
    setModal(true);
    auto* frameBox = new QGroupBox(texts.ReadString(textids::kMailboxChoiceSubscribers));
    frameBox->setObjectName(QStringLiteral("FrameListBv"));
    m_list->setObjectName(QStringLiteral("ListeViewBV"));
    m_list->setRootIsDecorated(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setToolTip(QStringLiteral("Sélectionner un abonné"));
    m_list->setHeaderLabels({texts.ReadString(textids::kIdentityName), texts.ReadString(textids::kMailboxChoiceMailbox)});
    m_list->setColumnWidth(0, px(2500));
    m_list->setColumnWidth(1, px(2000));
    m_list->setMinimumSize(px(4700), px(2600));
    m_sort = new foundation::HeaderSort(*m_list, texts.order(), [](int) { return Qt::AscendingOrder; });
    auto* inFrame = new QVBoxLayout(frameBox);
    inFrame->addWidget(m_list);
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_refresh->setObjectName(QStringLiteral("Cde_Actualiser"));
    m_cancel->setObjectName(QStringLiteral("Cde_Annuler"));
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter pressed in the
    // list would then click one of them.
    m_ok->setAutoDefault(false);
    m_refresh->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    auto* buttonList = new QHBoxLayout;
    buttonList->addWidget(m_ok);
    buttonList->addWidget(m_refresh);
    buttonList->addWidget(m_cancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frameBox);
    outer->addLayout(buttonList);

    // The item carries its index in ChoixBv::rows(). With no row selected an empty optional is
    // passed, and ChoixBv decides what that means.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        const QList<QTreeWidgetItem*> items = m_list->selectedItems();
        m_choice.validate(items.isEmpty() ? std::nullopt : std::optional<int>(items.first()->data(0, Qt::UserRole).toInt()));
    });
    connect(m_refresh, &QPushButton::clicked, &m_choice, &ChoixBv::refresh);
    connect(m_cancel, &QPushButton::clicked, &m_choice, &ChoixBv::cancel);
    connect(&m_choice, &ChoixBv::rowsChanged, this, &ChoixBvDialog::populate);
    // accept() is used because reject() is overridden to ask the logic. The dialog's result code
    // is not read: choose() takes the answer from ChoixBv.
    connect(&m_choice, &ChoixBv::hideWindow, this, &QDialog::accept);
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. With the
    // signals true, true, false, the second is ignored and the single restore brings the normal
    // cursor back.
    connect(&m_choice, &ChoixBv::waitCursor, this, [this](bool awaiting) {
        if (awaiting == m_cursor)
            return;
        m_cursor = awaiting;
        if (awaiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // The choice was loaded before this dialog connected to it, so no rowsChanged signal will
    // bring these first rows.
    populate();
}

// Escape arrives here as well as the close box. QDialog::reject() is not called, so the dialog
// stays open until ChoixBv emits hideWindow.
void ChoixBvDialog::reject()
{
    // The close box during a refresh waits for it to end; otherwise it cancels.
    if (!m_choice.waiting())
        m_choice.cancel();
}

void ChoixBvDialog::populate()
{
    m_list->clear();
    const QIcon icon = subscriberIcon();
    for (int i = 0; i < m_choice.rows().size(); ++i) {
        const SubscriberRow& l = m_choice.rows().at(i);
        QTreeWidgetItem* item = m_sort->addRow({l.nameText, l.mailboxNumber});
        item->setIcon(0, icon);
        // The index in rows() is stored because sorting changes the order on screen; the position
        // in the view would name the wrong subscriber.
        item->setData(0, Qt::UserRole, i);
    }
    m_sort->refilled();
    // Leaves no row selected or current after a fill, so OK cannot confirm a row the agent did not
    // pick from the new list.
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr);
}

// The dialog is declared after the choice it refers to, so it is destroyed first.
QString ChoixBvWindow::choose(const QString& excluded)
{
    ChoixBv choice(m_tables, m_commands, m_questions, m_texts, m_durations);
    choice.load(excluded);
    ChoixBvDialog dialogue(choice, m_texts);
    // Set just for the nested loop and cleared right after it, since it points to a local object
    // that ends with this call.
    m_open = &choice;
    platform::runNested(waits::kMailboxChooserDialog, platform::NestedWaits::Kind::Arrivals, [&] { dialogue.exec(); });
    m_open = nullptr;
    return choice.choice();
}

// Runs while choose() is still in its nested loop, so it returns before choose() does; the caller
// must not take true to mean that choose() has finished.
bool ChoixBvWindow::cancel()
{
    if (!m_open)
        return false;
    m_open->unload();
    return true;
}

} // namespace dalvora::voicemail
