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
    virtual void EnvoyerViewDataCTI(const QString& reference, const QString& appelant, const QString& appele) = 0;
};

// The rows of Historique with the grid's columns: kind, date, number in its display form,
// identification, duration and the hidden RefHisto and DateCom; every visible cell of a row
// takes the row's colour.
class HistoryModel : public QSqlQueryModel {
    Q_OBJECT
public:
    enum Colonne { kGenre, kDate, kTel, kIdentification, kDuree, kRefHisto, kDateCom, kColonnes };
    HistoryModel(const foundation::Texts& texts, QObject* parent = nullptr);

    // The kind text (dictionary number) and colour of a row, by TypeCall, AffTps and whether
    // the call came to a communication (DateCom).
    struct Genre {
        int texte;
        std::optional<QColor> fond;
    };
    static Genre genre(const QString& typeCall, const QString& affTps, bool answered);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    qint64 refHisto(int row) const;
    QString numero(int row) const; // column 3 as shown

private:
    Genre rowGenre(int row) const;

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
    bool duJour() const { return m_duJour; }
    // Fills the grid again with the current view (opening, F5, after a purge).
    void afficher();
    // Toggles today's calls and all calls, and fills the grid again.
    void basculerVue();
    // The window closed: its rows are let go.
    void fermer();
    // nullptr until the first filling.
    HistoryModel* model() const { return m_model.get(); }

    // Calls back the number of a data row; false when there is none.
    bool rappeler(int row);
    // Deletes the rows with their RefHisto after the agent's Yes; false when nothing was
    // deleted. The grid is filled again from the file, so a failed deletion shows no gap.
    bool supprimerLignes(const QList<int>& rows);
    // Starts a new directory contact with the row's number.
    void ajouterAuRepertoire(int row, AgentDbWindows& fenetres) const;

    // A click on a data row remembers its number (NumeroSelectionne).
    void selectionner(int row);
    void oublierSelection() { m_numeroSelectionne.clear(); }
    // The card button: event 12, then the URL or command template.
    void ficheClient();
    // F12: event 12 only.
    void evenementFiche();

    // The window's place, twips: the last one, or above the dial pad with the right edges
    // aligned (top raised to 0).
    QPoint placement(QSize fenetre, const std::optional<QRect>& clavier) const;
    void memoriserPlace(QPoint twips);

Q_SIGNALS:
    // The grid has a new model: a filling or a deletion took the rows again.
    void lignesChangees();

private:
    void ouvrirFiche(const QString& modele, bool adresse);

    Services m_s;
    std::unique_ptr<AgentDbWindowConnection> m_connexion;
    std::unique_ptr<HistoryModel> m_model;
    bool m_duJour = false;
    QPoint m_place; // HistoriqueLeft, HistoriqueTop
    QString m_numeroSelectionne;
};

} // namespace dalvora::history
