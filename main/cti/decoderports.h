#pragma once
// What the CSTA event decoder asks of the rest of the program. Each interface belongs to
// the subsystem that owns the thing behind it; the program's wiring hands the decoder the
// objects that implement them.
#include "cti/comrecord.h"

#include <QString>
#include <memory>
#include <optional>

namespace dalvora::cti {

// The application events published to the business applications (application interface).
class ApplicationEvents {
public:
    virtual ~ApplicationEvents() = default;
    virtual void EnvoyerAppelTelephonique(const QString& caller, const QString& called) = 0;          // 1
    virtual void EnvoyerResultatAppel(const QString& numberValue, qint32 resultat) = 0;              // 4
    virtual void EnvoyerJournalAppelant(const QString& caller, const QString& called) = 0;           // 5
    virtual void EnvoyerCommunicationTelephonique(const QString& caller, const QString& called) = 0; // 6
    virtual void EnvoyerFinCommunicationTelephonique(const QString& caller, const QString& called) = 0; // 8
    // 9: code is the CSTA event code as two digits.
    virtual void EnvoyerEvtCsta(const QString& code, const QString& refCom, const QString& party,
                                const QString& called) = 0;
    virtual void EnvoyerEvtScriptACD(const QString& data) = 0;                                           // 28
    virtual void EnvoyerEvtCallACD(const QString& refCom, const QString& nomACD,
                                   const QString& tempsAttente) = 0;                                     // 29
    // TabFictif: the second field of the dial request of the first simulated-line client whose
    // call is refCom; none when no client waits on that call.
    virtual std::optional<QString> simulatedLineCallText(qint32 refCom) const = 0;
};

// The call history rows. Closing a row when a call ends goes through TabCom's
// historyCloseRequested; the decoder closes one itself only where a call merges into another.
class CallJournal {
public:
    virtual ~CallJournal() = default;
    virtual void AjouterComHisto(const QString& typeCom, qint32 refCom, const QString& numberValue,
                                 const QString& content, qint32 etat) = 0;
    virtual void ChangeHistoCom(qint32 refCom, qint32 nouvelleRefCom) = 0;
    virtual void FinHistorique(qint32 refCom, qint32 etat) = 0;
};

// FiltrerAppelEntrant: the agent's filtering rules for the call of a record; posteLibre
// false when the set is busy (queued call).
class CallFiltering {
public:
    virtual ~CallFiltering() = default;
    virtual void FiltrerAppelEntrant(qint32 index, bool posteLibre) = 0;
};

// The configured CRM link.
class CrmLink {
public:
    virtual ~CrmLink() = default;
    // AppliInformatique: 0 none, 3 ServiceCenter, 4 Maximizer...
    virtual qint16 AppliInformatique() const = 0;
    // Pops the CRM card of the number; creer allows a new card.
    virtual void OuvrirClientOutLookTel(const QString& numberValue, const QString& content, qint32 index,
                                        bool creer) = 0;
    // The correspondent's name, or empty; numberValue may be replaced by the called number.
    virtual QString RechercheNomContact(QString& numberValue, qint32 index) = 0;
    // The help-desk ticket of the asset-management application, keyed by the customer code.
    virtual void Fiche_AssetManager(const QString& codeClient) = 0;
};

// The softphone, while its mode is on.
class CstaSoftphone {
public:
    virtual ~CstaSoftphone() = default;
    virtual bool ZoiperActif() const = 0;
    virtual qint32 Fct_Answer() = 0;
    virtual qint32 LineDialing() = 0;
    virtual qint32 Fct_FindComActive() = 0;
    virtual void Fct_ClearCAll(qint32 line) = 0;
};

// The correspondent number display routines.
class CorrespondentDisplay {
public:
    virtual ~CorrespondentDisplay() = default;

    // The handling of one event: while it lasts, the display may keep what the directory
    // answered about a number for that event's later displays. Nothing kept outlives it, and
    // an event that begins within another (during a wait) starts with nothing kept.
    class EventScope {
    public:
        explicit EventScope(CorrespondentDisplay& display) : m_display(display) { m_display.eventBegun(); }
        ~EventScope() { m_display.eventEnded(); }
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        CorrespondentDisplay& m_display;
    };

