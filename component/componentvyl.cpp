/*
 * Turns the component's methods into numbered text commands for the program, and the program's
 * texts into events for the host. Commands leave through SendMessageVYL, which needs a
 * registration; SynchroVYL makes that registration and later probes it. Incoming texts take the
 * path ClassVYL::SendOCX, the held events, ReceptionMsg, then raiseEvent. The module object shares
 * the started component, the link flag and the held events between the classes. StartMode comes
 * first, and Quit ends the registration.
 */
#include "componentvyl.h"

#include "eventdecoder.h"

namespace dalvora::component {

namespace {

// Starts a command with its opcode, to which the callers add fields: command(4).add("123").text()
// gives "4|123|".
common::FieldString command(int code)
{
    common::FieldString f;
    f.add(code);
    return f;
}

} // namespace

ComponentVYL::ComponentVYL(BuildVYL build, ModuleVYL& module, ApiVYLFactory& factory, DurationsVYL durations,
                           QObject* parent)
    : QObject(parent), m_build(build), m_module(module), m_factory(factory), m_durations(durations)
{
    m_syncTimer.setInterval(1);
    // Ticks go through holdTick rather than straight to SynchroVYL, because the timer can fire
    // inside the event loop of a call that is still waiting.
    connect(&m_syncTimer, &QTimer::timeout, this, &ComponentVYL::holdTick);
}

ComponentVYL::~ComponentVYL()
{
    // A control taken down by its container leaves the program; a DLL object stays registered
    // until Quit.
    if (m_build.host == Host::Control)
        leaveProgram();
}

void ComponentVYL::leaveProgram()
{
    // Cleared before the disconnect call, so that an event coming while that call waits finds no
    // started object and is dropped by SendOCX.
    m_module.ObjInstanceVYL = nullptr;
    if (m_api) {
        const HeldEvents::Busy waiting(m_module.heldEvents);
        m_api->DeconnexionInformatique(m_idClient);
        m_api.reset();
    }
}

void ComponentVYL::holdTick()
{
    // A tick that comes while the host is busy runs once the host is free; those that come
    // meanwhile add nothing to it, and a Quit meanwhile cancels it.
    if (m_tickHeld)
        return;
    m_tickHeld = true;
    // The QPointer covers a component deleted before the held tick gets its turn.
    m_module.heldEvents.arrive([self = QPointer<ComponentVYL>(this)] {
        if (!self)
            return;
        // Cleared before the probe, so that a tick firing while the probe waits can be held for
        // afterwards.
        self->m_tickHeld = false;
        if (self->m_syncTimer.isActive())
            self->SynchroVYL();
    });
}

// Does one step per run: without an API object it tries to register, otherwise it probes the link
// with "0|<client>|". A failed probe drops the API object, so the next run registers anew.
void ComponentVYL::SynchroVYL()
{
    m_module.WriteFileDebug(QStringLiteral(" Verification Synchronisation VYL "));
    if (m_build.host == Host::Control)
        m_syncTimer.setInterval(m_durations.syncIntervalMs);
    if (!m_api) {
        // On the first start m_mode is still empty and StartMode sends the level itself. When a
        // later run registers again after a lost link, the remembered mode is repeated for the new
        // client number.
        if (registerClient() && m_mode)
            sendLevel(*m_mode);
        return;
    }
    // A client the program has dropped hears nothing more: it counts as a lost link.
    if (m_callback && SendMessageVYL(command(0).add(m_idClient).text())) {
        m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : OK Synchro "));
        m_module.Flag_LiaisonVYL = true;
        return;
    }
    // The API object and the client number go before the event is raised, so a handler that sends
    // a command gets false instead of using the lost registration.
    m_api.reset();
    m_idClient = 0;
    raiseEvent(Event::EtatConnectionVYL, {false});
    m_module.Flag_LiaisonVYL = false;
    m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : KO Pas de synchro"));
}

// The callback must exist before the call, since the program receives it while registering. After
// a success this class doesn't delete it: the program does so through Release.
bool ComponentVYL::registerClient()
{
    auto* callback = new ClassVYL(m_module);
    QString error;
    std::unique_ptr<ApiVYL> api = m_factory.create(error);
    std::optional<qint32> client;
    if (api) {
        const HeldEvents::Busy waiting(m_module.heldEvents);
        client = api->ConnexionInformatique(*callback, error);
    }
    if (client && *client == 0)
        error = QStringLiteral("table des clients pleine");
    // No value means that the call failed, 0 that the program refused the client. Either way no
    // registration stands behind the callback, so it is deleted here.
    if (!client || *client == 0) {
        delete callback;
        m_module.Flag_LiaisonVYL = false;
        m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : KO !!!! Err : ") + error);
        return false;
    }
    // Set before the event is raised, so that SendMessageVYL already finds the registration when a
    // handler sends a command.
    m_api = std::move(api);
    m_idClient = *client;
    m_callback = callback;
    m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : OK"));
    raiseEvent(Event::EtatConnectionVYL, {true});
    m_module.Flag_LiaisonVYL = true;
    return true;
}

// Returns false without a call while unregistered. For a DLL host one more bar is appended, so
// "4|123|" goes out as "4|123||"; callers that want a single closing bar there pass the text
// without its final one.
bool ComponentVYL::SendMessageVYL(const QString& text)
{
    if (m_idClient == 0 || !m_api)
        return false;
    const HeldEvents::Busy waiting(m_module.heldEvents);
    return m_api->MessageOCXVYL(m_build.host == Host::Dll ? text + u'|' : text);
}

bool ComponentVYL::send(const common::FieldString& text) { return SendMessageVYL(text.text()); }

// Unlike send, a failure here marks the link as down and tells the host. The API object is kept,
// so the next SynchroVYL probes the same registration and sets the flag again if the program
// answers.
bool ComponentVYL::sendWatchingLink(const common::FieldString& text)
{
    if (send(text))
        return true;
    m_module.Flag_LiaisonVYL = false;
    raiseEvent(Event::EtatConnectionVYL, {false});
    return false;
}

bool ComponentVYL::sendLevel(qint16 mode) { return SendMessageVYL(command(3).add(m_idClient).add(mode).text()); }

bool ComponentVYL::sendNortel(int code)
{
    // SendMessageVYL supplies the closing bar for a DLL host, so code 22 goes out as "22|". For a
    // control nothing is sent and the result is false.
    return m_build.host == Host::Dll && SendMessageVYL(command(code).textWithoutFinalBar());
}

void ComponentVYL::raiseEvent(Event e, const QVariantList& arguments)
{
    // An event that has no dispid for this kind of host is not raised.
    if (const std::optional<qint32> dispid = eventDispid(e, m_build.host)) {
        // Marks the host as busy while its handlers run, so that program events and ticks coming
        // meanwhile wait instead of nesting inside the handler.
        const HeldEvents::Busy handling(m_module.heldEvents);
        Q_EMIT evenement(*dispid, arguments);
    }
}

// The order matters: the component is made current first, so that events reach it from the
// registration on, and the level follows SynchroVYL because it carries the client number. If
// registration fails, sendLevel does nothing, but the stored mode is sent by a later SynchroVYL
// that succeeds. The timer is started for a control only.
void ComponentVYL::StartMode(qint16 Mode)
{
    m_module.ObjInstanceVYL = this;
    SynchroVYL();
    if (m_build.host == Host::Control) {
        m_syncTimer.setInterval(m_durations.syncIntervalMs);
        m_syncTimer.start();
    }
    sendLevel(Mode);
    m_mode = Mode;
}

void ComponentVYL::Quit()
{
    leaveProgram();
    // With the mode forgotten, a SynchroVYL after Quit would register without sending a level.
    m_mode.reset();
    m_syncTimer.stop();
}

// Decoding depends on the kind of host. A text that yields no event raises nothing; a DLL host
// still gets its opcode in the debug log.
void ComponentVYL::ReceptionMsg(const QString& msg)
{
    const DecodedMessage d = decodeMessage(msg, m_build.host);
    if (m_build.host == Host::Dll)
        m_module.WriteFileDebug(QStringLiteral(" Entrée  ======= > Reception Message:  opcode  ") +
                                QString::number(d.code));
    if (d.event)
        raiseEvent(d.event->event, d.event->arguments);
}

// Returns -1 once the text is sent, and 0 when the link is down, the number has no digits or the
// send fails. Other characters are dropped, so "+33 1 23" becomes "1|33123|".
qint16 ComponentVYL::AppelUnClient(const QString& NumeroTelSortant)
{
    if (!m_module.Flag_LiaisonVYL)
        return 0;
    QString digits;
    for (QChar c : NumeroTelSortant)
        if (c >= u'0' && c <= u'9')
            digits += c;
    if (digits.isEmpty())
        return 0;
    // A text that did not reach the program is a failure, reported as one.
    return sendWatchingLink(command(1).add(digits)) ? -1 : 0;
}

void ComponentVYL::SendIdentificationVYL(qint32 RefApp, const QString& Nom, const QString& Prenom,
                                         const QString& Societe)
{
    if (!m_module.Flag_LiaisonVYL)
        return;
    // There is no return value, so the host learns of a failure only through the connection event.
    sendWatchingLink(command(2).add(RefApp).add(Nom).add(Prenom).add(Societe));
}

// The call commands below differ in opcode and field order only: FctCstaRedirectCall(12, "200")
// builds "14|12|200|". They don't look at the link flag, and a failed send leaves it as it is; the
// result is that of SendMessageVYL.
bool ComponentVYL::FctCstaMakeCall(const QString& Number) { return send(command(4).add(Number)); }
bool ComponentVYL::FctCstaConsultCall(const QString& Number) { return send(command(5).add(Number)); }
bool ComponentVYL::FctCstaReconnectCall(qint32 HoldRefCom) { return send(command(6).add(HoldRefCom)); }
bool ComponentVYL::FctCstaClearCall(qint32 RefCom) { return send(command(7).add(RefCom)); }
bool ComponentVYL::FctCstaTransfertCall(qint32 HoldRefCom) { return send(command(8).add(HoldRefCom)); }
bool ComponentVYL::FctCstaAnswerCall(qint32 RefCom) { return send(command(9).add(RefCom)); }
bool ComponentVYL::FctPrivateTransfertData(const QString& Data) { return send(command(10).add(Data)); }
bool ComponentVYL::FctAgentEtatACD(qint32 NewEtatACD) { return send(command(11).add(NewEtatACD)); }
bool ComponentVYL::FctCstaHoldCall(qint32 RefCom) { return send(command(12).add(RefCom)); }
bool ComponentVYL::FctCstaRetrieveCall(qint32 HoldRefCom) { return send(command(13).add(HoldRefCom)); }
bool ComponentVYL::FctCstaRedirectCall(qint32 HoldRefCom, const QString& NewDestination)
{
    return send(command(14).add(HoldRefCom).add(NewDestination));
}
bool ComponentVYL::FctAckAppelOut() { return send(command(15)); }
bool ComponentVYL::FctFinWrapUp() { return send(command(16)); }
bool ComponentVYL::FctAbortAppelOut() { return send(command(17)); }
bool ComponentVYL::FctRappelAppelOut(const QString& Jour, const QString& DebutHeure, const QString& FinHeure)
{
    return send(command(18).add(Jour).add(DebutHeure).add(FinHeure));
}
bool ComponentVYL::FctQualifieAppelOut(const QString& QualificationAppel)
{
    return send(command(19).add(QualificationAppel));
}
bool ComponentVYL::FctRelanceAppelOut(const QString& NameCampagne, const QString& Jour, const QString& DebutHeure,
                                      const QString& FinHeure, const QString& TypeAppel)
{
    return send(command(20).add(NameCampagne).add(Jour).add(DebutHeure).add(FinHeure).add(TypeAppel));
}
bool ComponentVYL::FctNortel_LogOn() { return sendNortel(22); }
bool ComponentVYL::FctNortel_LogOff() { return sendNortel(23); }
bool ComponentVYL::FctNortel_SetReady() { return sendNortel(24); }
bool ComponentVYL::FctNortel_SetNotReady() { return sendNortel(25); }
bool ComponentVYL::Fct_Initialize(const QString& StrAgent, const QString& CodeSecret, const QString& StrPoste,
                                  const QString& LineNameTapi)
{
    // The host test comes first, so a control returns false without sending the agent's data.
    return m_build.host == Host::Dll &&
           send(command(26).add(StrAgent).add(CodeSecret).add(StrPoste).add(LineNameTapi));
}
bool ComponentVYL::FctAskSupervisionVYL() { return send(command(27)); }
bool ComponentVYL::FctFinFicheCRM(const QString& Id_Ticket) { return send(command(28).add(Id_Ticket)); }
bool ComponentVYL::FctAckFichePreview(qint32 Id_Ticket, qint32 Ack)
{
    // Any other value is refused before a text is built.
    if (Ack != 0 && Ack != 1)
        return false;
    return send(command(29).add(Id_Ticket).add(Ack));
}
bool ComponentVYL::FctLogin_Agent(const QString& StrAgent, const QString& CodeSecret, const QString& StrPoste)
{
    return send(command(30).add(StrAgent).add(CodeSecret).add(StrPoste));
}
bool ComponentVYL::FctFinCallCRM() { return send(command(31)); }
bool ComponentVYL::FctLogOnCampagne(qint32 Id_Campagne) { return send(command(32).add(Id_Campagne)); }
bool ComponentVYL::FctLogOffCampagne() { return send(command(33)); }
bool ComponentVYL::Fct_BreakVYL() { return send(command(98)); }
QVariant ComponentVYL::Fct_StopVYL()
{
    // Taking the text without its final bar makes this "98|" on the wire, while Fct_BreakVYL from
    // a DLL host gives "98||". The result is true or an empty variant, not false.
    if (m_build.host == Host::Dll && SendMessageVYL(command(98).textWithoutFinalBar()))
        return true;
    return QVariant();
}
QVariant ComponentVYL::TraceFileDebug(const QString& FileDebug) { return m_module.TraceFileDebug(FileDebug); }

// Calls a member by its dispid, looked up for this kind of host; an unknown one gives an empty
// variant, as do members without a result.
QVariant ComponentVYL::invoke(qint32 dispid, const QVariantList& args)
{
    const std::optional<Member> member = memberFromDispid(dispid, m_build.host);
    if (!member)
        return QVariant();
    // value(i) yields an empty variant past the end of the list, so a missing argument becomes an
    // empty text or 0 instead of an error.
    const auto s = [&](int i) { return args.value(i).toString(); };
    const auto n = [&](int i) { return qint32(args.value(i).toLongLong()); };
    switch (*member) {
    case Member::AppelUnClient: return AppelUnClient(s(0));
    case Member::SendIdentificationVYL: SendIdentificationVYL(n(0), s(1), s(2), s(3)); return QVariant();
    case Member::ReceptionMsg: ReceptionMsg(s(0)); return QVariant();
    case Member::StartMode: StartMode(qint16(n(0))); return QVariant();
    case Member::FctCstaMakeCall: return FctCstaMakeCall(s(0));
    case Member::FctCstaConsultCall: return FctCstaConsultCall(s(0));
    case Member::FctCstaReconnectCall: return FctCstaReconnectCall(n(0));
    case Member::FctCstaAnswerCall: return FctCstaAnswerCall(n(0));
    case Member::FctCstaClearCall: return FctCstaClearCall(n(0));
    case Member::FctCstaTransfertCall: return FctCstaTransfertCall(n(0));
    case Member::FctPrivateTransfertData: return FctPrivateTransfertData(s(0));
    case Member::FctCstaRedirectCall: return FctCstaRedirectCall(n(0), s(1));
    case Member::FctAgentEtatACD: return FctAgentEtatACD(n(0));
    case Member::Quit: Quit(); return QVariant();
    case Member::FctCstaHoldCall: return FctCstaHoldCall(n(0));
    case Member::FctCstaRetrieveCall: return FctCstaRetrieveCall(n(0));
    case Member::FctAckAppelOut: return FctAckAppelOut();
    case Member::FctFinFicheCRM: return FctFinFicheCRM(s(0));
    case Member::FctFinCallCRM: return FctFinCallCRM();
    case Member::FctAckFichePreview: return FctAckFichePreview(n(0), n(1));
    case Member::FctLogOnCampagne: return FctLogOnCampagne(n(0));
    case Member::FctLogOffCampagne: return FctLogOffCampagne();
    case Member::FctFinWrapUp: return FctFinWrapUp();
    case Member::FctAbortAppelOut: return FctAbortAppelOut();
    case Member::FctRappelAppelOut: return FctRappelAppelOut(s(0), s(1), s(2));
    case Member::FctQualifieAppelOut: return FctQualifieAppelOut(s(0));
    case Member::FctRelanceAppelOut: return FctRelanceAppelOut(s(0), s(1), s(2), s(3), s(4));
    case Member::FctAskSupervisionVYL: return FctAskSupervisionVYL();
    case Member::FctNortel_LogOn: return FctNortel_LogOn();
    case Member::FctNortel_LogOff: return FctNortel_LogOff();
    case Member::FctNortel_SetReady: return FctNortel_SetReady();
    case Member::FctNortel_SetNotReady: return FctNortel_SetNotReady();
    case Member::Fct_Initialize: return Fct_Initialize(s(0), s(1), s(2), s(3));
    case Member::Fct_StopVYL: return Fct_StopVYL();
    case Member::FctLogin_Agent: return FctLogin_Agent(s(0), s(1), s(2));
    case Member::Fct_BreakVYL: return Fct_BreakVYL();
    case Member::TraceFileDebug: return TraceFileDebug(s(0));
    }
    return QVariant();
}

ClassVYL::ClassVYL(ModuleVYL& module) : QObject(&module), m_module(module) {}

ClassVYL::~ClassVYL() { m_module.Flag_LiaisonVYL = false; }

void ClassVYL::SendOCX(const QString& msg)
{
    if (!m_module.ObjInstanceVYL)
        return;
    // Captures the module and a copy of the text but not this object, which the program may
    // release before the held event runs.
    m_module.heldEvents.arrive([&module = m_module, msg] {
        // Held until the host was free: the started object may have quit meanwhile.
        if (ComponentVYL* instance = module.ObjInstanceVYL)
            instance->ReceptionMsg(msg);
        else
            module.WriteFileDebug(QStringLiteral(" Reception Message ignoré : plus d'objet démarré"));
    });
}

// Deletion waits for the event loop, because this slot is still running on the object when the
// program calls it.
void ClassVYL::Release() { deleteLater(); }

} // namespace dalvora::component
