/*
 * Declares two adapters and the unit that owns the cards. The card logic knows just the abstract
 * CardEvents and CardLookups ports; the adapters implement these by forwarding to program objects
 * they hold by reference. CallCardsUnit keeps adapters, logic and windows as plain members, so
 * declaration order is also construction order, and destruction runs the other way: windows go
 * before the cards they show, and cards before the adapters. A new member must therefore be placed
 * after everything its constructor is given.
 */
#pragma once
// The qualification pickers and the call cards as the program wires them: their logic over
// the link, the call table and the application events, the server's card messages, and
// their windows; the call decoder reaches them through its feature windows.
#include "app/wiring/programcore.h"
#include "features/campaigncard.h"
#include "features/cardmessages.h"
#include "features/cardports.h"
#include "features/lostcallcard.h"
#include "features/qualificationpicker.h"
#include "features/webcallcard.h"
#include "features/windows/formficheautoacd.h"
#include "features/windows/formficherappel.h"
#include "features/windows/formqualification.h"
#include "foundation/customersheet.h"
#include "foundation/dialercard.h"
#include "session/qualificationcodes.h"
#include "session/windowsender.h"

namespace dalvora::appinterface {
// Forward declarations are enough here, since these types appear only as references; the source
// file includes the full definitions before calling them. Holding one by value would need its
// header here.
class ApplicationEventSender;
class InterfaceTrace;
class ApplicationClientTable;
} // namespace dalvora::appinterface
namespace dalvora::calls { class NumberFormatter; }
namespace dalvora::cti { class CrmLink; }
namespace dalvora::foundation { class ServerSend; }
namespace dalvora::history { class DirectoryLookup; }

namespace dalvora::app {

class ApplicationEventPorts;
struct CallUnit;
struct DecoderUnit;
struct HistoryUnit;

// The application events of the cards.
class CardEventsAccess final : public features::CardEvents {
public:
    // Stores references and takes no ownership: the three objects must outlive the adapter. The
    // constructor calls nothing on them.
    CardEventsAccess(appinterface::ApplicationEventSender& events, const appinterface::ApplicationClientTable& clients,
                     appinterface::InterfaceTrace& trace)
        : m_events(events), m_clients(clients), m_trace(trace)
    {
    }
    bool Flag_OcxConnecte() const override;
    void EnvoyerAppelTelephonique(const QString& caller, const QString& called) override;
    void EnvoyerRequestIdentification(qint32 reference, const QString& caller, const QString& called) override;
    void EnvoyerEvtCsta(const QString& code, const QString& reference, const QString& party,
                        const QString& called) override;
    void EnvoyerAutomateAppel(const QString& type, const QString& nameText, const QString& numberValue,
                              const QString& information) override;
    void EnvoyerViewDataCTI(const QString& reference, const QString& caller, const QString& called) override;
    void EnvoyerEvtDataFromAutomateCrm(const QString& data) override;
    void EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data) override;
    void EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data) override;
    void EnvoyerViewDataAvancee(const QString& a, const QString& b, const QString& c) override;
    void EnvoyerRappel(const QString& telephone, const QString& codeClient, qint32 action,
                       const QString& callBackDate) override;
    void EnvoyerQualification(const QString& acd, qint32 code, const QString& label, const QString& reference,
                              const QString& party) override;
    void TraceKitSortie(const QString& content) override;

private:
    appinterface::ApplicationEventSender& m_events;
    // Held as const because the cards just ask whether a client is connected; registering or
    // removing clients is not possible through this adapter.
    const appinterface::ApplicationClientTable& m_clients;
    appinterface::InterfaceTrace& m_trace;
};

// The caller's name from the contact source and the directory, the dialling form, the
// identification request and the clipboard.
class CardLookupsAccess final : public features::CardLookups {
public:
    // A bundle of references, filled by name at the construction site so that the five sources
    // cannot be swapped by position. directory and formatter are const, as the cards may search
    // and format but not change either; the other three are used through calls that need a mutable
    // object.
    struct Sources {
        cti::CrmLink& crm;
        ApplicationEventPorts& applications;
        const history::DirectoryLookup& directory;
        const calls::NumberFormatter& formatter;
        foundation::ServerSend& server;
    };
    // Taking the bundle by value copies the references, not the objects behind them, so a
    // temporary Sources may be passed while the objects themselves must stay alive.
    explicit CardLookupsAccess(Sources sources) : m_s(sources) {}
    QString RechercheNomContact(const QString& numberValue) override;
    void CrmIdentification(qint32 refCom, const QString& numberValue) override;
    QString FindInDirectory(const QString& numberValue) const override;
    QString FormaterNumero(const QString& numberValue) const override;
    void EnvoyerInfoServeur(const QString& content) override;
    void copyToClipboard(const QString& content) override;

private:
    Sources m_s;
};

// The members refer to one another by address, so the unit has to stay where it was built: a
// copied or moved unit would have parts still pointing into the old one.
struct CallCardsUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
        DecoderUnit& decoder;
    };
    explicit CallCardsUnit(const Needs& needs);

    // The sound program of the web call-back card: "ruvelko" in the program folder, when it
    // is an executable file there.
    static QString soundProgram(const QString& appPath);

    // The server's qualification lists, which the session start empties.
    session::QualificationCodes qualifications;
    // One clock serves the campaign card, the lost-call card and the card messages, so they read
    // time from the same source.
    features::SystemWallClock clock;
    session::CtiLinkWindowSender windowSender;
    // Shared by the pickers, the lost-call and web-call cards and the messages. It must stay above
    // them, as must lookups for the two cards that use it.
    CardEventsAccess events;
    CardLookupsAccess lookups;
    // Used by the customer sheet and by the web call card, hence its place before both.
    foundation::SystemLauncher launcher;
    foundation::CustomerSheet sheet;
    foundation::CallBackFile callBackFile;
    features::QualificationPickers pickers;
    features::CampaignCard campaign;
    // The notice logic is shared: messages receives it as a target and formInfo is the window over
    // it, so it precedes both.
    features::InfoNotice notice;
    features::LostCallCard lostCall;
    features::WebCallCard webCall;
    features::CardMessages messages;
    // Three instances of one window class, told apart by the picker each is given: the ACD picker
    // here, then the incoming and the outgoing one. Their logic lives in pickers, which must be
    // declared earlier.
    features::FormQualification formQualification;
    features::FormQualification formQualificationIn;
    features::FormQualification formQualificationOut;
    features::FormFicheAutoAcd formFicheAutoAcd;
    features::FormRelanceAutoAcd formRelanceAutoAcd;
    features::FormInfo formInfo;
    features::FormFicheRappelCallLost formFicheRappelCallLost;
    features::FormFicheWebCALL formFicheWebCall;
};

} // namespace dalvora::app
