/*
 * Takes one CSTA event message from its raw text to the updated screen. The leading fields give
 * device, code and reference; the reference is turned into a record of the call table, created if
 * need be, and a switch on the code hands the event to its handler. What the handler returns
 * chooses the ending: the common end, which settles the window, tray and buttons, a plain refresh
 * of the call labels, or nothing more. The handlers share one EventTools object, and the Decoding
 * passed along holds the field cursor, so each step must leave unread the fields that a later one
 * needs.
 */
#include "cstadecoder.h"

#include "common/callreferences.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/communicationwindow.h"
#include "cti/tabcom.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/numbers.h"


namespace dalvora::cti {

namespace ev = common::opcode::cstaevent;

namespace {
const QString kConmTrf = QStringLiteral("ConmTrf");
const QString kComEnCours = QStringLiteral("ComEnCours");
const QString kFileAttente = QStringLiteral("A-");
const QString kVylData = QStringLiteral(u"VYL\u00B0");
constexpr double kCallBackCardRef = common::callref::kCallBackCard;
constexpr double kRefFicheWebCall = common::callref::kFicheWebCall;

// The codes are exactly two digits: one number to test spares a comparison of texts per
// code tried.
int codeNumber(QStringView c)
{
    // "07" gives 0 * 10 + 7 = 7, while "7", "007" and an empty field give -1, which matches no
    // two-digit code. Comparing with '0' and '9' also keeps out the non-ASCII digits that
    // QChar::isDigit accepts.
    const auto digit = [](QChar ch) { return ch >= u'0' && ch <= u'9'; };
    return c.size() == 2 && digit(c[0]) && digit(c[1]) ? (c[0].unicode() - u'0') * 10 + (c[1].unicode() - u'0')
                                                       : -1;
}

} // namespace

// Members are built in the order the header declares them, so m_tools must stay declared ahead of
// the handlers that receive it, and m_established ahead of m_connected and m_clearCall.
CstaDecoder::CstaDecoder(DecoderServices services)
    : m_tools(services),
      m_established(m_tools),
      m_setup(m_tools),
      m_connected(m_tools, m_established),
      m_cleared(m_tools),
      m_transferred(m_tools),
      m_clearCall(m_tools, m_established),
      m_queued(m_tools),
      m_diverted(m_tools),
      m_alerting(m_tools),
      m_held(m_tools)
{
}

void CstaDecoder::DecoderActionCTI(QString& data)
{
    const DecoderServices& s = m_tools.s;
    // One event sees one state of the settings files and the logs.
    const platform::ChangeWatch::Hold settingsHeld = s.settings.holdChanges();
    const platform::ChangeWatch::Hold logsHeld = s.logs.holdChanges();
    // An unnamed caller shown several times by this event asks the directory once.
    const CorrespondentDisplay::EventScope lookups(s.display);
    Decoding d(data);
    // Each next() moves the cursor on, so these reads must keep the order of the message: device,
    // code, reference. The handler's own fields follow.
    d.device = d.fields.next();
    d.codeNumber = codeNumber(d.fields.next());
    d.reference = d.fields.next();

    // The order matters: a waiting-queue reference such as "A-152-7" is not a plain call number,
    // so it has to be handled before the test that drops a zero refCom. Both identify steps read
    // the name field only once they have recognised their case; otherwise it is still there for
    // identification().
    if (!resolveReference(d) || identifyFileAttente(d) || identifyCallBackCard(d))
        return;
    if (d.device.isEmpty()) {
        refresh();
        return;
    }
    // Must come before createCom(), which adds the new call's item to this window's list.
    loadCommunicationWindow();
    // Code 18 never uses the reference: its data goes to the call in communication.
    if (d.refCom == 0 && d.codeNumber != ev::kTransferedData) {
        refresh();
        return;
    }
    if (d.refCom != 0)
        d.index = s.calls.ChercherComParRefCom(d.refCom);
    // A code without a handling of its own still gives the call its idle record.
    if (d.index == 0 && d.codeNumber != ev::kTransferedData && d.codeNumber != ev::kIdentification) {
        // Transferred data and identification create no record: the first finds its call by state,
        // and the second has nothing to name when the call is unknown. The other codes therefore
        // reach dispatcher() with a non-zero index.
        if (!createCom(d)) {
            refresh();
            return;
        }
    }
    // The first event that gets this far for the consultation call ends its pending state, before
    // the handler runs, so the handler already sees 0.
    if (d.refCom != 0 && m_tools.RefComConsultation == d.refCom)
        m_tools.RefComConsultation = 0;
    d.trayMode = m_tools.param(foundation::keys::kFenetreGestionCom) != foundation::values::kOui;
    // An identification leaves the call window open because identification() rewrites its content
    // while AffichageCom is set. The other events close the window of their call first.
    if (d.codeNumber != ev::kIdentification && d.index != 0 && s.calls[d.index].AffichageCom) {
        s.windows.UnloadFrmCall();
        s.calls.setAffichageCom(0);
    }

    switch (dispatcher(d)) {
    case Next::CommonEnd:
        finishCommon(d);
        break;
    case Next::Refresh:
        refresh();
        break;
    case Next::Stop:
        break;
    }
}

bool CstaDecoder::resolveReference(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    if (d.reference == kConmTrf) {
        const CommunicationList& list = s.communication.ListView1();
        const qint32 index = platform::toInt32(list.item(list.count()).tag).value_or(0);
        // An empty list names no call: the reference text stays the word itself.
        if (index > 0) {
            // d.reference is only a view, so the new text is stored in d.resolvedReference, which
            // lives as long as the decoding.
            d.resolvedReference = platform::decimal(s.calls.RefComParIndex(index));
            d.reference = d.resolvedReference;
        }
        return true;
    }
    if (d.reference == kComEnCours) {
        const qint32 j = s.calls.ChercherComEnCours();
        // A call found in another state leaves refCom at 0, and the message then ends with a
        // refresh unless its code is 18.
        if (j > 0 && s.calls[j].Etat == etat::kCommunication)
            d.refCom = s.calls[j].RefCom;
        if (d.codeNumber == ev::kWindowCommand) {
            if (s.communication.exists()) {
                s.calls.InitTableCom();
                s.communication.hide();
            }
            refresh();
            return false;
        }
        return true;
    }
    // Text that is not a number becomes 0, the same as no call reference.
    d.refCom = platform::toInt32(d.reference).value_or(0);
    return true;
}

bool CstaDecoder::identifyFileAttente(Decoding& d)
{
    if (d.codeNumber != ev::kIdentification || !d.reference.startsWith(kFileAttente))
        return false;
    const DecoderServices& s = m_tools.s;
    QString parts = d.reference.toString();
    // Each extraction takes the leading part off the text. With "A-152-7" the first drops "A", the
    // next gives call 152 and the last gives ACD 7. The ACD number is used only to pick a single
    // queue's window; the all-queues window gets just the call and the name.
    common::ExtraireChampTiret(parts);
    const qint64 callInfo = platform::valInteger(common::ExtraireChampTiret(parts));
    const qint32 acd = qint32(platform::valInteger(common::ExtraireChampTiret(parts)));
    const QString identification = common::FieldString().add(callInfo).add(d.fields.next()).text();
    if (s.features.Flag_AttenteACD())
        s.features.IdentificationAttAll(identification);
    else
        s.features.IdentificationAtt(acd, identification);
    refresh();
    return true;
}

bool CstaDecoder::identifyCallBackCard(Decoding& d)
{
    if (d.codeNumber != ev::kIdentification)
        return false;
    const DecoderServices& s = m_tools.s;
    const double ref = platform::val(d.reference);
    // The reserved reference alone is not enough: the matching card must also be waiting for a
    // name. Otherwise false is returned with the name unread, and the event goes on as an ordinary
    // identification.
    if (ref == kCallBackCardRef && s.features.Flag_RappelEnCours()) {
        s.features.nameCallBackCard(d.fields.next().toString(), true);
    } else if (ref == kRefFicheWebCall && s.features.Flag_FicheWebCall()) {
        s.features.nameWebCallCard(d.fields.next().toString(), true);
    } else {
        return false;
    }
    refresh();
    return true;
}

void CstaDecoder::loadCommunicationWindow()
{
    CommunicationWindow& window = m_tools.s.communication;
    if (window.exists())
        return;
    m_tools.trace(QStringLiteral(" Charger la fenetre de communication "));
    window.load();
    // Loaded hidden; finishCommon() decides later whether the window appears.
    window.hide();
}

bool CstaDecoder::createCom(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    const qint32 index = s.calls.AllouerCom();
    if (index == 0) {
        s.logs.LogErreur(QStringLiteral(" AllouerCom "),
                         QStringLiteral("Aucun enregistrement libre pour l'appel ") + QString::number(d.refCom));
        return false;
    }
    // Emptying comes first, since the record may hold an earlier call and the fields set below
    // must survive. The tag on the list item carries the index, which resolveReference() reads
    // back for ConmTrf.
    s.calls.ViderCom(index);
    s.calls[index].RefCom = d.refCom;
    s.communication.ListView1().add(QStringLiteral(" Init Communication "), m_tools.tag(index));
    s.calls[index].Etat = etat::kIdle;
    d.index = index;
    return true;
}

Next CstaDecoder::dispatcher(Decoding& d)
{
    const int code = d.codeNumber;
    switch (code) {
    case ev::kIdentification:
        return identification(d);
    case ev::kMarkCall1:
    case ev::kMarkCall2:
        m_tools.record(d.index).MarqueCom = code == ev::kMarkCall1 ? 1 : 2;
        return Next::CommonEnd;
    case ev::kTransferedData:
        return transferredData(d);
    case ev::kServiceInitiated:
        return m_setup.ServiceInitiated(d);
    case ev::kFailed:
        return m_setup.Failed(d);
    case ev::kOriginated:
        return m_setup.Originated(d);
    case ev::kNetworkReached:
        return m_setup.NetworkReached(d);
    case ev::kDelivered:
        return m_setup.Delivered(d);
    case ev::kRetrieved:
        return m_connected.Retrieved(d);
    case ev::kEstablished:
        return m_connected.Established(d);
    case ev::kConnectionClear:
        return m_cleared.ConnectionClear(d);
    case ev::kTransferred:
        return m_transferred.Transferred(d);
    case ev::kClearCall:
        return m_clearCall.ClearCall(d);
    case ev::kQueue:
        return m_queued.Queue(d);
    case ev::kDiverted:
        return m_diverted.Diverted(d);
    case ev::kAlerting:
        return m_alerting.Alerting(d);
    case ev::kHoldMe:
        return m_held.HoldMe(d);
    case ev::kHoldOther:
        return m_diverted.HoldOther(d);
    case ev::kConference:
        return m_diverted.Conference(d);
    // An unhandled code, including -1 for a malformed one, still gets the common end, so its newly
    // created record shows up in the window or tray.
    default:
        return Next::CommonEnd;
    }
}

Next CstaDecoder::identification(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    if (d.index == 0)
        return Next::CommonEnd;
    ComRecord& r = m_tools.record(d.index);
    r.Texte = d.fields.next().toString();
    // An empty name stops here with a refresh: no lookup, no history entry and no change to window
    // or tray.
    if (r.Texte.isEmpty())
        return Next::Refresh;
    r.DonneesClient = d.fields.next().toString();
    // A customer code already held by the record is kept; the received data fills it only when it
    // is empty.
    if (r.CodeClient.isEmpty())
        r.CodeClient = r.DonneesClient;
    QString content = s.display.AfficherNumero(d.index, true);
    if (!m_tools.record(d.index).CodeClient.isEmpty())
        content += QStringLiteral(" - ") + m_tools.record(d.index).CodeClient;
    m_tools.setItemText(d.index, content);
    const ComRecord& after = m_tools.record(d.index);
    if (!after.DonneesClient.isEmpty() &&
        s.settings.LireClientIni(foundation::sections::kClient, foundation::keys::kCopyData).trimmed()
            == foundation::values::kAuto)
        s.features.copyToClipboard(after.DonneesClient);
    m_tools.addHistoryEntry(QString(), d.index);
    if (m_tools.record(d.index).AffichageCom)
        s.windows.AffichageCallWindows(d.index, content);
    return Next::CommonEnd;
}

Next CstaDecoder::transferredData(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    // A call in communication takes precedence over a ringing one; with neither, the data is
    // dropped.
    qint32 j = s.calls.ChercherComParEtat(etat::kCommunication);
    if (j == 0)
        j = s.calls.ChercherComParEtat(etat::kSonnerie);
    if (j == 0)
        return Next::CommonEnd;
    const QStringView donnee = d.fields.next();
    // After the marker come a number and a customer code: "VYL°|612|C42|" stores C42 and opens the
    // CRM card for 612. Without the marker, the field itself is the customer code and is published
    // as event 18.
    if (donnee == kVylData) {
        const QString numberValue = d.fields.next().toString();
        m_tools.record(j).CodeClient = d.fields.next().toString();
        s.crm.OuvrirClientOutLookTel(numberValue, QString(), j, true);
    } else {
        m_tools.record(j).CodeClient = donnee.toString();
        m_tools.evtCsta(QStringLiteral("18"), m_tools.record(j).RefCom, m_tools.record(j).CodeClient);
    }
    return Next::CommonEnd;
}

void CstaDecoder::showInSystray(qint32 index)
{
    // Mode false leaves out the full identification, so refreshing the tray starts no new
    // identification request.
    m_tools.s.tray.setNewAppel(m_tools.s.display.AfficherNumero(index, false));
}

void CstaDecoder::finishCommon(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    CommunicationWindow& window = s.communication;
    // Holds only when the list has a single item and some call is being dialled. With a second
    // item the usual choice between window and tray applies.
    const bool dialling = window.ListView1().count() == 1 && s.calls.ChercherComParEtat(etat::kNumerotation) > 0;
    if (dialling) {
        // A call being dialled keeps the window as it is.
    } else if (!s.calls.ExisteCom()) {
        window.ListView1().clear();
        s.voiceMail.setFlag_SessionBV(0);
        window.hide();
        s.tray.unload();
    } else if (d.trayMode) {
        s.tray.load();
        // The index can still be 0 here, after transferred data or the identification of an
        // unknown call.
        if (d.index > 0)
            showInSystray(d.index);
        window.hide();
    } else if (!s.tray.isSet()) {
        window.setNormal();
        window.showTopmost();
    } else {
        // The tray is in place although the setting asks for the window. It stays while a call
        // rings or waits, the waiting call being written last when there are both; with neither,
        // the window takes over again.
        const qint32 ringing = s.calls.ChercherComParEtat(etat::kSonnerie);
        const qint32 awaiting = s.calls.ChercherComParEtat(etat::kQueue);
        if (ringing > 0)
            showInSystray(ringing);
        if (awaiting > 0)
            showInSystray(awaiting);
        if (ringing == 0 && awaiting == 0) {
            s.tray.unload();
            window.showTopmost();
            window.setNormal();
        }
    }
    // Done after every branch, so that buttons and labels match the list as it now stands, even
    // when it has just been cleared.
    s.windows.AffecterBoutonsCom();
    s.windows.Affichage_ecran_telephonique();
}

void CstaDecoder::refresh() { m_tools.s.windows.Affichage_ecran_telephonique(); }

} // namespace dalvora::cti
