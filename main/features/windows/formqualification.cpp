/*
 * Puts a picker on screen for one of three kinds of qualification and keeps it in step with its
 * logic. The logic decides rows, selection, position and layout in twips; this window converts to
 * pixels, draws, and reports its actual geometry back whenever it moves or is resized. Signals for
 * place, show and hide drive the window from the start, while the grid and labels are created
 * later, so the handlers that touch them check isBuilt(). Rows count from 1 in the logic and from
 * 0 in the grid.
 */
#include "features/windows/formqualification.h"

#include "features/qualificationpicker.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>

namespace dalvora::features {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QFrame* row(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromUtf8(name));
    f->setFrameShape(QFrame::HLine);
    return f;
}

// Gives the window a different object name for each kind; Out breaks from the switch to the final
// return.
QString windowName(QualifKind kind)
{
    switch (kind) {
    case QualifKind::Acd: return QStringLiteral("FormQualification");
    case QualifKind::In: return QStringLiteral("FormQualification_IN");
    case QualifKind::Out: break;
    }
    return QStringLiteral("FormQualification_OUT");
}

} // namespace

FormQualification::FormQualification(QualificationPicker& logic, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_logic(logic),
      m_titleText(texts.ReadString(textids::kQualification)), m_confirmText(texts.ReadString(textids::kConfirm))
{
    setObjectName(windowName(logic.kind()));
    foundation::showWithoutFocus(*this);
    setAutoFillBackground(true);
    connect(&m_logic, &QualificationPicker::changed, this, &FormQualification::refreshEntry);
    connect(&m_logic, &QualificationPicker::selectionChanged, this, [this](int row) {
        // A selection made before the build is not lost: refreshEntry() reads it again from
        // LigneQualif().
        if (isBuilt())
            m_grid->selectRow(row - 1);
    });
    connect(&m_logic, &QualificationPicker::placeRequested, this, [this](const QRect& t) {
        const double d = dpi();
        // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and a width of 1500 becomes
        // 100.
        setGeometry(QRect(platform::twipsToPixels(t.topLeft(), d), platform::twipsToPixels(t.size(), d)));
    });
    connect(&m_logic, &QualificationPicker::showRequested, this, [this] {
        show();
        raise();
    });
    connect(&m_logic, &QualificationPicker::hideRequested, this, &QWidget::hide);
    // Unloading just hides the window too; the object stays and can be shown again.
    connect(&m_logic, &QualificationPicker::unloadRequested, this, &QWidget::hide);
    const double d = dpi();
    resize(platform::twipsToPixels(QualificationPicker::kDesign.size(), d));
    move(platform::twipsToPixels(QualificationPicker::kDesign.topLeft(), d));
    // Qt holds back move and resize events while a widget is hidden, so the starting geometry is
    // reported by hand.
    reportGeometry();
}

void FormQualification::build()
{
    m_title = makeLabel(this, "Lab_Windows");
    m_title->setText(m_titleText);
    m_title->installEventFilter(this);
    m_lineUp = row(this, "Line_up");
    m_grid = new QTableWidget(0, 1, this);
    m_grid->setObjectName(QStringLiteral("SpreadQualif"));
    m_grid->horizontalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lineSepUp = row(this, "Line_Sep_Up");
    // For the other kinds m_acd and m_ref stay null. They are created together, so a test of m_acd
    // covers both.
    if (m_logic.kind() == QualifKind::Acd) {
        m_acd = makeLabel(this, "Acd_Str");
        m_ref = makeLabel(this, "RefcomStr");
        m_ref->hide();
    }
    m_tel = makeLabel(this, "CorrespondantTel");
    m_name = makeLabel(this, "CorrespondantName");
    m_lineSepDown = row(this, "Line_Sep_down");
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_ok->setText(QStringLiteral("\u2714"));
    m_ok->setToolTip(m_confirmText);
    // Grid row 0 is row 1 for the logic.
    connect(m_grid, &QTableWidget::cellClicked, &m_logic, [this](int row, int) { m_logic.select(row + 1); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, &m_logic, [this](int row, int) { m_logic.doubleClickRow(row + 1); });
    connect(m_ok, &QToolButton::clicked, &m_logic, &QualificationPicker::Cde_Ok_Click);
    refreshEntry();
}

double FormQualification::dpi() const
{
    const QScreen* s = screen();
    // Falls back to the reference density when the widget has no screen.
    return s ? s->logicalDotsPerInch() : platform::kDpiReference;
}

void FormQualification::reportGeometry()
{
    const double d = dpi();
    const QScreen* s = screen();
    // With no screen the logic receives an invalid QSize instead of a measured one.
    const QSize screenSize = s ? platform::pixelsToTwips(s->geometry().size(), d) : QSize();
    m_logic.setGeometryTwips(QRect(platform::pixelsToTwips(pos(), d), platform::pixelsToTwips(size(), d)), screenSize);
}

// Rebuilds the grid from the logic's rows, then restores the selection, fills the caller labels
// and places everything again.
void FormQualification::refreshEntry()
{
    if (!isBuilt())
        return;
    const std::vector<QualifRow>& rows = m_logic.rows();
    m_grid->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* item = new QTableWidgetItem(rows[std::size_t(i)].label);
        // The tag travels with the item as user data and is not displayed.
        item->setData(Qt::UserRole, rows[std::size_t(i)].tag);
        m_grid->setItem(i, 0, item);
    }
    // Zero or less means that no row is chosen; the grid's selection is then left alone.
    if (m_logic.LigneQualif() > 0)
        m_grid->selectRow(m_logic.LigneQualif() - 1);
    if (m_acd) {
        m_acd->setText(m_logic.Acd_Str());
        m_ref->setText(m_logic.RefcomStr());
    }
    m_tel->setText(m_logic.CorrespondantTel());
    m_name->setText(m_logic.CorrespondantName());
    layOut();
}

// Asks the logic for a layout that fits the current size, in twips both ways, and converts each
// rectangle at the same dpi. Resize events can arrive before the build, hence the check.
void FormQualification::layOut()
{
    if (!isBuilt())
        return;
    const double d = dpi();
    const PickerLayout l = m_logic.layout(platform::pixelsToTwips(size(), d));
    const auto px = [d](const QRect& r) { return platform::twipsToPixels(r, d); };
    // Separator lines span the layout's width and are 15 twips high, one pixel at 96 dpi.
    const auto stroke = [&](QFrame* f, int y) { f->setGeometry(px(QRect(0, y, l.width, 15))); };
    m_title->setGeometry(px(l.labWindows));
    stroke(m_lineUp, l.lineUpY);
    m_grid->setGeometry(px(l.grid));
    m_grid->setColumnWidth(0, platform::twipsToPixels(QualificationPicker::kColumnWidth, d));
    stroke(m_lineSepUp, l.lineSepUpY);
    if (m_acd)
        m_acd->setGeometry(px(l.acdStr));
    m_tel->setGeometry(px(l.correspondentTel));
    m_name->setGeometry(px(l.correspondentName));
    stroke(m_lineSepDown, l.lineSepDownY);
    m_ok->setGeometry(px(l.cdeOk));
}

bool FormQualification::eventFilter(QObject* watched, QEvent* event)
{
    // windowHandle() is null until the native window exists. startSystemMove() hands the drag to
    // the window system, and the new position comes back through moveEvent().
    if (watched == m_title && event->type() == QEvent::MouseButtonPress && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return BuiltWhenShown::eventFilter(watched, event);
}

void FormQualification::resizeEvent(QResizeEvent* event)
{
    BuiltWhenShown::resizeEvent(event);
    // The logic learns the new size first, then the widgets are laid out for it.
    reportGeometry();
    layOut();
}

void FormQualification::moveEvent(QMoveEvent* event)
{
    BuiltWhenShown::moveEvent(event);
    // Moving does not change the size, so no new layout is needed.
    reportGeometry();
}

} // namespace dalvora::features
