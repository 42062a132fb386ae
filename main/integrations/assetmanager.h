#pragma once
// Helpdesk tickets in the asset-management application: its automation object finds the
// caller's employee record and its parent, then DDE commands create the ticket. The link
// keeps its connection from one ticket to the next and writes its own trace file.
#include <QString>
#include <memory>

namespace dalvora::platform { class DdeLink; }
namespace dalvora::foundation { class Logs; class Settings; }

namespace dalvora::integrations {

// The outcome of one call of the automation object: a value, or the error that stopped it.
struct ResultatAsset {
    qint32 valeur = 0;
    QString erreur; // not empty: the call failed
};

// The application's automation object "AMCA.Asset".
class ObjetAsset {
public:
    virtual ~ObjetAsset() = default;
    virtual ResultatAsset OpenBaseAssetCnx(const QString& connexion, const QString& utilisateur,
                                           const QString& motDePasse) = 0;
    virtual ResultatAsset GetUserID(qint32 handle, const QString& matricule) = 0;
    virtual ResultatAsset GetPartentID(qint32 handle, qint32 idPersonne) = 0;
    virtual ResultatAsset CloseBaseAssetCnx(qint32 handle) = 0;
};

// CreateObject of the ProgID: an object, or nothing with the reason in erreur.
class FabriqueAsset {
public:
    virtual ~FabriqueAsset() = default;
    virtual std::unique_ptr<ObjetAsset> creer(QString& erreur) = 0;
};

class FicheAssetManager {
public:
    inline static const QString kOpen = QStringLiteral("open");

    struct Services {
        platform::DdeLink& lab;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        FabriqueAsset& fabrique;
    };

    explicit FicheAssetManager(Services services) : m_s(services) {}

    // Fiche_AssetManager: "open" opens a new connection, an empty text makes sure one
    // exists, any other text opens a ticket for that data; the class and the employee number
    // read are cut off donnee.
    void Fiche_AssetManager(QString& donnee);
    // EnvoyerCommandeASSETManager: one DDE execute over a conversation of its own.
    void EnvoyerCommandeASSETManager(const QString& commande);

    bool connecte() const { return m_objet != nullptr; }
    qint32 IdCnxAsset() const { return m_handle; }

    // A problem class as it may go between the quotes of the class command: the query
    // language doubles a quote inside a quoted value.
    static QString classeCitee(const QString& classe);

private:
    // Steps of the ticket under the one error trap; false when an error stopped them.
    bool connexion(const QString& donnee, QString& erreur);
    bool ticket(QString& donnee, QString& erreur);
    void abandonner(bool fermer);
    void tracer(const QString& texte) const;

    Services m_s;
    std::unique_ptr<ObjetAsset> m_objet;
    qint32 m_handle = -1;
};

} // namespace dalvora::integrations
