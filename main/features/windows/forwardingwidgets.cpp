/*
 * Builds the destination and pause frames and converts window geometry between Qt's pixels and
 * twips. DestinationBox passes the user's input to DestinationFrame and repaints from that
 * object's changed signal, so the logic object holds the values shown. The subscriber table works
 * the same way: header clicks sort SubscriberGrid, whose own changed signal refills the table. The
 * geometry functions take the scale from the window they are given.
 */
#include "features/windows/forwardingwidgets.h"

#include "features/destinationframe.h"
#include "features/forwardinggeometry.h"
#include "features/subscribergrid.h"
#include "foundation/texts.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dalvora::features {

DestinationBox::DestinationBox(DestinationFrame& frame, SubscriberGrid* grid, const foundation::Texts& texts,
                               QWidget* parent)
    : QGroupBox(texts.ReadString(textids::kForwardingDestination), parent), m_frame(frame), m_grid(grid)
{
    setObjectName(QStringLiteral("FrameDestinataire"));
    QVBoxLayout* layout = frameLayout(this);
    m_check = new QCheckBox(texts.ReadString(textids::kToVoiceMail), this);
    m_check->setObjectName(QStringLiteral("CheckRenvMV"));
    m_extension = new QLineEdit(this);
    m_extension->setObjectName(QStringLiteral("PosteDestinataire"));
    layout->addWidget(m_check);
    layout->addWidget(m_extension);
    // Without a grid no table is made: m_spread stays null, SpreadBV() returns nullptr and
    // subscriberChosen is not emitted.
    if (m_grid) {
        m_spread = new QTableWidget(0, 2, this);
        m_spread->setObjectName(QStringLiteral("SpreadBV"));
        m_spread->setHorizontalHeaderLabels({texts.ReadString(textids::kForwardingName), texts.ReadString(textids::kForwardingNumber)});
        m_spread->verticalHeader()->hide();
        m_spread->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_spread->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_spread->setSelectionMode(QAbstractItemView::SingleSelection);
        m_spread->horizontalHeader()->setStretchLastSection(true);
        m_spread->horizontalHeader()->setSectionsClickable(true);
        m_spread->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        layout->addWidget(m_spread, 1);
        // Qt counts sections from 0 and sortBy gets them from 1: a click on the name header passes
        // 1, on the number header 2.
        connect(m_spread->horizontalHeader(), &QHeaderView::sectionClicked, m_grid,
                [this](int section) { m_grid->sortBy(section + 1); });
        connect(m_spread, &QTableWidget::cellDoubleClicked, this,
                [this](int row, int) { Q_EMIT subscriberChosen(row); });
        // Later changes arrive by signal; the direct call below shows the rows the grid already
        // holds.
        connect(m_grid, &SubscriberGrid::changed, this, &DestinationBox::fillGrid);
        fillGrid();
    }
    // clicked and textEdited come from user action only, so the values refreshEntry() writes are
    // not sent back to the frame.
    connect(m_check, &QCheckBox::clicked, &m_frame, &DestinationFrame::CheckRenvMV_Click);
    connect(m_extension, &QLineEdit::textEdited, &m_frame, &DestinationFrame::setPosteDestinataire);
    connect(&m_frame, &DestinationFrame::changed, this, &DestinationBox::refreshEntry);
    refreshEntry();
}

void DestinationBox::refreshEntry()
{
    const QSignalBlocker blockedCase(m_check);
    m_check->setChecked(m_frame.CheckRenvMV());
    // While the user types, the frame's text normally equals the field's; skipping setText then
    // keeps the cursor where it is instead of at the end.
    if (m_extension->text() != m_frame.PosteDestinataire())
        m_extension->setText(m_frame.PosteDestinataire());
    m_extension->setEnabled(m_frame.extensionEnabled());
}

// Runs only when m_grid is set. Rows keep the grid's order, so a table row is also the index into
// rows().
void DestinationBox::fillGrid()
{
    const auto& rows = m_grid->rows();
    // The count comes first because setItem needs an existing cell; the table owns its items and
    // deletes the ones replaced or cut off.
    m_spread->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        m_spread->setItem(r, 0, new QTableWidgetItem(rows[std::size_t(r)].nameText));
        m_spread->setItem(r, 1, new QTableWidgetItem(rows[std::size_t(r)].numberValue));
    }
}

PauseBox::PauseBox(bool administrative, const foundation::Texts& texts, QWidget* parent)
    : QGroupBox(texts.ReadString(textids::kPauseWhileForwarded), parent)
{
    setObjectName(QStringLiteral("FrameTypePause"));
    QVBoxLayout* layout = frameLayout(this);
    auto* personal = new QRadioButton(texts.ReadString(textids::kForwardingPersonalPause), this);
    personal->setObjectName(QStringLiteral("OptionPausePersoRenvoi"));
    m_administrative = new QRadioButton(texts.ReadString(textids::kForwardingAdministrativePause), this);
    m_administrative->setObjectName(QStringLiteral("OptionPauseAdministrativeRenvoi"));
    (administrative ? m_administrative : personal)->setChecked(true);
    layout->addWidget(personal);
    layout->addWidget(m_administrative);
    // The two buttons exclude each other as children of one parent, so this one's toggled reports
    // both choices: true for administrative, false for personal. Connected after the initial
    // check, it stays silent during construction.
    connect(m_administrative, &QRadioButton::toggled, this, &PauseBox::administrativeChanged);
}

void restoreWindowGeometry(QWidget& window, const ForwardingGeometry& geometry)
{
    const double dpi = window.logicalDpiX();
    const QScreen* screen = window.screen();
    // With no screen, 1280 by 1024 pixels stands in, which is 19200 by 15360 twips at 96 dpi.
    const QSize screenSize = platform::pixelsToTwips(screen ? screen->availableGeometry().size() : QSize(1280, 1024), dpi);
    const QRect current(platform::pixelsToTwips(window.pos(), dpi), platform::pixelsToTwips(window.size(), dpi));
    const QRect r = platform::twipsToPixels(geometry.RestoreFormPositions(current, screenSize), dpi);
    window.resize(r.size());
    window.move(r.topLeft());
}

void storeGeometry(const QWidget& window, const ForwardingGeometry& geometry)
{
    // pos() includes the window's frame and size() does not; move() and resize() take the same
    // pair, so a stored geometry restores without drift from the frame.
    const double dpi = window.logicalDpiX();
    geometry.SaveFormPositions(
        QRect(platform::pixelsToTwips(window.pos(), dpi), platform::pixelsToTwips(window.size(), dpi)));
}

QVBoxLayout* frameLayout(QGroupBox* frame)
{
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(9, 3, 9, 3);
    layout->setSpacing(2);
    return layout;
}

void forceSize(QWidget& window, int widthTwips, int minHeightTwips)
{
    const double dpi = window.logicalDpiX();
    // Fixes the width both ways, while the height may still grow.
    window.setFixedWidth(platform::twipsToPixels(widthTwips, dpi));
    window.setMinimumHeight(platform::twipsToPixels(minHeightTwips, dpi));
}

} // namespace dalvora::features
