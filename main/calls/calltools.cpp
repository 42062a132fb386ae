/*
 * Carries out the tools offered on a call: copying its data and opening the customer's card,
 * copying its customer code, keeping its recording and asking for a supervisor. Each action reads
 * the call's record, and the settings it needs, at the click, then acts through the ports, the
 * launcher, the socket or a signal. The actions given a record index pass it through callInfo()
 * first, while the recording looks for the call in progress itself. Card templates are filled by
 * substitute(), with percent-encoded values for a web address and raw ones for a command's
 * arguments.
 */
#include "calls/calltools.h"

#include "calls/callcontext.h"
#include "calls/callsettings.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/tabcom.h"
#include "foundation/acdtable.h"
#include "foundation/agentidentity.h"
#include "foundation/crmlinkchoice.h"
#include "foundation/customersheet.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/numbers.h"

#include <QProcess>
#include <array>
#include <QUrl>

namespace dalvora::calls {

namespace {

using foundation::sections::kClient;
using foundation::sections::kVyl;
using foundation::values::kOui;
namespace fkeys = foundation::keys;
const QString kTrevik = QStringLiteral("Trevik");
const QString kPlaceholder1 = QStringLiteral("%1");

using Crm = foundation::CrmLinkChoice;

// One pass over the template: a value holding "%2" is put in as it is, never expanded again.
QString substitute(const QString& content, const std::array<QString, 4>& values)
{
    QString out;
    out.reserve(content.size());
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content[i];
        // Placeholders are %1 to %4, one digit each: "%12" gives the first value followed by "2",
        // while "%5" or a closing "%" is copied as it stands.
        if (c == u'%' && i + 1 < content.size() && content[i + 1] >= u'1' && content[i + 1] <= u'4') {
            out += values[std::size_t(content[i + 1].unicode() - u'1')];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString encode(const QString& v)
{
    // The encoded form is plain ASCII, so Latin-1 loses nothing. "A&B 1" becomes "A%26B%201", so a
    // value cannot start another query field.
    return QString::fromLatin1(QUrl::toPercentEncoding(v));
}

} // namespace

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // Other schemes, such as file:, are refused; the callers here test this before handing an
    // address to the launcher.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString cardAddress(const QString& pattern, const QString& s, const QString& code, const QString& called,
                     const QString& mailboxNumber)
{
    return substitute(pattern, {encode(s), encode(code), encode(called), encode(mailboxNumber)});
}

QStringList cardCommand(const QString& pattern, const QString& s, const QString& code, const QString& called,
                          const QString& mailboxNumber)
{
    // The template is split before the values go in: a value never adds an argument or
    // chooses the program.
    QStringList arguments = QProcess::splitCommand(pattern);
    // Starts at 1 because entry 0 is the program. A value holding spaces stays within its one
    // argument, as the splitting is already done.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        arguments[i] = substitute(arguments[i], {s, code, called, mailboxNumber});
    return arguments;
}

CallTools::CallTools(Peers peers, QObject* parent) : QObject(parent), m_p(peers) {}

bool CallTools::callInfo(qint32 selection) const
{
    // The range test comes first because it guards the table access; 0, no row selected, fails it.
    // An idle record counts as no call.
    return selection >= 1 && selection <= m_p.calls.NbComMax() && m_p.calls[selection].Etat != cti::etat::kIdle;
}

void CallTools::CdeCopy_Click(qint32 k)
{
    if (!callInfo(k))
        return;
    const cti::ComRecord& c = m_p.calls[k];
    const QString copyData = m_p.settings.LireClientIni(kClient, fkeys::kCopyData).trimmed();
    // The first setting that applies decides what is copied: the customer data, then the customer
    // code, then the number. Only the number's path goes on to open a card.
    if (copyData == kOui || copyData == foundation::values::kAuto) {
        m_p.ports.copyToClipboard(c.DonneesClient);
        return;
    }
    if (m_p.settings.LireClientIni(kClient, keys::kCopyDataSvi).trimmed() == kOui) {
        m_p.ports.copyToClipboard(c.CodeClient);
        return;
    }
    // Without a number nothing more happens, neither copy nor card, even when the record has a
    // customer code.
    if (c.Numero.isEmpty())
        return;
    m_p.ports.copyToClipboard(c.Numero);
    m_p.ports.EnvoyerViewDataCTI(QString::number(c.RefCom), c.Numero, c.NumeroAppele);
    if (!m_p.settings.LireParam(foundation::sections::kAsset, fkeys::kCleAsset).trimmed().isEmpty())
        m_p.ports.Fiche_AssetManager(c.CodeClient);

    const int kind = int(platform::val(m_p.settings.LireParam(kVyl, fkeys::kAppliInformatique)));
    const bool byCode = m_p.settings.LireParam(kVyl, fkeys::kAppliCodeClient) == kOui;
    // The value that %1 takes in the templates below. The customer code also has its own place,
    // %2, whichever is chosen here.
    const QString s = byCode ? c.CodeClient : c.Numero;
    const QString mailboxNumber = m_p.settings.LireParam(foundation::sections::kConnexion, fkeys::kNameBv);
    switch (kind) {
    case Crm::kNone: cardWithoutApplication(k); break;
    case Crm::kOutlook:
    case Crm::kGoldMine:
    case Crm::kServiceCenter:
    case Crm::kMaximizer:
        // Maximizer needs the identifier already in the record; the other three go to the port in
        // any case.
        if (kind != Crm::kMaximizer || !c.IdCrm1.isEmpty())
            m_p.ports.crmCard(kind, k);
        break;
    case Crm::kUrl:
    case Crm::kUrlSecondForm: {
        if (s.isEmpty())
            break;
        const QString pattern = m_p.settings.LireParam(kVyl, fkeys::kAppliUrl).trimmed();
        // Without %1 the address would not depend on the value looked up, so nothing is opened.
        if (!pattern.contains(kPlaceholder1))
            break;
        // StrictMode makes a malformed result invalid instead of repairing it, and isWebAddress()
        // then refuses it.
        const QUrl url(cardAddress(pattern, s, c.CodeClient, c.NumeroAppele, mailboxNumber), QUrl::StrictMode);
        // Only the address without its query is traced: a site may put a key there.
        m_p.logs.TraceInfo(QStringLiteral("APPLI_WEB:") + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
        if (isWebAddress(url))
            m_p.launcher.openUrl(url);
        break;
    }
    case Crm::kCommand: {
        const QString pattern = m_p.settings.LireParam(kVyl, fkeys::kAppliCmde).trimmed();
        QStringList arguments = cardCommand(pattern, s, c.CodeClient, c.NumeroAppele, mailboxNumber);
        // Traces the template, not the filled arguments, so the values taken from the call stay
        // out of the log.
        m_p.logs.TraceInfo(QStringLiteral("APPLI_CMDE: Appel Sortant ") + pattern);
        // An empty setting splits into no arguments, which leaves no program to take.
        if (!arguments.isEmpty()) {
            const QString program = arguments.takeFirst();
            m_p.launcher.startDetached(program, arguments);
        }
        break;
    }
    default: break;
    }
}

void CallTools::cardWithoutApplication(qint32 k)
{
    const cti::ComRecord& c = m_p.calls[k];
    if (m_p.settings.LireClientIni(kClient, keys::kNameClient) == kTrevik) {
        if (!c.CodeClient.contains(QLatin1Char('/')))
            return;
        m_p.logs.TraceInfo(QStringLiteral("Id + Ticket :") + c.CodeClient);
        // "12/345/" splits into "12", "345" and an empty last field, so the ticket is "345".
        // "12/345" gives two fields only and therefore no ticket.
        const QStringList fieldList = c.CodeClient.split(QLatin1Char('/'));
        // The ticket is the second "/"-terminated field.
        const QString ticket = fieldList.size() >= 3 ? fieldList[1] : QString();
        if (ticket.isEmpty() || m_p.settings.LireClientIni(kClient, fkeys::kKeyUrl).trimmed() != kOui)
            return;
        const QString cardTemplate = m_p.settings.LireClientIni(kClient, fkeys::kFiche);
        const qsizetype at = cardTemplate.indexOf(kPlaceholder1);
        if (at < 0)
            return;
        // Only the first %1 is replaced; at + 2 skips its two characters.
        const QUrl url(cardTemplate.left(at) + encode(ticket) + cardTemplate.mid(at + 2), QUrl::StrictMode);
        m_p.logs.TraceInfo(QStringLiteral("Url :") + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
        if (isWebAddress(url))
            m_p.launcher.openUrl(url);
        // With this client name the ticket is the sole way to a card: the search by number below
        // is not tried, even when no page was opened.
        return;
    }
    if (m_p.ports.OuvrirFicheClient(c.Numero))
        return;
    // Reached when no card was opened for the number. A new contact is proposed only if no
    // application is registered, the record has no text and the directory is available.
    if (!m_p.ports.applicationRegistered() && c.Texte.isEmpty() && m_p.ports.directoryAvailable())
        Q_EMIT newContactRequested(c.Numero);
}

void CallTools::CopyCodeClient_Click(qint32 k)
{
    if (!callInfo(k))
        return;
    const QString& code = m_p.calls[k].CodeClient;
    // The copied code carries a leading "C": "1234" becomes "C1234". An empty code is passed as an
    // empty text, without the letter.
    m_p.ports.copyToClipboard(code.isEmpty() ? QString() : QStringLiteral("C") + code);
}

void CallTools::Cde_Enregistreur_Click()
{
    const qint32 k = m_p.calls.ChercherComEnCours();
    if (k == 0) {
        Q_EMIT noticeRequested(m_p.texts.ReadString(textids::kNoCallInProgress) + QLatin1Char('\n'));
        return;
    }
    const cti::ComRecord& c = m_p.calls[k];
    foundation::FrameSink* socket = m_p.socket.ObjSocket();
    if (m_p.context.Flag_ProtocoleTexte()) {
        // An identifier below 1 ends the action with no request and no notice.
        if (c.IdEnregistrement < 1)
            return;
        if (socket)
            socket->SendSocket(common::opcode::CDE_TEXTE, common::FieldString()
                                                                 .add(u"save_record")
                                                                 .add(m_p.identity.nameBv())
                                                                 .add(c.IdEnregistrement)
                                                                 .text());
        Q_EMIT noticeRequested(m_p.texts.ReadString(textids::kRecordingIsKept) + QLatin1Char('\n'));
        return;
    }
    // Outside the text protocol the request carries no recording identifier: it gives the number,
    // the direction and the agent's name and extension from the settings.
    if (socket)
        socket->SendSocket(common::opcode::OPWS_VYL_ENREGISTREMENT,
                           common::FieldString()
                               .add(c.Numero)
                               .add(c.Entrant ? u"VYLIN" : u"VYLOUT")
                               .add(m_p.settings.LireParam(foundation::sections::kConnexion, fkeys::kNameBv))
                               .add(m_p.settings.LireParam(foundation::sections::kTelephone, fkeys::kTel))
                               .text());
}

void CallTools::Cde_AideSup_Click(qint32 k)
{
    if (!callInfo(k))
        return;
    const cti::ComRecord& c = m_p.calls[k];
    // An ACD call sends the id found from its queue's name, an automate call its own number. The
    // type allows one of them at most, and the other field is 0.
    const qint64 file = c.TypeAppel == cti::typeappel::kAcd ? platform::valInteger(m_p.tabAcd.IdAcdParNom(c.NomACD)) : 0;
    const qint32 fieldValue = c.TypeAppel == cti::typeappel::kAutomate ? c.NumACDAutomate : 0;
    // Emitted before the request is sent, so directly connected receivers have run before an
    // answer can arrive.
    Q_EMIT supervisorListRequested();
    if (foundation::FrameSink* socket = m_p.socket.ObjSocket())
        socket->SendSocket(common::opcode::CDE_SUPERVISEUR, common::FieldString()
                                                                   .add(u"ask_liste_sup")
                                                                   .add(m_p.identity.nameBv())
                                                                   .add(QString::number(file))
                                                                   .add(fieldValue)
                                                                   .text());
}

} // namespace dalvora::calls
