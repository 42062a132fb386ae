/*
 * Shows the logic's ACD groups in a two-column grid, name and check box, in a frameless window
 * that the agent can move and resize. Changes run both ways: the logic's signals rewrite the rows
 * and the geometry, while ticks, moves and resizes are reported back to it. Two flags and
 * comparisons with the logic's own values keep a change that came from the logic from being
 * reported as the agent's. The child widgets exist only once build() has run, so code that may run
 * earlier tests isBuilt().
 */
#include "formlisteacdadmin.h"

#include "agent/listeacdadmin.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace dalvora::agent {

namespace {

constexpr int kCheckBoxColumn = 1; // the box, its hidden tag the group number
constexpr int kCheckBoxWidth = 30; // pixels: a narrow column for the box

} // namespace

FormListeACDAdmin::FormListeACDAdmin(ListeAcdAdmin& logic, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_logic(logic),
      m_texts(texts)
{
    setObjectName(QStringLiteral("FormListeACDAdmin"));
    foundation::showWithoutFocus(*this);
    // Moves must reach mouseMoveEvent with no button held as well; without tracking Qt sends them
    // only during a press.
    setMouseTracking(true);
    // Unbuilt, the grid is filled from the logic when it is built.
    connect(&m_logic, &ListeAcdAdmin::opened, this, &FormListeACDAdmin::load);
    connect(&m_logic, &ListeAcdAdmin::closed, this, &QWidget::hide);
    connect(&m_logic, &ListeAcdAdmin::rowsChanged, this, &FormListeACDAdmin::fill);
    connect(&m_logic, &ListeAcdAdmin::rowChanged, this, &FormListeACDAdmin::applyRow);
    connect(&m_logic, &ListeAcdAdmin::geometryChanged, this, &FormListeACDAdmin::applyGeometry);
}

void FormListeACDAdmin::build()
{
    m_title = new QLabel(this);
    m_grid = new QTableWidget(0, 2, this);
    m_ok = new QPushButton(this);
    m_title->setObjectName(QStringLiteral("Lab_Windows"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("background: #1F3A68; color: white; font-weight: bold;"));
    m_title->setCursor(Qt::SizeAllCursor);
    // The label would get the press itself, so the window watches it to start its move.
    m_title->installEventFilter(this);
    m_grid->setObjectName(QStringLiteral("SpreadACD"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(kCheckBoxColumn, QHeaderView::Fixed);
    m_grid->setColumnWidth(kCheckBoxColumn, kCheckBoxWidth);
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setFixedSize(60, 24);

    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged also fires when code sets an item; m_reconstruction marks those changes, so
        // that only a tick by the agent reaches clickCheckBox.
        if (m_reconstruction || item->column() != kCheckBoxColumn)
            return;
        m_grid->setCurrentItem(item);
        m_logic.clickCheckBox(item->row(), item->checkState() == Qt::Checked);
    });
    connect(m_ok, &QPushButton::clicked, &m_logic, &ListeAcdAdmin::shutDown);
    fill();
    placeChildren();
}

void FormListeACDAdmin::recordScreen()
{
    if (const QScreen* s = screen()) {
        const QSize screenSize = platform::pixelsToTwips(s->geometry().size(), logicalDpiX());
        m_logic.setScreenSize(screenSize.width(), screenSize.height());
    }
}

void FormListeACDAdmin::load()
{
    // The title and the button are created by build(), so this comes first. Their texts are read
    // at each opening, not once at the build.
    ensureBuilt();
    m_title->setText(m_texts.ReadString(textids::kACDGroups));
    m_ok->setToolTip(m_texts.ReadString(textids::kConfirm));
    recordScreen();
    applyGeometry();
    show();
    raise();
}

void FormListeACDAdmin::applyGeometry()
{
    const double dpi = logicalDpiX();
    // The old value is put back rather than false, so a nested call does not lift the guard of the
    // outer one.
    const bool before = m_application;
    m_application = true;
    // The frame's place, as moveEvent reads it back.
    resize(platform::twipsToPixels(m_logic.width(), dpi), platform::twipsToPixels(m_logic.height(), dpi));
    move(platform::twipsToPixels(m_logic.left(), dpi), platform::twipsToPixels(m_logic.top(), dpi));
    m_application = before;
}

void FormListeACDAdmin::fill()
{
    if (!isBuilt())
        return;
    // Held over the whole refill; applyRow restores the value it found, so the flag stays set
    // between rows.
    m_reconstruction = true;
    const auto& rows = m_logic.rows();
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        // The grid takes ownership of the items and deletes those they replace.
        m_grid->setItem(r, 0, new QTableWidgetItem(rows[size_t(r)].nameText));
        auto* mailboxNumber = new QTableWidgetItem;
        mailboxNumber->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        m_grid->setItem(r, kCheckBoxColumn, mailboxNumber);
        applyRow(r);
    }
    m_reconstruction = false;
}

void FormListeACDAdmin::applyRow(int line)
{
    if (!isBuilt())
        return;
    QTableWidgetItem* mailboxNumber = m_grid->item(line, kCheckBoxColumn);
    // A line number outside the grid or the logic's rows is ignored; a negative one finds no item.
    if (!mailboxNumber || std::size_t(line) >= m_logic.rows().size())
        return;
    const ListeAcdAdmin::Line& l = m_logic.rows()[std::size_t(line)];
    const bool before = m_reconstruction;
    m_reconstruction = true;
    mailboxNumber->setCheckState(l.checked ? Qt::Checked : Qt::Unchecked);
    mailboxNumber->setData(Qt::UserRole, l.numberValue);
    m_reconstruction = before;
}

void FormListeACDAdmin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double dpi = logicalDpiX();
    // A size that is the logic's own, rounded to pixels, is not a resize by the agent.
    const QSize logical(platform::twipsToPixels(m_logic.width(), dpi), platform::twipsToPixels(m_logic.height(), dpi));
    // At 96 dpi a pixel is 15 twips: 1000 twips is 66.67 pixels, so 67 would read back as 1005 and
    // the logic's size would drift without this comparison.
    if (!m_application && size() != logical)
        m_logic.resizeTo(platform::pixelsToTwips(width(), dpi), platform::pixelsToTwips(height(), dpi));
    if (isBuilt())
        placeChildren();
}

