#pragma once
// FormAnnuaireVYL: the agent's directory in a grid with a dial button before each number,
// the find box, the entry frame of a new contact, the sort and delete menus, the dial menu
// of the selected contact and the option of a new card for an unnamed caller.
#include <QStandardItemModel>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QAction;
class QTableView;
class QToolButton;

namespace dalvora::foundation {
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::history {

class ColumnFitter;
class DirectoryBook;

class FormAnnuaireVYL final : public QWidget {
    Q_OBJECT
public:
    FormAnnuaireVYL(DirectoryBook& book, const foundation::Texts& texts, foundation::UserQuestions& questions,
                   QWidget* parent = nullptr);
    ~FormAnnuaireVYL() override;

    // Starts a new contact: a blank entry frame over the disabled grid, the focus in TxtSociete.
    void CdeToolBar_Ajouter_Click();
    QLineEdit* TxtTel1() const { return m_tel[0]; }
    QTableView* SpreadAnnuaire() const { return m_grid; }
    QLineEdit* StrFind() const { return m_find; }

    // CdeFind: sorts by the current column and brings the first match to the top.
    void CdeFind_Click();
    // Cde_SupprimerContact and MnuDelRecord: deletes the rows selected whole.
    void deleteSelection();
    // CdeNumerotation: the dial menu of the one selected row; nullptr when it does not open.
    QMenu* dialMenu();

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setTexts();
    void bindModel();
    // A click on the header of that column, or its sort menu entry.
    void headerClick(int column);
    void confirmAdd();
    void cancelAdd();
    void endAdd();
    QList<int> wholeRows() const;

    DirectoryBook& m_book;
    const foundation::Texts& m_texts;
    QTableView* m_grid = nullptr;
    ColumnFitter* m_fitter = nullptr;
    QLineEdit* m_find = nullptr;
    QToolButton* m_findButton = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_dial = nullptr;
    QCheckBox* m_option = nullptr;
    QGroupBox* m_frame = nullptr;
    QLineEdit* m_company = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_tel[3] = {};
    QMenu* m_tools = nullptr;
    QMenu* m_sortMenu = nullptr;
    QAction* m_addNumber = nullptr;
    QAction* m_delRecord = nullptr;
    QMenu* m_dialMenu = nullptr;
    QStandardItemModel m_noFileModel;
};

} // namespace dalvora::history
