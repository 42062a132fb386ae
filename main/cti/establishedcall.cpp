/*
 * Turns a ringing, dialled or dialler-made call into a conversation. process first classifies the
 * call from the state it had before the answer, then sets the new state, completes number, name
 * and customer code, and finally updates the list, the journal, the CRM cards and the
 * applications. The steps share the record at d.index and build on each other, so moving one
 * changes what the later ones read. Dialler calls take their details from the shared announcements
 * instead of from the message.
 */
#include "establishedcall.h"

#include "common/calltypes.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/decodersettings.h"
#include "cti/tabcom.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::cti {

namespace {
using foundation::sections::kAsset;
const QString kAutomate = QStringLiteral("Automate");
} // namespace

// Overwrites the record with the four values of the last announcement, so that announcement must
// already have been stored when the established event is processed.
void EstablishedCall::takeDiallerCall(qint32 index)
{
    const CallAnnouncements& a = m_tools.s.announcements;
    ComRecord& r = m_tools.record(index);
    r.Numero = a.InfoAppelACD1;
    r.Texte = a.InfoAppelACD2;
    r.IdEnregistrement = a.InfoAppelACD3;
    r.NumACDAutomate = a.InfoAppelACD4;
}

void EstablishedCall::recording(qint32 index)
{
    const ComRecord& r = m_tools.record(index);
    // Zero or a negative identifier counts as no recording, and no event 25 is sent.
    if (r.IdEnregistrement > 0)
        m_tools.evtCsta(QStringLiteral("25"), r.RefCom, QString::number(r.IdEnregistrement));
}

// Opens the window first and then moves it into the record, which is looked up afresh because
// another part of the program ran in between.
void EstablishedCall::qualifier(qint32 index, bool incoming)
{
    const DecoderServices& s = m_tools.s;
    const ComRecord& r = m_tools.record(index);
    auto initWindow = s.features.openQualification(incoming, s.display.FormaterAffichageTel(r.Numero), r.Texte, index);
    m_tools.record(index).FenetreQualif = std::move(initWindow);
}