void FormListeACDAdmin::placeChildren()
{
    const double dpi = logicalDpiX();
    // The grid fills the window under the title, the button sits in the lower right corner.
    const int title = m_title->sizeHint().height() + 4;
    m_title->setGeometry(0, 0, width(), title);
    // At 96 dpi the 445 twips left below the grid are just under 30 pixels, and the button's top
    // sits 450 twips, 30 pixels, above the lower edge, so the button starts about where the grid
    // ends.
    m_grid->setGeometry(0, title, width() - platform::twipsToPixels(50, dpi),
                          height() - title - platform::twipsToPixels(700 - 255, dpi));
    m_ok->move(width() - m_ok->width() - platform::twipsToPixels(100, dpi),
               height() - platform::twipsToPixels(450, dpi));
}

void FormListeACDAdmin::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const double dpi = logicalDpiX();
    const QPoint logical(platform::twipsToPixels(m_logic.left(), dpi), platform::twipsToPixels(m_logic.top(), dpi));
    // A move made by applyGeometry ends at the logic's own place, so the comparison alone filters
    // it out.
    if (pos() != logical)
        m_logic.moveWindow(platform::pixelsToTwips(x(), dpi), platform::pixelsToTwips(y(), dpi));
}

bool FormListeACDAdmin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        foundation::startWindowMove(*this);
        // Consumed, so the label does not also handle the press.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormListeACDAdmin::mousePressEvent(QMouseEvent* event)
{
    foundation::ResizeWinMouseDown(*this, event->buttons(), event->position());
}

void FormListeACDAdmin::mouseMoveEvent(QMouseEvent* event)
{
    foundation::ResizeWinMouseMove(*this, event->position());
}

void FormListeACDAdmin::closeEvent(QCloseEvent* event)
{
    // The same shutDown as the OK button, so either way of closing goes through the logic.
    m_logic.shutDown();
    event->accept();
}

} // namespace dalvora::agent
