/*
 * Sets the column widths of table grids and supplies the delegates that paint or edit their
 * special cells. ColumnFitter measures a view and its model, then measures again on model changes
 * and viewport resizes; setCharacterWidths sets the widths once. The delegates keep no state per
 * cell: the views hand them an index, and ChoiceDelegate translates between the stored value and
 * the item shown on display, on opening the editor and on committing it.
 */
#include "gridcolumns.h"
#include "foundation/waits.h"

#include "foundation/userquestions.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace dalvora::history {

// The zero timer fires once control is back in the event loop, after the edit that failed has
// unwound. The window is the timer's context, so its destruction cancels the message. The error
// text is copied, but questions is held by reference and must outlive the pending call.
void showRefusedWrite(QWidget& window, foundation::UserQuestions& questions, const QString& error)
{
    QPointer<QWidget> guard(&window);
    QTimer::singleShot(0, &window, [guard, &questions, error] {
        if (guard)
            questions.errorMessage(waits::kHistoryWriteRefused, QStringLiteral("Enregistrement impossible : ") + error, guard->windowTitle());
    });
}

namespace {

// A width in the grid's character units, never narrower than the column's caption.
int unitsWidth(const QTableView& view, int column, double units)
{
    // The grid's unit is a digit's width with its share of the cell's margins.
    const double unit = view.fontMetrics().horizontalAdvance(QLatin1Char('0')) * 1.1;
    const QAbstractItemModel* model = view.model();
    const QString caption = model ? model->headerData(column, Qt::Horizontal).toString() : QString();
    const int captionWidth = caption.isEmpty() ? 0 : view.horizontalHeader()->fontMetrics().horizontalAdvance(caption) + 12;
    // With digits 7 pixels wide a unit is 7.7 pixels, so 10 units give 77 + 4 = 81. A caption of
    // 90 pixels needs 90 + 12 = 102 and wins; 8 pixels is the floor for tiny widths.
    return std::max({8, int(units * unit + 0.5) + 4, captionWidth});
}

} // namespace

// The captions are read from the model, so it must be set and captioned before this call for them
// to count.
void setCharacterWidths(QTableView& view, const QList<double>& units)
{
    for (int c = 0; c < units.size(); ++c)
        view.setColumnWidth(c, unitsWidth(view, c, units[c]));
}

// The view is the parent and destroys the fitter with itself. The filter sits on the viewport,
// whose width is the room that fit shares out. No width is set until follow or a resize.
ColumnFitter::ColumnFitter(QTableView& view, QList<ColumnFit> columns)
    : QObject(&view), m_view(view), m_columns(std::move(columns))
{
    view.viewport()->installEventFilter(this);
}

// The old connections go first; otherwise a repeated call for the same model would add a second
// set and refit twice for each change.
void ColumnFitter::follow()
{
    for (const QMetaObject::Connection& c : std::as_const(m_model))
        disconnect(c);
    m_model.clear();
    if (const QAbstractItemModel* model = m_view.model()) {
        const auto refit = [this] { fit(); };
        m_model = {connect(model, &QAbstractItemModel::modelReset, this, refit),
                   connect(model, &QAbstractItemModel::layoutChanged, this, refit),
                   connect(model, &QAbstractItemModel::rowsInserted, this, refit),
                   connect(model, &QAbstractItemModel::rowsRemoved, this, refit),
                   connect(model, &QAbstractItemModel::dataChanged, this, refit),
                   connect(model, &QAbstractItemModel::headerDataChanged, this, refit)};
    }
    fit();
}

// The event is passed on, so the view still handles its own resize.
bool ColumnFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

