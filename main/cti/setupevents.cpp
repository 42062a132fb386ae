#include "setupevents.h"

#include "common/calltypes.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/decodersettings.h"
#include "cti/tabcom.h"
#include "foundation/serversender.h"
#include "foundation/texts.h"
#include "platform/numbers.h"

namespace dalvora::cti {

namespace {
constexpr qint32 kCause13 = 13;
} // namespace

Next SetupEvents::ServiceInitiated(Decoding& d)
{
    m_tools.evtCsta(QStringLiteral("01"), d.refCom, QString());
    m_tools.RefComConsultation = m_tools.record(d.index).RefCom;
    m_tools.s.calls.SupprimerCom(d.index);
    m_tools.removeItem(d.index);
    return Next::CommonEnd;
}

Next SetupEvents::Failed(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    m_tools.evtCsta(QStringLiteral("02"), d.refCom, m_tools.record(d.index).Numero);
    m_tools.RefComConsultation = m_tools.record(d.index).RefCom;
    const QString cause = d.fields.next().toString(); // traced in every case
    const std::optional<qint32> numberValue = platform::toInt32(cause);
    const bool cause13 = numberValue == kCause13;
    if (m_tools.record(d.index).Etat == etat::kAppelEnCours) {
        m_tools.trace(QStringLiteral(" VYLFAILED suite un appel : ") + cause);
        // A cause that is no number still ends the call unplaced: it is reported as a failure.
        s.applications.EnvoyerResultatAppel(m_tools.record(d.index).Numero,
                                            cause13 ? kFailureResultCause13 : kFailureResult);
    } else {
        const qint32 j = s.calls.ChercherComParEtat(etat::kAppelEnCours);
        m_tools.trace(QStringLiteral(" VYLFAILED pas d'appel : : ") + cause);
        if (j > 0) {
            if (cause13)
                s.applications.EnvoyerResultatAppel(m_tools.record(j).Numero, kFailureResultCause13);
            m_tools.removeItem(j);
            s.calls.SupprimerCom(j);
        } else if (cause13) {
            s.applications.EnvoyerResultatAppel(m_tools.record(d.index).Numero, kFailureResultCause13);
        }
    }
    m_tools.removeItem(d.index);
    if (m_tools.paramSaysYes(decoderkeys::kClearAuto)) {
        if (m_tools.zoiperActif())
            s.softphone->Fct_ClearCAll(m_tools.record(d.index).IdAppelZoiper);
        else
            s.sender.EnvoyerServeur(common::opcode::CDE_CSTA, common::FieldString()
                                                         .add(u"05")
                                                         .add(m_tools.record(d.index).RefCom)
                                                         .textWithoutFinalBar());
    }
    s.calls.SupprimerCom(d.index);
    return Next::CommonEnd;
}

void SetupEvents::callInProgress(qint32 index, int label, QStringView numberValue)
{
    ComRecord& r = m_tools.record(index);
    r.Etat = etat::kAppelEnCours;
    r.LibelleEtat = m_tools.label(label);
    r.Numero = numberValue.toString();
    m_tools.s.display.NormaliserNumero(index);
}

void SetupEvents::showFormattedNumber(qint32 index)
{
    const ComRecord& r = m_tools.record(index);
    m_tools.setItemText(index, r.LibelleEtat + m_tools.s.display.FormaterAffichageTel(r.Numero));
    m_tools.selectItem(index);
}

Next SetupEvents::Originated(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    if (m_tools.zoiperActif())
        m_tools.record(d.index).IdAppelZoiper = s.softphone->LineDialing();
    const QStringView numberValue = d.fields.next();
    m_tools.record(d.index).CodeClient = d.fields.next().toString();
    callInProgress(d.index, textids::kCalling, numberValue);
    showFormattedNumber(d.index);
    m_tools.evtCsta(QStringLiteral("04"), d.refCom, m_tools.record(d.index).Numero);
    m_tools.addHistoryEntry(common::calltype::kOut, d.index);
    return Next::CommonEnd;
}

Next SetupEvents::NetworkReached(Decoding& d)
{
    callInProgress(d.index, textids::kCalling, d.fields.next());
    showFormattedNumber(d.index);
    m_tools.evtCsta(QStringLiteral("13"), d.refCom, m_tools.record(d.index).Numero);
    m_tools.addHistoryEntry(common::calltype::kOut, d.index);
    return Next::CommonEnd;
}

Next SetupEvents::Delivered(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    callInProgress(d.index, textids::kRingingAtOtherEnd, d.fields.next());
    s.applications.EnvoyerResultatAppel(m_tools.record(d.index).Numero, kReachedResult);
    if (m_tools.record(d.index).Numero.isEmpty()) {
        m_tools.record(d.index).Numero = d.fields.next().toString();
        s.display.NormaliserNumero(d.index);
        QString numberValue = m_tools.record(d.index).Numero;
        const QString nameText = s.crm.RechercheNomContact(numberValue, d.index);
        m_tools.record(d.index).Numero = numberValue;
        m_tools.record(d.index).Texte = nameText;
    }
    m_tools.setItemText(d.index, s.display.AfficherNumero(d.index, true));
    m_tools.selectItem(d.index);
    m_tools.evtCsta(QStringLiteral("05"), d.refCom, m_tools.record(d.index).Numero);
    m_tools.addHistoryEntry(common::calltype::kOut, d.index);
    return Next::CommonEnd;
}

} // namespace dalvora::cti
