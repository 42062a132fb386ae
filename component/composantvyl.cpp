/*
 * Builds numbered command texts from the host's calls, sends them to the running program, and
 * turns the texts that come back into events of the host's build. StartMode comes first: it makes
 * the object the shared module's instance and registers it through synchroVYL; without the api and
 * client id this yields, nothing is sent. Texts from the program arrive in ClassVYL::SendOCX, pass
 * to ReceptionMsg of that one instance and leave through lever. Flag_LiaisonVYL in the module is
 * the link state the objects share.
 */
#include "composantvyl.h"

#include "receptionvyl.h"

namespace dalvora::component {

namespace {

// The code is the first field and the order of the chained add calls is the order of the fields:
// cde(14).add(12).add("200") carries 14, 12, 200.
common::FieldString cde(int code)
{
    common::FieldString f;
    f.add(code);
    return f;
}

} // namespace

ComposantVYL::ComposantVYL(BuildVYL build, ModuleVYL& module, FabriqueApiVYL& fabrique, DureesVYL durees,
                           QObject* parent)
    : QObject(parent), m_build(build), m_module(module), m_fabrique(fabrique), m_durees(durees)
{
    m_timerSynchro.setInterval(1);
    // The timer is only connected here. StartMode starts it, and only in the control build, so a
    // DLL object checks its link just when StartMode is called.
    connect(&m_timerSynchro, &QTimer::timeout, this, &ComposantVYL::synchroVYL);
}

ComposantVYL::~ComposantVYL()
{
    // A control taken down by its container leaves the program; a DLL object stays registered
    // until Quit.
    if (m_build.hote != Hote::Controle)
        return;
    // Cleared before the disconnection, so that a message arriving meanwhile finds no instance in
    // SendOCX rather than an object being destroyed.
    m_module.ObjInstanceVYL = nullptr;
    if (m_api) {
        m_api->DeconnexionInformatique(m_idClient);
        m_api.reset();
    }
}

// One step of the link: without an api it tries to register, otherwise it sends code 0 with the
// client id as a probe. A failed probe only drops the registration; the new attempt comes with the
// next call, on a tick or at the next StartMode.
void ComposantVYL::synchroVYL()
{
    m_module.WriteFileDebug(QStringLiteral(" Verification Synchronisation VYL "));
    if (m_build.hote == Hote::Controle)
        m_timerSynchro.setInterval(m_durees.synchroMs);
    if (!m_api) {
        // m_mode is still empty during the first StartMode, which sends the level itself. It is
        // filled when a link is restored, and the level then goes out again under the new id.
        if (enregistrer() && m_mode)
            SendMessageVYL(cde(3).add(m_idClient).add(*m_mode).text());
        return;
    }
    // A client the program has dropped hears nothing more: it counts as a lost link.
    if (m_rappel && SendMessageVYL(cde(0).add(m_idClient).text())) {
        m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : OK Synchro "));
        m_module.Flag_LiaisonVYL = true;
        return;
    }
    // Dropping the api and zeroing the id makes SendMessageVYL refuse commands until enregistrer
    // succeeds. m_mode is kept for that moment.
    m_api.reset();
    m_idClient = 0;
    lever(Evenement::EtatConnectionVYL, {false});
    m_module.Flag_LiaisonVYL = false;
    m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : KO Pas de synchro"));
}

// The callback is created first because ConnexionInformatique needs it. An empty client is a
// failure whose reason is already in erreur; an id of 0 is an answer that means a full client
// table, and gets its reason here.
bool ComposantVYL::enregistrer()
{
    auto* rappel = new ClassVYL(m_module);
    QString erreur;
    std::unique_ptr<ApiVYL> api = m_fabrique.creer(erreur);
    std::optional<qint32> client;
    if (api)
        client = api->ConnexionInformatique(*rappel, erreur);
    if (client && *client == 0)
        erreur = QStringLiteral("table des clients pleine");
    if (!client || *client == 0) {
        // Deleted here only because the registration failed. Once accepted, the callback is left
        // to the program's side, and m_rappel merely turns null when it goes.
        delete rappel;
        m_module.Flag_LiaisonVYL = false;
        m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : KO !!!! Err : ") + erreur);
        return false;
    }
    // The api and the id are in place before the event is raised, so a slot that runs during the
    // emit can already send through SendMessageVYL.
    m_api = std::move(api);
    m_idClient = *client;
    m_rappel = rappel;
    m_module.WriteFileDebug(QStringLiteral(" Synchronisation VYL : OK"));
    lever(Evenement::EtatConnectionVYL, {true});
    m_module.Flag_LiaisonVYL = true;
    return true;
}

// Every command passes here. The api test is what stops commands after Quit, which leaves the old
// id in place. The DLL build ends each text with one more bar.
bool ComposantVYL::SendMessageVYL(const QString& texte)
{
    if (m_idClient == 0 || !m_api)
        return false;
    return m_api->MessageOCXVYL(m_build.hote == Hote::Dll ? texte + u'|' : texte);
}

bool ComposantVYL::envoyer(const common::FieldString& texte) { return SendMessageVYL(texte.text()); }

// The code is taken without its final bar because SendMessageVYL adds one in the DLL build: 22
// leaves as 22|. In the control build nothing is sent.
bool ComposantVYL::envoyerNortel(int code)
{
    return m_build.hote == Hote::Dll && SendMessageVYL(cde(code).textWithoutFinalBar());
}

// An event that has no DISPID in this build is dropped silently.
void ComposantVYL::lever(Evenement e, const QVariantList& parametres)
{
    if (const std::optional<qint32> dispid = dispidEvenement(e, m_build.hote))
        Q_EMIT evenement(*dispid, parametres);
}

// If the program cannot be reached, the last send fails quietly but the level is kept: after
// StartMode(2), the first later tick that registers, say as client 7, sends 3, 7, 2. A DLL object
// has no tick and needs another StartMode.
void ComposantVYL::StartMode(qint16 Mode)
{
    m_module.ObjInstanceVYL = this;
    synchroVYL();
    if (m_build.hote == Hote::Controle) {
        m_timerSynchro.setInterval(m_durees.synchroMs);
        m_timerSynchro.start();
    }
    SendMessageVYL(cde(3).add(m_idClient).add(Mode).text());
    m_mode = Mode;
}

void ComposantVYL::Quit()
{
    m_module.ObjInstanceVYL = nullptr;
    if (m_api) {
        m_api->DeconnexionInformatique(m_idClient);
        m_api.reset();
    }
    // Forgetting the level keeps a later StartMode from first sending the old one when it
    // registers again.
    m_mode.reset();
    m_timerSynchro.stop();
}

// Raises at most one event per text; a text that decodes to no event goes no further.
void ComposantVYL::ReceptionMsg(const QString& msg)
{
    const MessageDecode d = decoderMessage(msg, m_build.hote);
    if (m_build.hote == Hote::Dll)
        m_module.WriteFileDebug(QStringLiteral(" Entrée  ======= > Reception Message:  opcode  ") +
                                QString::number(d.code));
    if (d.evenement)
        lever(d.evenement->evenement, d.evenement->parametres);
}

// Returns -1 when the text was sent and 0 otherwise. Only the digits 0 to 9 are kept, so "+33 (0)1
// 23" is sent as 330123; a number without digits is refused and leaves the link flag alone.
qint16 ComposantVYL::AppelUnClient(const QString& NumeroTelSortant)
{
    if (!m_module.Flag_LiaisonVYL)
        return 0;
    QString chiffres;
    for (QChar c : NumeroTelSortant)
        if (c >= u'0' && c <= u'9')
            chiffres += c;
    if (chiffres.isEmpty())
        return 0;
    if (envoyer(cde(1).add(chiffres)))
        return -1;
    // A text that did not reach the program is a failure, reported as one.
    m_module.Flag_LiaisonVYL = false;
    lever(Evenement::EtatConnectionVYL, {false});
    return 0;
}

// There is no result to test: a call made without a link is dropped unseen, and a failed send
// shows only through the flag and the event.
void ComposantVYL::SendIdentificationVYL(qint32 RefApp, const QString& Nom, const QString& Prenom,
                                         const QString& Societe)
{
    if (!m_module.Flag_LiaisonVYL)
        return;
    if (envoyer(cde(2).add(RefApp).add(Nom).add(Prenom).add(Societe)))
        return;
    m_module.Flag_LiaisonVYL = false;
    lever(Evenement::EtatConnectionVYL, {false});
}

// These commands return what the send returned and pass their arguments unfiltered. They neither
// test nor clear Flag_LiaisonVYL, so a failure here raises no event; it is left to synchroVYL to
// find the link lost.
bool ComposantVYL::FctCstaMakeCall(const QString& Number) { return envoyer(cde(4).add(Number)); }
bool ComposantVYL::FctCstaConsultCall(const QString& Number) { return envoyer(cde(5).add(Number)); }
bool ComposantVYL::FctCstaReconnectCall(qint32 HoldRefCom) { return envoyer(cde(6).add(HoldRefCom)); }
bool ComposantVYL::FctCstaClearCall(qint32 RefCom) { return envoyer(cde(7).add(RefCom)); }
bool ComposantVYL::FctCstaTransfertCall(qint32 HoldRefCom) { return envoyer(cde(8).add(HoldRefCom)); }
bool ComposantVYL::FctCstaAnswerCall(qint32 RefCom) { return envoyer(cde(9).add(RefCom)); }
bool ComposantVYL::FctPrivateTransfertData(const QString& Data) { return envoyer(cde(10).add(Data)); }
bool ComposantVYL::FctAgentEtatACD(qint32 NewEtatACD) { return envoyer(cde(11).add(NewEtatACD)); }
bool ComposantVYL::FctCstaHoldCall(qint32 RefCom) { return envoyer(cde(12).add(RefCom)); }
bool ComposantVYL::FctCstaRetrieveCall(qint32 HoldRefCom) { return envoyer(cde(13).add(HoldRefCom)); }
bool ComposantVYL::FctCstaRedirectCall(qint32 HoldRefCom, const QString& NewDestination)
{
    return envoyer(cde(14).add(HoldRefCom).add(NewDestination));
}
bool ComposantVYL::FctAckAppelOut() { return envoyer(cde(15)); }
bool ComposantVYL::FctFinWrapUp() { return envoyer(cde(16)); }
bool ComposantVYL::FctAbortAppelOut() { return envoyer(cde(17)); }
bool ComposantVYL::FctRappelAppelOut(const QString& Jour, const QString& DebutHeure, const QString& FinHeure)
{
    return envoyer(cde(18).add(Jour).add(DebutHeure).add(FinHeure));
}
bool ComposantVYL::FctQualifieAppelOut(const QString& QualificationAppel)
{
    return envoyer(cde(19).add(QualificationAppel));
}
bool ComposantVYL::FctRelanceAppelOut(const QString& NameCampagne, const QString& Jour, const QString& DebutHeure,
                                      const QString& FinHeure, const QString& TypeAppel)
{
    return envoyer(cde(20).add(NameCampagne).add(Jour).add(DebutHeure).add(FinHeure).add(TypeAppel));
}
bool ComposantVYL::FctNortel_LogOn() { return envoyerNortel(22); }
bool ComposantVYL::FctNortel_LogOff() { return envoyerNortel(23); }
bool ComposantVYL::FctNortel_SetReady() { return envoyerNortel(24); }
bool ComposantVYL::FctNortel_SetNotReady() { return envoyerNortel(25); }
bool ComposantVYL::Fct_Initialize(const QString& StrAgent, const QString& CodeSecret, const QString& StrPoste,
                                  const QString& LineNameTapi)
{
    return m_build.hote == Hote::Dll &&
           envoyer(cde(26).add(StrAgent).add(CodeSecret).add(StrPoste).add(LineNameTapi));
}
bool ComposantVYL::FctAskSupervisionVYL() { return envoyer(cde(27)); }
bool ComposantVYL::FctFinFicheCRM(const QString& Id_Ticket) { return envoyer(cde(28).add(Id_Ticket)); }
bool ComposantVYL::FctAckFichePreview(qint32 Id_Ticket, qint32 Ack)
{
    // Any other value, such as 2, returns false before anything is sent.
    if (Ack != 0 && Ack != 1)
        return false;
    return envoyer(cde(29).add(Id_Ticket).add(Ack));
}
bool ComposantVYL::FctLogin_Agent(const QString& StrAgent, const QString& CodeSecret, const QString& StrPoste)
{
    return envoyer(cde(30).add(StrAgent).add(CodeSecret).add(StrPoste));
}
bool ComposantVYL::FctFinCallCRM() { return envoyer(cde(31)); }
bool ComposantVYL::FctLogOnCampagne(qint32 Id_Campagne) { return envoyer(cde(32).add(Id_Campagne)); }
bool ComposantVYL::FctLogOffCampagne() { return envoyer(cde(33)); }
bool ComposantVYL::Fct_BreakVYL() { return envoyer(cde(98)); }
// The result is true or an empty QVariant, never false, so a failed send and the control build
// look the same to the host.
QVariant ComposantVYL::Fct_StopVYL()
{
    if (m_build.hote == Hote::Dll && SendMessageVYL(cde(98).textWithoutFinalBar()))
        return true;
    return QVariant();
}
QVariant ComposantVYL::TraceFileDebug(const QString& FileDebug) { return m_module.TraceFileDebug(FileDebug); }

QVariant ComposantVYL::invoke(qint32 dispid, const QVariantList& args)
{
    const std::optional<Membre> membre = membreDeDispid(dispid, m_build.hote);
    if (!membre)
        return QVariant();
    // A missing argument reads as empty text or 0, and text that is no number also gives 0.
    // Numbers are cut to 32 bits, and the mode again to 16, so 65537 becomes mode 1.
    const auto s = [&](int i) { return args.value(i).toString(); };
    const auto n = [&](int i) { return qint32(args.value(i).toLongLong()); };
    switch (*membre) {
    case Membre::AppelUnClient: return AppelUnClient(s(0));
    case Membre::SendIdentificationVYL: SendIdentificationVYL(n(0), s(1), s(2), s(3)); return QVariant();
    case Membre::ReceptionMsg: ReceptionMsg(s(0)); return QVariant();
    case Membre::StartMode: StartMode(qint16(n(0))); return QVariant();
    case Membre::FctCstaMakeCall: return FctCstaMakeCall(s(0));
    case Membre::FctCstaConsultCall: return FctCstaConsultCall(s(0));
    case Membre::FctCstaReconnectCall: return FctCstaReconnectCall(n(0));
    case Membre::FctCstaAnswerCall: return FctCstaAnswerCall(n(0));
    case Membre::FctCstaClearCall: return FctCstaClearCall(n(0));
    case Membre::FctCstaTransfertCall: return FctCstaTransfertCall(n(0));
    case Membre::FctPrivateTransfertData: return FctPrivateTransfertData(s(0));
    case Membre::FctCstaRedirectCall: return FctCstaRedirectCall(n(0), s(1));
    case Membre::FctAgentEtatACD: return FctAgentEtatACD(n(0));
    case Membre::Quit: Quit(); return QVariant();
    case Membre::FctCstaHoldCall: return FctCstaHoldCall(n(0));
    case Membre::FctCstaRetrieveCall: return FctCstaRetrieveCall(n(0));
    case Membre::FctAckAppelOut: return FctAckAppelOut();
    case Membre::FctFinFicheCRM: return FctFinFicheCRM(s(0));
    case Membre::FctFinCallCRM: return FctFinCallCRM();
    case Membre::FctAckFichePreview: return FctAckFichePreview(n(0), n(1));
    case Membre::FctLogOnCampagne: return FctLogOnCampagne(n(0));
    case Membre::FctLogOffCampagne: return FctLogOffCampagne();
    case Membre::FctFinWrapUp: return FctFinWrapUp();
    case Membre::FctAbortAppelOut: return FctAbortAppelOut();
    case Membre::FctRappelAppelOut: return FctRappelAppelOut(s(0), s(1), s(2));
    case Membre::FctQualifieAppelOut: return FctQualifieAppelOut(s(0));
    case Membre::FctRelanceAppelOut: return FctRelanceAppelOut(s(0), s(1), s(2), s(3), s(4));
    case Membre::FctAskSupervisionVYL: return FctAskSupervisionVYL();
    case Membre::FctNortel_LogOn: return FctNortel_LogOn();
    case Membre::FctNortel_LogOff: return FctNortel_LogOff();
    case Membre::FctNortel_SetReady: return FctNortel_SetReady();
    case Membre::FctNortel_SetNotReady: return FctNortel_SetNotReady();
    case Membre::Fct_Initialize: return Fct_Initialize(s(0), s(1), s(2), s(3));
    case Membre::Fct_StopVYL: return Fct_StopVYL();
    case Membre::FctLogin_Agent: return FctLogin_Agent(s(0), s(1), s(2));
    case Membre::Fct_BreakVYL: return Fct_BreakVYL();
    case Membre::TraceFileDebug: return TraceFileDebug(s(0));
    }
    return QVariant();
}

ClassVYL::ClassVYL(ModuleVYL& module) : QObject(&module), m_module(module) {}

// When the callback goes, AppelUnClient and SendIdentificationVYL stop at the cleared flag, and
// the null m_rappel makes the next synchroVYL treat the link as lost.
ClassVYL::~ClassVYL() { m_module.Flag_LiaisonVYL = false; }

// Messages reach only the object that last called StartMode; with no instance, as after Quit, they
// are dropped.
void ClassVYL::SendOCX(const QString& msg)
{
    if (ComposantVYL* instance = m_module.ObjInstanceVYL)
        instance->ReceptionMsg(msg);
}

// The deletion waits for the event loop, so the object outlives the call in progress and the flag
// is cleared only then.
void ClassVYL::Release() { deleteLater(); }

} // namespace dalvora::component
