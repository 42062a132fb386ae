#pragma once
// The grids of the database windows: widths in the grid's character units, the dial
// buttons painted in a column, and the drop-down cells of the filtering rules.
#include <QStyledItemDelegate>
#include <QStringList>
#include <QTableView>

namespace dalvora::foundation { class UserQuestions; }

namespace dalvora::history {

// An error box over the window, once the edit that failed has ended: the file refused a
// write and the grid shows the rows as they still are.
void showRefusedWrite(QWidget& window, foundation::UserQuestions& questions, const QString& error);

// Column widths in the grid's character units.
void setCharacterWidths(QTableView& view, const QList<double>& units);

// How a grid's column takes its width: a width in the grid's character units, the width of its
// texts (caption and cells), or a share of what the other columns leave of the grid, in
// proportion to its texts.
struct ColumnFit {
    enum Rule { Units, Texts, Rest };
    Rule rule;
    double units = 0;
};

// Sets a grid's column widths by their rules, again as its rows and its size change.
class ColumnFitter final : public QObject {
public:
    ColumnFitter(QTableView& view, QList<ColumnFit> columns);
    // Follows the view's model: called again when the view takes another one.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QTableView& m_view;
    QList<ColumnFit> m_columns;
    QList<QMetaObject::Connection> m_model;
};

// A column of push buttons, one per row; the view's click on the cell is the press.
class ButtonCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

// A text cell whose editor takes at most that many characters (the field's width).
class BoundedTextDelegate final : public QStyledItemDelegate {
public:
    BoundedTextDelegate(int maxLength, QObject* parent) : QStyledItemDelegate(parent), m_maxLength(maxLength) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_maxLength;
};

// A drop-down cell: the items shown, and what each stores (the items themselves when
// values is empty). A stored value that is not among them shows as stored.
class ChoiceDelegate final : public QStyledItemDelegate {
public:
    ChoiceDelegate(QStringList items, QStringList values, bool editable, QObject* parent);
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList m_items;
    QStringList m_values;
    bool m_editable;
};

} // namespace dalvora::history
