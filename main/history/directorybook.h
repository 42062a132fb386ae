#pragma once
// The agent's directory as its window shows and edits it: the Annuaire rows in a lazy grid
// with three dial columns, the shared sort direction of the header clicks, the find by the
// longest matching beginning, the entry of a new contact, deletion, dialling and the
// window's stored place and options.
#include "rowidtablemodel.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

namespace dalvora::foundation {
class Dialler;
class Logs;
class Settings;
class TextOrder;
} // namespace dalvora::foundation

namespace dalvora::history {

class AgentDb;
class AgentDbWindowConnection;

struct Contact {
    QString Societe;
    QString Nom;
    QString Prenom;
    QString Tel1;
    QString Tel2;
    QString Tel3;
};

class DirectoryBook : public QObject {
    Q_OBJECT
public:
    // The grid's columns: company, name, first name, then each number after its dial button.
    enum TableColumn { kSociete, kNom, kPrenom, kButton1, kTel1, kButton2, kTel2, kButton3, kTel3, kColumns };

    DirectoryBook(AgentDb& db, foundation::Settings& settings, const foundation::Logs& logs,
                  foundation::Dialler& dialler, const foundation::TextOrder& order, QObject* parent = nullptr);
    ~DirectoryBook() override;

    // The window's load: makes sure the file exists, opens the window's own connection and
    // sorts by company. False when there is no file: the window shows no rows.
    bool openUp();
    // The window's unload.
    void shutDown();
    bool isOpen() const { return m_model != nullptr; }
    // nullptr while closed or without file.
    RowidTableModel* model() const { return m_model.get(); }

    // A click on header c: sorts by c, descending after an ascending sort, else ascending.
    // Button columns have nothing to sort.
    void clickHeader(int column);
    bool sortAscending() const { return m_ascending; }
    int sortColumn() const { return m_sortColumn; }

    // Sorts ascending by c, then finds the first row whose cell in c starts with the longest
    // beginning of content, case and accents ignored; its row, or nullopt.
    std::optional<int> find(int column, const QString& content);

    // The number column dialled by a button column, or -1.
    static int numberColumn(int buttonColumn);
    // Dials the cleaned number of that row's cell; false when nothing was dialled.
    bool dial(int row, int numberColumn);
    // The three numbers of a row, trimmed, for the dial menu.
    QStringList numberList(int row) const;
    // Dials a number taken from the dial menu.
    bool dialNumber(const QString& numberValue);

    // Saves the contact when it has a company, a name or a first name; false (nothing
    // written) otherwise or when the write failed. The grid is sorted again.
    bool addContact(const Contact& contact);
    // Deletes those rows of the grid; false when the deletion failed (nothing deleted).
    bool deleteRows(const QList<int>& rows);

    // CreateFicheAuto and AddAutoAnnuaire.
    bool createFicheAuto() const;
    void setCreateFicheAuto(bool yes);
    void setAddAutoAnnuaire(bool yes);

    // The stored place, twips: negative left and top become 0; a size that is not
    // positive stays unset (0).
    QRect savedPosition() const;
    void savePosition(const QRect& twips);

Q_SIGNALS:
    // The grid's rows were selected again (sort, add, delete).
    void rowsChanged();
    // A write to the file failed (read-only, locked): the rows stay as they were.
    void writeRefused(const QString& error);

private:
    void sortBy(int column, bool ascending);

    AgentDb& m_db;
    foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    foundation::Dialler& m_dialler;
    const foundation::TextOrder& m_order;
    std::unique_ptr<AgentDbWindowConnection> m_connection;
    std::unique_ptr<RowidTableModel> m_model;
    int m_sortColumn = kSociete;
    // The first sort at load is ascending.
    bool m_ascending = false;
};

} // namespace dalvora::history
