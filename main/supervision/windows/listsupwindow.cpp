/*
 * Lets the user pick one entry from a list and reports its position through chosen, without acting
 * on the choice or closing itself. fill replaces the lines whenever the caller has new entries.
 * The width is kept while the height may change; closing stores the height in twips, and the next
 * constructor reads it back.
 */
#include "supervision/windows/listsupwindow.h"

#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "supervision/chatsettings.h"
#include "supervision/chatsup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace dalvora::supervision {

namespace {
constexpr int kDesignWidth = 4200;
constexpr int kMinHeight = 2500;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = 330;
} // namespace

ListSupWindow::ListSupWindow(const foundation::Settings& settings, const foundation::Texts& texts, QWidget* parent)
    : ChatFrame("FormListSUP", parent), m_settings(settings), m_list(new QListWidget(this)),
      m_ok(new QPushButton(this)), m_quit(new QPushButton(this))
{
    m_title->setText(texts.ReadString(chat::texts::kSupervisorList));
    m_list->setObjectName(QStringLiteral("ListSup"));
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_ok->setText(texts.ReadString(chat::texts::kOk));
    m_quit->setObjectName(QStringLiteral("Cde_Quit"));
    m_quit->setText(texts.ReadString(chat::texts::kCloseText));
    connect(m_ok, &QPushButton::clicked, this, [this] { Q_EMIT chosen(m_list->currentRow()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT chosen(m_list->currentRow()); });
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);

    int height = kMinHeight;
    // A value that does not parse leaves 2500. A stored 0 or less also gives 2500, 1800 is raised
    // to 2500 by the max below, and 3000 stays 3000.
    if (const std::optional<qint32> saved =
            platform::toInt32(m_settings.LireParam(chat::kSectionListSup, chat::kHeight).trimmed()))
        height = *saved <= 0 ? kMinHeight : *saved;
    setMinimumHeight(px(kMinHeight));
    resize(px(kDesignWidth), px(std::max(height, kMinHeight)));
    keepWidth();
}

// With available false, noneText becomes the lone line and current is ignored. Otherwise line n is
// entries[n], so the position sent by chosen is an index into the caller's list.
void ListSupWindow::fill(const QList<SupEntry>& entries, int current, bool available, const QString& noneText)
{
    m_list->clear();
    m_list->setEnabled(available);
    m_ok->setEnabled(available);
    if (!available) {
        m_list->addItem(noneText);
        return;
    }
    for (const SupEntry& e : entries)
        m_list->addItem(e.nameText + QStringLiteral(" - ") + e.label);
    m_list->setCurrentRow(current);
}

void ListSupWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (restoreWidth())
        return;
    const int w = width();
    const int margin = px(100);
    m_title->setGeometry(0, 0, w, px(300));
    m_list->setGeometry(margin, px(350), w - 2 * margin, height() - px(1200));
    // The buttons start 500 twips above the bottom (330 + 200 - 30). At a height of 2500 the list
    // spans 350 to 1650 and the buttons 2000 to 2330.
    const int buttonsTop = height() - (px(kButtonHeight) + px(200)) + px(30);
    m_quit->setGeometry(margin, buttonsTop, px(kButtonWidth), px(kButtonHeight));
    m_ok->setGeometry(w - margin - px(kButtonWidth), buttonsTop, px(kButtonWidth), px(kButtonHeight));
}

void ListSupWindow::closeEvent(QCloseEvent* event)
{
    // Saved before closing is emitted, and in twips, so that the height survives a change of
    // screen scaling.
    m_settings.EcrireParam(chat::kSectionListSup, chat::kHeight,
                           QString::number(platform::pixelsToTwips(height(), logicalDpiY())));
    Q_EMIT closing();
    QWidget::closeEvent(event);
}

} // namespace dalvora::supervision
