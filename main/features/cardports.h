#pragma once
// main/features holds the call features an agent opens around a call: the forwarding
// dialogs (RenvoiPoste, RenvoiPosteMatra, RenvoiPoste4004, CallMenuCommands), the
// redirection list (NumRediriger), the park cards (Parcage, InfoPark, ListePark, ParkKeywords),
// the busy-queue window (CallAcdBusy), the qualification pickers (QualificationPickers) and
// the server's call cards (LostCallCard, WebCallCard, CampaignCard, InfoNotice, CardMessages);
// windows/ draws them. Other folders use these classes through main/app, and implement the
// ports they read: this header (CardEvents, CardLookups, WallClock), forwardingpeers.h
// (ForwardingSubscriberList, ForwardingAccount, ForwardingCancelEntries) and parkpeers.h.
//
// What the qualification pickers and the call cards reach outside their subsystem: the
// application events they publish, the name lookups of a caller, the dialling form of a
// number, the clipboard and the computer's clock.
#include <QDateTime>
#include <QString>

namespace dalvora::features {

// The application events of the cards, in the application interface's own formats.
class CardEvents {
public:
    virtual ~CardEvents() = default;
    // Flag_OcxConnecte: at least one business application is registered.
    virtual bool Flag_OcxConnecte() const = 0;
    virtual void EnvoyerAppelTelephonique(const QString& caller, const QString& called) = 0; // 1
    virtual void EnvoyerRequestIdentification(qint32 reference, const QString& caller,
                                              const QString& called) = 0;                      // 3
    virtual void EnvoyerEvtCsta(const QString& code, const QString& reference, const QString& party,
                                const QString& called) = 0;                                    // 9
    virtual void EnvoyerAutomateAppel(const QString& type, const QString& nameText, const QString& numberValue,
                                      const QString& information) = 0;                         // 11
    virtual void EnvoyerViewDataCTI(const QString& reference, const QString& caller,
                                    const QString& called) = 0;                                // 12
    virtual void EnvoyerEvtDataFromAutomateCrm(const QString& data) = 0;                       // 25
    virtual void EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data) = 0;                // 26
    virtual void EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data) = 0;              // 27
    virtual void EnvoyerViewDataAvancee(const QString& a, const QString& b, const QString& c) = 0; // 30
    virtual void EnvoyerRappel(const QString& telephone, const QString& codeClient, qint32 action,
                               const QString& callBackDate) = 0;                                 // 31
    virtual void EnvoyerQualification(const QString& acd, qint32 code, const QString& label,
                                      const QString& reference, const QString& party) = 0; // 32
    // TraceKitSortie: one line of the application interface's trace.
    virtual void TraceKitSortie(const QString& content) = 0;
};

// How a call-back card finds its caller and hands the number on.
class CardLookups {
public:
    virtual ~CardLookups() = default;
    // RechercheNomContact(numero, 0): the contact source's name, empty when none.
    virtual QString RechercheNomContact(const QString& numberValue) = 0;
    // CrmIdentification: the CRM application told of the caller.
    virtual void CrmIdentification(qint32 refCom, const QString& numberValue) = 0;
    // RechercheRépertoire: the speed dials' or the directory's name, empty when none.
    virtual QString FindInDirectory(const QString& numberValue) const = 0;
    // FormaterNumero: the number as it is dialled.
    virtual QString FormaterNumero(const QString& numberValue) const = 0;
    // EnvoyerInfoServeur: an identification request (9994), while the server allows it.
    virtual void EnvoyerInfoServeur(const QString& content) = 0;
    // The clipboard emptied, then holding the text.
    virtual void copyToClipboard(const QString& content) = 0;
};

// The computer's date and time of day, to the second.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    QDateTime now() const override;
};

} // namespace dalvora::features
