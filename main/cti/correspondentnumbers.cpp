/*
 * Turns the raw numbers of a call into the text shown for it. AfficherNumero completes the number,
 * lets identifier() look for a name, then joins state, called party, name or number and queue
 * details, writing what it learns back to the record. Names come from the CRM, the colleagues'
 * labels and the directory, in that order, each asked while the text is still empty. Between
 * eventBegun() and eventEnded() directory answers are kept, so one event does not repeat a search.
 * LibelleNumero does similar work for a bare number, with record 0 as scratch space.
 */
#include "correspondentnumbers.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/phonenumbers.h"
#include "cti/correspondentports.h"
#include "cti/tabcom.h"
#include "foundation/agentidentity.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"

namespace dalvora::cti {

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kCalledSeparator = QStringLiteral(" . ");

// Keeps the ASCII digits alone, so "+12 34-56" becomes "123456".
QString digitsOnly(const QString& numberValue)
{
    QString d;
    for (const QChar c : numberValue)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d += c;
    return d;
}

} // namespace

CorrespondentNumbers::CorrespondentNumbers(DiallingPlan plan, Peers peers, QObject* parent)
    : QObject(parent), m_plan(std::move(plan)), m_peers(peers)
{
}

// Strips or completes the number by the first rule that fits, each tested on the number as it came
// in; later rules are not applied to the result. With a local length of 10, PABX prefix "0" and
// area prefix "0", "123456789" becomes "0123456789", and "00123456789" loses its first digit to
// give the same number.
void CorrespondentNumbers::NormaliserNumero(qint32 index)
{
    ComRecord& record = m_peers.calls[index];
    const QString s = record.Numero;
    if (s.isEmpty())
        return;
    const int len = m_plan.localLength();
    const QString& pabx = m_plan.PrefixePABX;
    const QString& mask = m_plan.PrefixeMasque;
    if (s.size() == len - 1)
        record.Numero = m_plan.PrefixeZone + s;
    else if (s.size() == len + pabx.size() && s.left(1) == pabx)
        record.Numero = s.mid(pabx.size());
    else if (s.size() > len && s.startsWith(pabx + QStringLiteral("00")))
        record.Numero = s.mid(pabx.size());
    else if (s.startsWith(pabx + mask))
        record.Numero = s.mid(pabx.size() + mask.size());
    else if (s.startsWith(mask))
        record.Numero = s.mid(mask.size());
}

// Besides building the text, this changes the record: Numero, Texte, NomAppele and TexteInitial.
// With mode true it may also start CRM and server requests; with false it keeps to the colleague
// and directory lookups. An index outside the table gives an empty text.
QString CorrespondentNumbers::AfficherNumero(qint32 index, bool mode)
{
    TabCom& calls = m_peers.calls;
    if (index < 0 || index > calls.NbComMax())
        return {};
    if (calls[index].Numero.size() == kLengthWithoutArea)
        calls[index].Numero = m_plan.PrefixeZone + calls[index].Numero;
    if (!calls[index].Numero.isEmpty())
        identifier(index, mode);

    calls[index].NomAppele = NomAbonneAppele(calls[index].NumeroAppele);

    // Bound after the lookups, so the text is built from what they stored. State "Ringing ",
    // called name "Sales" and text "Front desk" give "Ringing Sales . Front desk", before the
    // queue suffix.
    ComRecord& record = calls[index];
    const QString nameText = record.Texte.isEmpty() ? FormaterAffichageTel(record.Numero) : record.Texte;
    QString content = record.LibelleEtat;
    if (!record.NomAppele.isEmpty())
        content += record.NomAppele + kCalledSeparator;
    content += nameText;
    if (!record.Texte.isEmpty())
        record.TexteInitial = record.Texte;

    // The server is asked last, when every local source has left the text empty.
    if (record.Texte.isEmpty() && mode && m_peers.serverSend.Flag_9993())
        requestServerIdentification(index);
    return content + acdSuffix(index);
}

// Fills Texte from one source after another, stopping at the first that gives a name. The
// identification requests are the exception: they go out whenever the text was empty on entry,
// even if the CRM has just filled it.
void CorrespondentNumbers::identifier(qint32 index, bool mode)
{
    TabCom& calls = m_peers.calls;
    if (mode && calls[index].Texte.isEmpty()) {
        if (m_peers.crm) {
            // The lookup may put the called number in place of the caller's.
            QString numberValue = calls[index].Numero;
            const QString nameText = m_peers.crm->RechercheNomContact(numberValue, index);
            calls[index].Numero = numberValue;
            calls[index].Texte = nameText;
        }
        const ComRecord& record = calls[index];
        const qint32 refCom = record.RefCom;
        const QString numberValue = record.Numero;
        const QString called = record.NumeroAppele;
        m_peers.identification.EnvoyerRequestIdentification(refCom, numberValue, called);
        m_peers.identification.CrmIdentification(refCom, numberValue, called);
    }
    if (calls[index].Texte.isEmpty()) {
        // The extension is read from the settings once and then kept; while it is empty, each call
        // reads it again.
        if (m_peers.tel.isEmpty())
            m_peers.tel = m_peers.settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel);
        // A number of the extension's length is a colleague's.
        if (calls[index].Numero.size() == m_peers.tel.size()) {
            // The server is asked for the station's name while the local label is taken at once;
            // without a socket only the label is used.
            if (foundation::FrameSink* socket = m_peers.socket.ObjSocket())
                socket->SendSocket(common::opcode::kStationName, common::FieldString()
                                                        .add(calls[index].RefCom)
                                                        .add(calls[index].Numero)
                                                        .text());
            calls[index].Texte = m_peers.directory.LibelleAbonne(calls[index].Numero);
        }
    }
    if (calls[index].Texte.isEmpty())
        calls[index].Texte = directoryName(calls[index].Numero);
}

