#include "gridcolumns.h"

#include "foundation/userquestions.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace dalvora::history {

void showRefusedWrite(QWidget& window, foundation::UserQuestions& questions, const QString& error)
{
    QPointer<QWidget> guard(&window);
    QTimer::singleShot(0, &window, [guard, &questions, error] {
        if (guard)
            questions.errorMessage(QStringLiteral("Enregistrement impossible : ") + error, guard->windowTitle());
    });
}

void setCharacterWidths(QTableView& view, const QList<double>& units)
{
    // The grid's unit is a digit's width with its share of the cell's margins.
    const double unit = view.fontMetrics().horizontalAdvance(QLatin1Char('0')) * 1.1;
    // A caption is never cut: a column is at least as wide as its header's text.
    const QHeaderView& header = *view.horizontalHeader();
    const QAbstractItemModel* model = view.model();
    for (int c = 0; c < units.size(); ++c) {
        const QString caption = model ? model->headerData(c, Qt::Horizontal).toString() : QString();
        const int captionWidth = caption.isEmpty() ? 0 : header.fontMetrics().horizontalAdvance(caption) + 12;
        view.setColumnWidth(c, std::max({8, int(units[c] * unit + 0.5) + 4, captionWidth}));
    }
}

void ButtonCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QStyleOptionButton button;
    const int side = qMin(24, qMin(option.rect.width(), option.rect.height()) - 2);
    button.rect = QRect(option.rect.center() - QPoint(side / 2, side / 2), QSize(side, side));
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.text = QStringLiteral("☎");
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, w);
}

QWidget* BoundedTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_maxLength > 0)
        line->setMaxLength(m_maxLength);
    return editor;
}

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

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    const int i = combo->currentIndex();
    const bool fromList = i >= 0 && combo->currentText() == m_items.value(i);
    model->setData(index, fromList ? m_values.value(i) : combo->currentText(), Qt::EditRole);
}

} // namespace dalvora::history