// The first pass measures the visible columns and adds up the fixed widths and the shares apart;
// the second sets the widths, once the room left over is known. Columns without a rule, or rules
// without a column, are left alone.
void ColumnFitter::fit()
{
    QHeaderView& header = *m_view.horizontalHeader();
    const QAbstractItemView& cells = m_view; // where the table's own size hint is public
    header.setStretchLastSection(false);
    const int count = std::min(int(m_columns.size()), header.count());
    QList<int> natural(count, 0);
    int taken = 0;
    int shared = 0;
    for (int c = 0; c < count; ++c) {
        if (m_view.isColumnHidden(c))
            continue;
        // Fixed stops the user from dragging the section, while setColumnWidth still works.
        header.setSectionResizeMode(c, QHeaderView::Fixed);
        natural[c] = m_columns[c].rule == ColumnFit::Units
                         ? unitsWidth(m_view, c, m_columns[c].units)
                         : std::max(cells.sizeHintForColumn(c), header.sectionSizeHint(c));
        (m_columns[c].rule == ColumnFit::Rest ? shared : taken) += natural[c];
    }
    // The shares are rounded as they add up, so that together they fill the room; none is
    // narrower than its caption.
    const int room = std::max(0, m_view.viewport()->width() - taken);
    // With a room of 301 and shares of 100 and 200, the first column ends at 301 * 100 / 300 = 100
    // and the second at 301, so they get 100 and 201 and no pixel is lost. If a caption forces a
    // column wider, given records it and the next one gets less. With no room left, the shares
    // fall back to their captions' widths.
    int given = 0;
    int sharedSoFar = 0;
    for (int c = 0; c < count; ++c) {
        if (m_view.isColumnHidden(c))
            continue;
        int width = natural[c];
        if (m_columns[c].rule == ColumnFit::Rest) {
            sharedSoFar += natural[c];
            const int upTo = int(qint64(room) * sharedSoFar / std::max(1, shared));
            width = std::max(header.sectionSizeHint(c), upTo - given);
            given += width;
        }
        m_view.setColumnWidth(c, width);
    }
}

void ButtonCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QStyleOptionButton button;
    // A cell of 60 by 20 gives a square button of 18 pixels; from a height of 26 on it stays at
    // 24.
    const int side = qMin(24, qMin(option.rect.width(), option.rect.height()) - 2);
    button.rect = QRect(option.rect.center() - QPoint(side / 2, side / 2), QSize(side, side));
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.text = QStringLiteral("☎");
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, w);
}

// A limit of 0 or less leaves the editor unbounded, and an editor that is not a line edit is
// returned unchanged.
QWidget* BoundedTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_maxLength > 0)
        line->setMaxLength(m_maxLength);
    return editor;
}

// Items and values are paired by position, so a list of values must be as long as the items.
ChoiceDelegate::ChoiceDelegate(QStringList items, QStringList values, bool editable, QObject* parent)
    : QStyledItemDelegate(parent), m_items(std::move(items)), m_values(std::move(values)), m_editable(editable)
{
    if (m_values.isEmpty())
        m_values = m_items;
}

QString ChoiceDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const qsizetype i = m_values.indexOf(value.toString());
    return i >= 0 ? m_items.at(i) : QStyledItemDelegate::displayText(value, locale);
}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->addItems(m_items);
    combo->setEditable(m_editable);
    return combo;
}

// Reads the edit role, which holds the stored value and not the label. A value outside the list is
// kept as text in an editable combo; otherwise nothing is selected.
void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    const QString stored = index.data(Qt::EditRole).toString();
    const qsizetype i = m_values.indexOf(stored);
    if (i >= 0)
        combo->setCurrentIndex(int(i));
    else if (m_editable)
        combo->setEditText(stored);
    else
        combo->setCurrentIndex(-1);
}

// In an editable combo the index can stay on an item while other text is typed, so the text is
// compared too. If item "A" stores "1", choosing it writes "1", but typing "Ab" over it writes
// "Ab".
void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    const int i = combo->currentIndex();
    const bool fromList = i >= 0 && combo->currentText() == m_items.value(i);
    model->setData(index, fromList ? m_values.value(i) : combo->currentText(), Qt::EditRole);
}

} // namespace dalvora::history
