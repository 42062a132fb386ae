#pragma once
// One call of the agent's station: the record of the call table.
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace dalvora::cti {

// Call states (Etat).
namespace etat {
inline constexpr qint32 kIdle = 0;
inline constexpr qint32 kNumerotation = 1;
inline constexpr qint32 kAppelEnCours = 2;
inline constexpr qint32 kCommunication = 3;
inline constexpr qint32 kSonnerie = 4;
inline constexpr qint32 kQueue = 5;
inline constexpr qint32 kAttente = 6;
inline constexpr qint32 kFailed = 7;
inline constexpr qint32 kConference = 8;
inline constexpr qint32 kMusic = 9;
} // namespace etat

// The word of a call state, as the history writes it in its trace ("iddle", "sonnerie"...);
// the number as text outside 0..9.
QString ComStateName(qint32 etat);

// Kinds of call (TypeAppel).
namespace typeappel {
inline constexpr qint32 kUnknown = 0;
inline constexpr qint32 kIncoming = 1;
inline constexpr qint32 kOutgoing = 2;
inline constexpr qint32 kAcd = 3;
inline constexpr qint32 kAutomate = 4;
inline constexpr qint32 kOther = 5;
inline constexpr qint32 kInternal = 6;
inline constexpr qint32 kTransferred = 7;
} // namespace typeappel

// The qualification window opened for a call; the qualification subsystem implements it.
class QualificationWindow {
public:
    virtual ~QualificationWindow() = default;
    // Closes the window; the call is going away or its record is reused.
    virtual void unload() = 0;
};

// The CRM contact found for a call's correspondent; the CRM subsystem implements it.
class CrmContact {
public:
    virtual ~CrmContact() = default;
    virtual void Display() = 0;
    virtual void Close(bool save) = 0;
    virtual QString CompanyName() const = 0;
    virtual QString FullName() const = 0;
};

struct ComRecord {
    qint32 RefCom = 0;
    qint32 Etat = etat::kIdle;
    QString LibelleEtat;
    qint32 TypeAppel = typeappel::kUnknown;
    // Monotonic milliseconds at which the decoder stamped the call; none = not stamped.
    std::optional<qint64> TopCom;
    QString Numero;
    QString NumeroAppele;
    QString NomAppele;
    QString NomACD;
    QString InfoComplementaire;
    QString DeviceCom;
    bool Entrant = false;
    QString Texte;
    QString DonneesClient;
    std::array<QString, 2> NumeroConf;
    std::shared_ptr<CrmContact> ContactCRM;
    QString CodeClient;
    QString IdFicheCRM;
    QString TexteInitial;
    bool AffichageCom = false;
    QString IdCrm1;
    QString IdCrm2;
    // The Maximizer card of the call has been asked for (FicheCrmDemandee).
    bool FicheAffichee = false;
    // The caller's GoldMine account: empty until looked up, "-1" when looked up in vain.
    QString CompteGoldmine;
    qint32 MarqueCom = 0;
    QString TempsAttente;
    QString FicheTransfert;
    QString CodeClientServeur;
    std::shared_ptr<QualificationWindow> FenetreQualif;
    qint32 IdEnregistrement = 0;
    qint32 NumACDAutomate = 0;
    QString DateDebut; // "yyyy-mm-dd hh:mm:ss"
    QString IdAppel;
    qint32 IdAppelZoiper = 0;
};

} // namespace dalvora::cti