void CorrespondentNumbers::eventBegun()
{
    // A counter rather than a flag, because an event can begin while another is waiting: when the
    // inner one ends, the count falls from 2 to 1 and the outer one goes on keeping names. Each
    // begin needs its matching end.
    ++m_events;
    // What was asked before a wait is not taken for what the directory holds after it.
    m_eventNames.clear();
}

void CorrespondentNumbers::eventEnded()
{
    --m_events;
    m_eventNames.clear();
}

// Outside an event the directory is asked directly and nothing is kept. Inside one, an empty
// answer is kept as well, so an unknown number is searched once and not at each display.
QString CorrespondentNumbers::directoryName(const QString& numberValue)
{
    if (m_events == 0)
        return m_peers.directory.RechercheRépertoire(numberValue);
    const auto kept = m_eventNames.constFind(numberValue);
    if (kept != m_eventNames.constEnd())
        return *kept;
    const QString nameText = m_peers.directory.RechercheRépertoire(numberValue);
    m_eventNames.insert(numberValue, nameText);
    return nameText;
}

void CorrespondentNumbers::requestServerIdentification(qint32 index)
{
    const ComRecord& record = m_peers.calls[index];
    m_peers.serverSend.EnvoyerInfoServeur(common::FieldString()
                                              .add(record.RefCom)
                                              .add(record.Numero)
                                              .add(record.CodeClient)
                                              .add(record.NumeroAppele)
                                              .text());
}

// Gives the bracketed end of the display text, or nothing when both the queue name and the extra
// information are blank. Information "VIP" with queue "Sales" and no waiting time gives " ( VIP
// Sales ) "; without a queue it gives " ( VIP ) ".
QString CorrespondentNumbers::acdSuffix(qint32 index) const
{
    const ComRecord& record = m_peers.calls[index];
    const QString info = trimBlanks(record.InfoComplementaire);
    if (!trimBlanks(record.NomACD).isEmpty()) {
        if (record.TempsAttente.isEmpty())
            return QStringLiteral(" ( ") + info + kBlank + record.NomACD + QStringLiteral(" ) ");
        return QStringLiteral(" ( ") + info + record.NomACD + QStringLiteral(" - ") + record.TempsAttente
            + QStringLiteral(" ) ");
    }
    if (!info.isEmpty())
        return QStringLiteral(" ( ") + info + QStringLiteral(" ) ");
    return {};
}

QString CorrespondentNumbers::LibelleNumero(const QString& numberValue)
{
    QString d = digitsOnly(numberValue);
    if (d.size() == kLengthWithoutArea)
        d = m_plan.PrefixeZone + d;
    QString nameText;
    // The scratch record names one bare number after another: no CRM result of the last one
    // stays on it, or GoldMine would answer every later number with the first one's text.
    m_peers.calls[0].ContactCRM.reset();
    m_peers.calls[0].CompteGoldmine.clear();
    // The lookup can replace d, so the steps below, and the number returned when no name is found,
    // use what it left there.
    if (m_peers.crm)
        nameText = m_peers.crm->RechercheNomContact(d, 0);
    if (nameText.isEmpty() && d.size() == m_peers.identity.nameBv().size())
        nameText = m_peers.directory.LibelleAbonne(d);
    if (nameText.isEmpty())
        nameText = m_peers.directory.RechercheRépertoire(d);
    return nameText.isEmpty() ? d : nameText;
}

QString CorrespondentNumbers::FormaterAffichageTel(const QString& numberValue) const
{
    return common::FormaterAffichageTel(numberValue);
}

// An empty result makes AfficherNumero leave out the called party. That is so for no number, the
// agent's own, one starting with "-", or when the setting is not on; otherwise a number without a
// label stands for itself.
QString CorrespondentNumbers::NomAbonneAppele(const QString& numberValue) const
{
    if (numberValue.isEmpty() || numberValue == m_peers.identity.nameBv())
        return {};
    if (numberValue.startsWith(QLatin1Char('-')))
        return {};
    if (m_peers.settings.LireParam(foundation::sections::kVyl, foundation::keys::kAffAppel) != foundation::values::kOui)
        return {};
    const QString label = m_peers.directory.LibelleAbonne(numberValue);
    return label.isEmpty() ? numberValue : label;
}

} // namespace dalvora::cti
