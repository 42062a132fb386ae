#pragma once
// The call history as its window shows it: all calls or today's, newest first, each row
// with its kind text and colour; calling back, deleting rows, adding a number to the
// directory and the customer card of the number last clicked. The view chosen and the
// window's last place outlive the window until the program ends.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSqlQueryModel>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace dalvora::foundation {
class Dialler;
class Logs;
class ProgramLauncher;
class Settings;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::history {

class AgentDb;
class AgentDbWindowConnection;
class AgentDbWindows;

// What the customer card needs of the CRM set-up and of the business applications.
class CustomerCardPeers {
public:
    virtual ~CustomerCardPeers() = default;
    // 5: the URL template APPLI_URL; 6: the command template APPLI_CMDE; others: nothing.
    virtual qint16 AppliInformatique() const = 0;
    // Application event 12.
    virtual void EnvoyerViewDataCTI(const QString& reference, const QString& caller, const QString& called) = 0;
};

// The rows of Historique with the grid's columns: kind, date, number in its display form,
// identification, duration and the hidden RefHisto and DateCom; every visible cell of a row
// takes the row's colour.
class HistoryModel : public QSqlQueryModel {
    Q_OBJECT
public:
    enum TableColumn { kCategory, kDate, kTel, kIdentification, kDuration, kRefHisto, kDateCom, kColumns };
    HistoryModel(const foundation::Texts& texts, QObject* parent = nullptr);

    // The kind text (dictionary number) and colour of a row, by TypeCall, AffTps and whether
    // the call came to a communication (DateCom).
    struct Category {
        int content;
        std::optional<QColor> background;
    };
    static Category category(const QString& typeCall, const QString& affTps, bool answered);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    qint64 refHisto(int row) const;
    QString numberValue(int row) const; // column 3 as shown

private:
    Category rowCategory(int row) const;

    const foundation::Texts& m_texts;
};

class HistoryList : public QObject {
    Q_OBJECT
public:
    struct Services {
        AgentDb& db;
        foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        foundation::Dialler& dialler;
        foundation::ProgramLauncher& launcher;
        CustomerCardPeers& card;
        std::function<QDate()> today = {}; // the local date; the system's by default
    };
    explicit HistoryList(Services s, QObject* parent = nullptr);
    ~HistoryList() override;

    // HistoriqueDuJour: true while only today's calls are shown.
    bool todayOnly() const { return m_todayOnly; }
    // Fills the grid again with the current view (opening, F5, after a purge).
    void showFor();
    // Toggles today's calls and all calls, and fills the grid again.
    void toggleView();
    // The window closed: its rows are let go.
    void shutDown();
    // nullptr until the first filling.
    HistoryModel* model() const { return m_model.get(); }

    // Calls back the number of a data row; false when there is none.
    bool callBack(int row);
    // Deletes the rows with their RefHisto after the agent's Yes; false when nothing was
    // deleted. The grid is filled again from the file, so a failed deletion shows no gap.
    bool deleteRows(const QList<int>& rows);
    // Starts a new directory contact with the row's number.
    void addToDirectory(int row, AgentDbWindows& windowGroup) const;

    // A click on a data row remembers its number (NumeroSelectionne).
    void selectEntries(int row);
    void forgetSelection() { m_selectedNumber.clear(); }
    // The card button: event 12, then the URL or command template.
    void customerCard();
    // F12: event 12 only.
    void cardEvent();

    // The window's place, twips: the last one, or above the dial pad with the right edges
    // aligned (top raised to 0).
    QPoint placement(QSize initWindow, const std::optional<QRect>& keypad) const;
    void savePlace(QPoint twips);

Q_SIGNALS:
    // The grid has a new model: a filling or a deletion took the rows again.
    void rowsChanged();

private:
    void openCard(const QString& pattern, bool isUrl);

    Services m_s;
    std::unique_ptr<AgentDbWindowConnection> m_connection;
    std::unique_ptr<HistoryModel> m_model;
    bool m_todayOnly = false;
    QPoint m_place; // HistoriqueLeft, HistoriqueTop
    QString m_selectedNumber;
};

} // namespace dalvora::history