    virtual void NormaliserNumero(qint32 index) = 0;
    // mode true: full identification (lookups and identification requests).
    virtual QString AfficherNumero(qint32 index, bool mode) = 0;
    virtual QString LibelleNumero(const QString& numberValue) = 0;
    // FormaterAffichageTel: digits grouped by two from the right, from 7 characters on.
    virtual QString FormaterAffichageTel(const QString& numberValue) const = 0;

private:
    // A display that keeps nothing between its lookups has nothing to do here.
    virtual void eventBegun() {}
    virtual void eventEnded() {}
};

// The call-presentation routines of the communications window, the incoming-call window
// FrmCall and the ring.
class CallWindows {
public:
    virtual ~CallWindows() = default;
    // Answers the call of the record when the auto-answer is armed.
    virtual void DecrocherCom(qint32 index) = 0;
    virtual void AffichageCallWindows(qint32 index, const QString& content) = 0;
    virtual void JouerSonAppelEntrant() = 0;
    // Unloads FrmCall.
    virtual void UnloadFrmCall() = 0;
    // Copies the communications list into the call labels.
    virtual void Affichage_ecran_telephonique() = 0;
    // The action buttons of the selected call.
    virtual void AffecterBoutonsCom() = 0;
};

// Windows of the call features, queue displays and directory that the decoder hands data to.
class CallFeatureWindows {
public:
    virtual ~CallFeatureWindows() = default;
    // Flag_RappelEnCours, Flag_FicheWebCall: a call-back card waits for its caller's name.
    virtual bool Flag_RappelEnCours() const = 0;
    virtual bool Flag_FicheWebCall() const = 0;
    // Gives the name to the card; waitingEnd: the card waits for no other name (the call
    // decoder's name ends the wait, an application's does not).
    virtual void nameCallBackCard(const QString& nameText, bool waitingEnd) = 0;
    virtual void nameWebCallCard(const QString& nameText, bool waitingEnd) = 0;
    // Flag_AttenteACD: the all-queues window is the queue display in use.
    virtual bool Flag_AttenteACD() const = 0;
    // IdentificationAtt of the all-queues window, or of the window of one ACD when it exists.
    virtual void IdentificationAttAll(const QString& identification) = 0;
    virtual void IdentificationAtt(qint32 acd, const QString& identification) = 0;
    // An application's name for the waiting call its event-3 reference stands for; the owner
    // finds the call through the references it issued.
    virtual void IdentificationApplication(qint32 reference, const QString& nameText) = 0;
    // FormQualification_IN (entrant) or _OUT, loaded with the qualification list, filled and
    // put on top; nullptr when it cannot be opened.
    virtual std::shared_ptr<QualificationWindow> openQualification(bool incoming, const QString& correspondentTel,
                                                                     const QString& correspondentName,
                                                                     qint32 idRefCom) = 0;
    // Flag_AppelAutomate and the dialler card's button offered once the call is connected.
    virtual bool Flag_AppelAutomate() const = 0;
    virtual void offerDiallerCardCommand() = 0;
    // The directory window on a new entry holding the number.
    virtual void newDirectoryCard(const QString& numberValue) = 0;
    // SignalerAppelJournal: tells the agent of an unanswered call.
    virtual void SignalerAppelJournal(const QString& tel, const QString& nameText) = 0;
    // RechercheRépertoire: the name the speed dials or the directory give the number.
    virtual QString FindInDirectory(const QString& numberValue) const = 0;
    // The clipboard, as plain text.
    virtual void copyToClipboard(const QString& content) = 0;
};

// The voice-mail session as the alerting event meets it.
class VoiceMailPeers {
public:
    virtual ~VoiceMailPeers() = default;
    // ObjAppelPoste: the agent waits for the voice-mail server to call the set.
    virtual bool appelPosteOpen() const = 0;
    virtual void closeAppelPoste() = 0;
    // ObjDialogueBV: the greeting dialog; its play and record controls made available.
    virtual bool greetingDialogOpen() const = 0;
    virtual void enableGreetingCommands() = 0;
    virtual QString ModeSessionBV() const = 0;
    virtual QString MessageEnCours() const = 0;
    virtual void clearMessageEnCours() = 0;
    // The message that the mail-client interface asked to play; empty when none.
    virtual QString voiceMailClientMessage() const = 0;
    virtual void JouerMessage(const QString& arg, const QString& comment, const QString& title,
                              qint32 index) = 0;
    // Flag_SessionBV (the text protocol's call-back stores 1, the last call's end 0).
    virtual void setFlag_SessionBV(qint32 value) = 0;
};

// What the decoder reads of the agent's profile and the link's session.
class AgentRights {
public:
    virtual ~AgentRights() = default;
    virtual bool Flag_Enr() const = 0;
    virtual bool NbQualifIN() const = 0;
    virtual bool NbQualifOUT() const = 0;
    virtual bool Flag_AnnuaireVisible() const = 0;
    virtual bool Flag_ProtocoleTexte() const = 0;
    // LigneEcoute: the line being silently monitored, cleared by held, retrieved and
    // transferred calls.
    virtual void clearLigneEcoute() = 0;
};

} // namespace dalvora::cti
