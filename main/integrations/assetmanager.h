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
struct AssetResult {
    qint32 fieldValue = 0;
    QString error; // not empty: the call failed
};

// The application's automation object "AMCA.Asset".
class AssetObject {
public:
    virtual ~AssetObject() = default;
    virtual AssetResult OpenBaseAssetCnx(const QString& connection, const QString& user,
                                           const QString& password) = 0;
    virtual AssetResult GetUserID(qint32 handle, const QString& employeeNumber) = 0;
    virtual AssetResult GetPartentID(qint32 handle, qint32 personId) = 0;
    virtual AssetResult CloseBaseAssetCnx(qint32 handle) = 0;
};

// CreateObject of the ProgID: an object, or nothing with the reason in error.
class AssetFactory {
public:
    virtual ~AssetFactory() = default;
    virtual std::unique_ptr<AssetObject> creer(QString& error) = 0;
};

class FicheAssetManager {
public:
    inline static const QString kOpen = QStringLiteral("open");

    struct Services {
        platform::DdeLink& lab;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        AssetFactory& factory;
    };

    explicit FicheAssetManager(Services services) : m_s(services) {}

    // Fiche_AssetManager: "open" opens a new connection, an empty text makes sure one
    // exists, any other text opens a ticket for that data; the class and the employee number
    // read are cut off donnee.
    void Fiche_AssetManager(QString& donnee);
    // EnvoyerCommandeASSETManager: one DDE execute over a conversation of its own.
    void EnvoyerCommandeASSETManager(const QString& commandText);

    bool connected() const { return m_object != nullptr; }
    qint32 IdCnxAsset() const { return m_handle; }

    // A problem class as it may go between the quotes of the class command: the query
    // language doubles a quote inside a quoted value.
    static QString quotedClass(const QString& problemClass);

private:
    // Steps of the ticket under the one error trap; false when an error stopped them.
    bool connection(const QString& donnee, QString& error);
    bool ticket(QString& donnee, QString& error);
    void dropConnection(bool shutDown);
    void traceLine(const QString& content) const;

    Services m_s;
    std::unique_ptr<AssetObject> m_object;
    qint32 m_handle = -1;
};

} // namespace dalvora::integrations
