#pragma once
// The program's automation classes on the D-Bus session bus, as business applications and
// the client component reach them. These names are a public interface: change them only
// together with the README's section for application writers.
//
//   VYLCTI.API   bus name kBusName, object kApiPath, interface kApiInterface
//     ConnexionInformatique(o callback) -> i slot (0: table full); the callback object is
//                                           looked up on the caller's own connection
//     DeconnexionInformatique(i slot) -> b (always true)
//     MessageOCXVYL(s command) -> b (always true)
//   VYLCTI.DIAL  bus name kBusName, object kDialPath, interface kDialInterface
//     Dialing(s number) -> s number as rewritten before dialling
//     CRM_Identification(i reference, s name, s first name, s company, s id1, s id2, s id3)
//   VYLCTI.AppliClientCls  bus name kBusName, object kAppliClientPath, interface kAppliClientInterface
//     AffichageIndicationAppel(s caller, s called mailbox)  the caller notice, when the agent's
//                                           AffAppel setting allows it
//   VYLCTI.APIEXCH  bus name kBusName, object kApiExchPath, interface kApiExchInterface: the
//   voice messages of a mail client, members in this order
//     Connexion(v object) -> b             the caller becomes the client that hears the
//                                           signals below; false while another client is
//                                           registered and on the bus; the value is not read
//     PlayMessageExch(s reference)
//     RecordMessage(s mail address) -> b   "" records without recipient; answered once the
//                                           subscriber list came, 20 s at most
//     StopRecordMessage() -> b, ReplayRecord() -> b, ValiderRecordMessage() -> b
//     AbortRecordMessage() -> v            true when sent, "" without a link
//     ConnexionStudio()                    answered once the link is up (10 s at most) and
//                                           the studio call asked
//     Quit()                               the caller's registration ends; a call of another
//                                           process than the client's is ignored
//     StopPlay()
//     AppelTelephonique(s number) -> s     answered once dialled or given up, with the
//                                           number as rewritten for dialling
//     FinAppelTelephonique(), EndConnexionStudio()
//     NumeroPoste(s name) -> s             mailbox of a subscriber name, "" when none
//     ListenMessage(s message)
//   Signals of that object, sent to the registered client alone:
//     EvtEtatStudio(i state)  0 set called, 1 busy, 2 no answer, 3 answered, 4 ended or failed
//     EvtFinPlay()            the message ended (or could not be played)
//     EvtAppelTel(i result)   the result of a call, as application event 4
//   The application's callback object, at the path it registered, interface kCallbackInterface
//     SendOCX(s event)     an application event; reply kErrorCantCallOut to refuse this one
//                          event while staying registered, any other error drops the client
//     Release()            no reply expected: the program has dropped this client's slot
//
// Objects of other applications that the program calls:
//   AMCA.Asset   the asset-management application: bus name kAssetBusName, object kAssetPath,
//                interface kAssetInterface (creating the object = the name has an owner)
//     OpenBaseAssetCnx(s connection, s user, s password) -> i handle, negative on failure
//     GetUserID(i handle, s employee number) -> i person id, negative on failure, 0 not found
//     GetPartentID(i handle, i person id) -> i parent id, negative on failure
//     CloseBaseAssetCnx(i handle)
//   CRM.maximizer, the Maximizer CRM, which the program calls when it is the station's CRM:
//   bus name kMaximizerBusName, object kMaximizerPath, interface kMaximizerInterface
//     Identification(i reference, s number)  no reply awaited; the CRM answers later
//                                           through CRM_Identification of VYLCTI.DIAL
//     ViewFicheContact(s id1, s id2)         no reply awaited: the CRM shows the contact
namespace dalvora::common::automation {

inline constexpr char kBusName[] = "org.dalvora.VYLCTI";
inline constexpr char kApiPath[] = "/API";
inline constexpr char kApiInterface[] = "org.dalvora.VYLCTI.API";
inline constexpr char kDialPath[] = "/DIAL";
inline constexpr char kDialInterface[] = "org.dalvora.VYLCTI.DIAL";
inline constexpr char kAppliClientPath[] = "/AppliClientCls";
inline constexpr char kAppliClientInterface[] = "org.dalvora.VYLCTI.AppliClientCls";
inline constexpr char kApiExchPath[] = "/APIEXCH";
inline constexpr char kApiExchInterface[] = "org.dalvora.VYLCTI.APIEXCH";
inline constexpr char kCallbackInterface[] = "org.dalvora.VYLCTI.ClassVYL";
inline constexpr char kErrorCantCallOut[] = "org.dalvora.VYLCTI.Error.CantCallOut";
inline constexpr char kMaximizerBusName[] = "org.dalvora.CRM.maximizer";
inline constexpr char kMaximizerPath[] = "/maximizer";
inline constexpr char kMaximizerInterface[] = "org.dalvora.CRM.maximizer";

inline constexpr char kAssetBusName[] = "org.dalvora.AMCA";
inline constexpr char kAssetPath[] = "/Asset";
inline constexpr char kAssetInterface[] = "org.dalvora.AMCA.Asset";

} // namespace dalvora::common::automation