Next EstablishedCall::process(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    const qint32 idx = d.index;
    if (s.features.Flag_AppelAutomate())
        s.features.offerDiallerCardCommand();
    // Both fields are read before any branch, so the reader stands at the same place whichever
    // path follows. They are views into the message body and become strings only where they are
    // stored.
    const QStringView f4 = d.fields.next();
    const QStringView f5 = d.fields.next();
    bool dialler = f4 == kAutomate;
    const qsizetype lenTel = m_tools.phoneLength();

    if (dialler) {
        m_tools.record(idx).TypeAppel = typeappel::kAutomate;
        takeDiallerCall(idx);
        m_tools.addHistoryEntry(common::calltype::kAut, idx);
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true));
    } else {
        ComRecord& r = m_tools.record(idx);
        // A number counts as internal when it is exactly as long as the agent's own extension:
        // with extension 201, "305" is internal and "30512" is not.
        const bool internal = r.Numero.size() == lenTel;
        // Etat still holds the state before the answer here; it tells a call the agent placed from
        // one that rang or queued.
        if (r.Etat == etat::kAppelEnCours) {
            s.applications.EnvoyerResultatAppel(r.Numero, kAnsweredResult);
            m_tools.record(idx).Entrant = false;
            if (internal) {
                m_tools.record(idx).TypeAppel = typeappel::kInternal;
            } else {
                // A type set earlier is kept, but the qualification window for an outgoing call
                // does not depend on it, unlike the incoming case below.
                if (m_tools.record(idx).TypeAppel == typeappel::kUnknown)
                    m_tools.record(idx).TypeAppel = typeappel::kOutgoing;
                if (s.rights.NbQualifOUT())
                    qualifier(idx, false);
            }
            recording(idx);
        } else if (r.Etat == etat::kSonnerie || r.Etat == etat::kQueue) {
            r.Entrant = true;
            s.applications.EnvoyerCommunicationTelephonique(r.Numero, r.NumeroAppele);
            // Looked up again after the applications have been told, and used from here on in
            // place of the earlier reference.
            ComRecord& after = m_tools.record(idx);
            if (internal) {
                if (after.TypeAppel == typeappel::kUnknown)
                    after.TypeAppel = typeappel::kInternal;
            } else if (after.TypeAppel == typeappel::kUnknown) {
                // An incoming call whose type was already known gets neither a new type nor a
                // qualification window here.
                after.TypeAppel = typeappel::kIncoming;
                if (s.rights.NbQualifIN())
                    qualifier(idx, true);
            }
        } else {
            // Any other previous state is treated as incoming; an internal number then replaces
            // even a known type.
            r.Entrant = true;
            if (internal)
                r.TypeAppel = typeappel::kInternal;
            else if (r.TypeAppel == typeappel::kUnknown)
                r.TypeAppel = typeappel::kOther;
        }
    }

    // Set after the classification above, which needs the previous state, and before the journal
    // entry below, which records the new one.
    m_tools.record(idx).Etat = etat::kCommunication;
    m_tools.record(idx).LibelleEtat = m_tools.label(textids::kConnected);
    m_tools.showRecorderButton(idx);

    // With neither number nor name known, the correspondent field of the message is the last
    // source for the number.
    if (m_tools.record(idx).Numero.isEmpty() && m_tools.record(idx).Texte.isEmpty()) {
        m_tools.record(idx).Numero = f4.toString();
        if (f4 == kAutomate) {
            dialler = true;
            takeDiallerCall(idx);
            s.display.NormaliserNumero(idx);
            recording(idx);
        } else {
            s.display.NormaliserNumero(idx);
            // The lookup receives a local variable; number and name go back to the record once it
            // has returned.
            QString numberValue = m_tools.record(idx).Numero;
            const QString nameText = s.crm.RechercheNomContact(numberValue, idx);
            m_tools.record(idx).Numero = numberValue;
            m_tools.record(idx).Texte = nameText;
        }
    }
    // A customer code already in the record wins over the one in the message.
    if (m_tools.record(idx).CodeClient.isEmpty())
        m_tools.record(idx).CodeClient = f5.toString();
    // Dialler calls were journalled above. The others wait until here so that the entry carries
    // the completed number and name.
    if (!dialler)
        m_tools.addHistoryEntry(m_tools.record(idx).Entrant ? common::calltype::kIn : common::calltype::kOut, idx);

    QString content = s.display.AfficherNumero(idx, true);
    if (!m_tools.record(idx).CodeClient.isEmpty())
        content += QStringLiteral(" - ") + m_tools.record(idx).CodeClient;
    m_tools.setItemText(idx, content);

    // Needs both the value REPONSE, in upper or lower case, and a CleAsset that is not blank. It
    // runs after the customer code has been filled in, as the card is opened with it.
    if (s.settings.LireParam(kAsset, decoderkeys::kFicheAsset).toUpper() == QLatin1String("REPONSE") &&
        !s.settings.LireParam(kAsset, foundation::keys::kCleAsset).trimmed().isEmpty())
        s.crm.Fiche_AssetManager(m_tools.record(idx).CodeClient);

    const bool incoming = m_tools.record(idx).Entrant;
    if ((incoming && m_tools.paramSaysYes(foundation::keys::kFicheOutlook)) ||
        (!incoming && m_tools.paramSaysYes(foundation::keys::kFicheOutlookOut)))
        s.crm.OuvrirClientOutLookTel(m_tools.record(idx).Numero, QString(), idx, true);

    m_tools.selectItem(idx);
    if (!dialler)
        m_tools.evtCsta(QStringLiteral("06"), m_tools.record(idx).RefCom, m_tools.record(idx).Numero,
                        m_tools.record(idx).NumeroAppele);
    m_tools.trace({u" - Communication  :  ", m_tools.record(idx).Numero, u" -> ", m_tools.record(idx).Texte});
    if (s.voiceMail.appelPosteOpen()) {
        if (foundation::FrameSink* socket = s.socket.ObjSocket())
            socket->SendSocket(common::opcode::voicemail::kStopPlay, QString());
    }
    return Next::CommonEnd;
}

} // namespace dalvora::cti
