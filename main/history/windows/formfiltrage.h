#pragma once
// FormFiltrage: the filtering rules and the exceptions on the two pages of a tab control,
// with drop-down cells for the destination and the condition, and the delete entries of the
// menu bar and of each grid's pop-up menu. Closing completes the rules.
#include <QWidget>

class QMenu;
class QTabWidget;
class QTableView;

namespace dalvora::foundation {
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::history {

class FilterRules;

class FormFiltrage final : public QWidget {
    Q_OBJECT
public:
    FormFiltrage(FilterRules& rules, const foundation::Texts& texts, foundation::UserQuestions& questions,
                QWidget* parent = nullptr);
    ~FormFiltrage() override;

    QTabWidget* Tabulateur() const { return m_tabs; }
    QTableView* SpreadFiltre() const { return m_rules; }
    QTableView* Spreadexeption() const { return m_exceptions; }

    // MnuSupprimer: deletes the whole rows selected in the grid of the visible page.
    void MnuSupprimer_Click();
    // A new row at the end of the visible page's grid, its first cell in edit.
    void newRow();
    // The right click on a grid: the cell becomes current and, for a single click, the
    // grid's pop-up menu opens there; the menu, or nullptr.
    QMenu* rightClick(QTableView* grid, const QModelIndex& cell, int clickKind);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bind();
    void deleteCurrent(QTableView* grid);

    FilterRules& m_filter;
    const foundation::Texts& m_texts;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_rules = nullptr;
    QTableView* m_exceptions = nullptr;
    QMenu* m_menuFilter = nullptr;
    QMenu* m_menuException = nullptr;
};

} // namespace dalvora::history
