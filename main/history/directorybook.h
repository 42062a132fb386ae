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
    enum Colonne { kSociete, kNom, kPrenom, kBouton1, kTel1, kBouton2, kTel2, kBouton3, kTel3, kColonnes };

    DirectoryBook(AgentDb& db, foundation::Settings& settings, const foundation::Logs& logs,
                  foundation::Dialler& dialler, QObject* parent = nullptr);
    ~DirectoryBook() override;

    // The window's load: makes sure the file exists, opens the window's own connection and
    // sorts by company. False when there is no file: the window shows no rows.
    bool ouvrir();
    // The window's unload.
    void fermer();
    bool estOuvert() const { return m_model != nullptr; }
    // nullptr while closed or without file.
    RowidTableModel* model() const { return m_model.get(); }

    // A click on header c: sorts by c, descending after an ascending sort, else ascending.
    // Button columns have nothing to sort.
    void cliquerEntete(int colonne);
    bool triCroissant() const { return m_croissant; }
    int colonneTri() const { return m_colonneTri; }

    // Sorts ascending by c, then finds the first row whose cell in c starts with the longest
    // beginning of texte, case ignored; its row (loaded into the grid), or nullopt.
    std::optional<int> chercher(int colonne, const QString& texte);

    // The number column dialled by a button column, or -1.
    static int colonneNumero(int colonneBouton);
    // Dials the cleaned number of that row's cell; false when nothing was dialled.
    bool composer(int row, int colonneNumero);
    // The three numbers of a row, trimmed, for the dial menu.
    QStringList numeros(int row) const;
    // Dials a number taken from the dial menu.
    bool composerNumero(const QString& numero);

    // Saves the contact when it has a company, a name or a first name; false (nothing
    // written) otherwise or when the write failed. The grid is sorted again.
    bool ajouterContact(const Contact& contact);
    // Deletes those rows of the grid; false when the deletion failed (nothing deleted).
    bool supprimerLignes(const QList<int>& rows);

    // CreateFicheAuto and AddAutoAnnuaire.
    bool creationFicheAuto() const;
    void setCreationFicheAuto(bool oui);
    void setAjoutNumeroFinCommunication(bool oui);

    // The stored place, twips: negative left and top become 0; a size that is not
    // positive stays unset (0).
    QRect positionEnregistree() const;
    void enregistrerPosition(const QRect& twips);

Q_SIGNALS:
    // The grid's rows were selected again (sort, add, delete).
    void lignesChangees();
    // A write to the file failed (read-only, locked): the rows stay as they were.
    void ecritureRefusee(const QString& erreur);

private:
    void trier(int colonne, bool croissant);
    QString ordre() const;

    AgentDb& m_db;
    foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    foundation::Dialler& m_dialler;
    std::unique_ptr<AgentDbWindowConnection> m_connexion;
    std::unique_ptr<RowidTableModel> m_model;
    int m_colonneTri = kSociete;
    // The first sort at load is ascending.
    bool m_croissant = false;
};

} // namespace dalvora::history
