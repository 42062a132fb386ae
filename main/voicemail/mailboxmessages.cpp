/*
 * Takes the server's voice-mail answers, picked by opcode, and stores them in the mailbox tables
 * and the agent's profile. The subscriber list replaces the table; the hidden marks and the
 * extension numbers then complete entries already in it, so they have an effect only after a list.
 * Finding the agent's own mailbox in the list fills in the profile and reports the logon. A
 * secretary answer triggers a request for the configuration, whose reply comes back through
 * reception().
 */
#include "mailboxmessages.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "voicemailpeers.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "session/agentprofile.h"
#include "platform/numbers.h"

#include <limits>

namespace dalvora::voicemail {

namespace op = common::opcode::voicemail;

namespace {

using foundation::keys::kTel;

// A count of the server's lists, read as a 16-bit number; 0 when it is no number.
qsizetype accountId(const QString& field)
{
    const qint64 n = platform::valInteger(field);
    // Both ends give 0, not the nearest limit: 32767 is kept, 32768 and -1 become 0, and the loops
    // that use the count then do nothing.
    return n < 0 || n > std::numeric_limits<qint16>::max() ? 0 : qsizetype(n);
}

} // namespace

// Opcodes without a case are ignored. The handlers that cut fields off their data take it by
// value, so StrData keeps its content for the caller.
void MailboxMessages::reception(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case common::opcode::OPWS_ConfigBV: configuration(StrData); break;
    case op::kSettingsWindow: m_s.windowGroup.showSettings(true); break;
    case op::kSubscribers: subscriberList(StrData); break;
    case op::kHiddenSubscribers: hiddenSubscribers(StrData); break;
    case op::kSecretary: secretary(StrData); break;
    case op::kSubscriberNumbers: subscriberNumbers(StrData); break;
    default: break;
    }
}

void MailboxMessages::agentFound(const Services& s, const QString& nameText)
{
    s.profile.NomAgent = nameText;
    s.profile.Tel = s.settings.LireParam(foundation::sections::kTelephone, kTel);
    s.events.EnvoyerEvtLogonAgent(nameText, s.identity.nameBv(), s.profile.Tel);
}

// Entries of a two-digit field number, a two-digit length and the value; the value is
// never traced, since field 5 is the mailbox code.
void MailboxMessages::configuration(const QString& data)
{
    m_s.pauseReasons.clearNbMotifsPause();
    qsizetype pos = 0;
    while (pos < data.size()) {
        const qint64 fieldText = platform::valInteger(QStringView(data).mid(pos, 2));
        // A length of "-1" must not reach mid(), which would take it as the whole rest of the
        // data.
        const qint64 length = std::max<qint64>(platform::valInteger(QStringView(data).mid(pos + 2, 2)), 0);
        const QString fieldValue = data.mid(pos + 4, qsizetype(length));
        if (!m_s.tables.setConfigBV(int(fieldText), fieldValue))
            m_s.logs.TraceInfo(QStringLiteral(" Messagerie : paramètre %1 ignoré").arg(fieldText));
        // Moves on by what was really read: "07013" gives field 7, value "3" and a step of 5. Each
        // turn advances by at least 4, so the loop ends even on cut data.
        pos += 4 + fieldValue.size();
    }
}

// Four digits of count, one of number width, then for each subscriber the number, a two-digit name
// length, the name and an optional mail between bars. "00014200103Ann|x|" is one subscriber with
// 4-digit numbers: 2001, name Ann, mail x.
void MailboxMessages::subscriberList(const QString& data)
{
    const QString count = data.left(4);
    const QString widthValue = data.mid(4, 1);
    if (!MajBoite::digitsOnly(count) || !MajBoite::digitsOnly(widthValue)) {
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : liste des abonnés illisible (nombre ") + count
                           + QStringLiteral(", largeur ") + widthValue + QLatin1Char(')'));
        return;
    }
    const qsizetype n = count.toInt();
    const qsizetype w = widthValue.toInt();
    QVector<AbonneRecord> listing(n);
    qsizetype pos = 5;
    qsizetype missing = 0;
    for (AbonneRecord& a : listing) {
        if (pos >= data.size()) {
            ++missing;
            continue;
        }
        a.NumeroBV = data.mid(pos, w);
        // The mailbox number serves as the extension until subscriberNumbers() brings another.
        a.PosteAbo = a.NumeroBV;
        const QString lg = data.mid(pos + w, 2);
        if (!MajBoite::digitsOnly(lg)) {
            m_s.logs.TraceInfo(QStringLiteral(" Messagerie : longueur de nom illisible dans la liste des abonnés : ") + lg);
            // Leaves before replaceSubscribers(), so an unreadable entry keeps the former table
            // whole.
            return;
        }
        const qsizetype l = lg.toInt();
        if (l <= 0) {
            pos += w + 2;
        } else {
            a.NomAbo = data.mid(pos + w + 2, l);
            pos += w + 2 + a.NomAbo.size();
        }
        if (pos < data.size() && data.at(pos) == QLatin1Char('|')) {
            ++pos;
            const qsizetype q = data.indexOf(QLatin1Char('|'), pos);
            if (q >= 0) {
                a.MailAbo = data.mid(pos, q - pos);
                pos = q + 1;
            }
        }
    }
    // Announced entries that never came stay in the list as blank records; they are traced but do
    // not stop the replacement.
    if (missing > 0)
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : %1 abonnés annoncés, %2 reçus").arg(n).arg(n - missing));
    m_s.tables.replaceSubscribers(listing);
    const QString& nameBv = m_s.identity.nameBv();
    for (qsizetype i = 1; i <= m_s.tables.NbAbonnes(); ++i) {
        const AbonneRecord& a = m_s.tables.subscriberAt(i);
        // Blank records would match an agent whose mailbox number is empty, hence the first test.
        // subscriberAt() counts from 1 here.
        if (!a.NumeroBV.isEmpty() && a.NumeroBV == nameBv)
            agentFound(m_s, a.NomAbo);
    }
    // When subscribers are being hidden, the date is left to hiddenSubscribers(), which sets it
    // once the marks are in place.
    if (!m_s.tables.Flag_MasquageAbonnes())
        m_s.tables.setDateListeACD(true);
}

void MailboxMessages::hiddenSubscribers(QString data)
{
    m_s.tables.setFlag_MasquageAbonnes();
    const qsizetype k = accountId(common::ExtraireChamp(data));
    // Both the count and a remaining bar are required, so a count larger than the data ends the
    // loop early. The loop relies on ExtraireChamp() removing the field it returns.
    for (qsizetype i = 0; i < k && data.contains(QLatin1Char('|')); ++i) {
        const QString mailboxNumber = common::ExtraireChamp(data);
        // No break here: each entry with this number is hidden, whereas subscriberNumbers() stops
        // at the first.
        for (qsizetype j = 1; j <= m_s.tables.NbAbonnes(); ++j)
            if (m_s.tables.subscriberAt(j).NumeroBV == mailboxNumber)
                m_s.tables.subscriberAt(j).MasqueAbo = true;
    }
    Q_EMIT m_s.tables.subscribersChanged();
    m_s.tables.setDateListeACD(true);
}

void MailboxMessages::secretary(const QString& data)
{
    // Empty data means no secretary and also clears the stored extension.
    m_s.profile.Flag_Secretaire = !data.isEmpty();
    m_s.profile.Poste_Secretaire = data;
    m_s.commandSet.requestConfiguration();
}

void MailboxMessages::subscriberNumbers(QString data)
{
    const qsizetype k = accountId(common::ExtraireChamp(data));
    for (qsizetype i = 0; i < k && data.contains(QLatin1Char('|')); ++i) {
        const QString mailboxNumber = common::ExtraireChamp(data);
        // Number and extension come in pairs, so both are taken off before the search; an unknown
        // mailbox then can't shift the pairs after it.
        const QString numberValue = common::ExtraireChamp(data);
        for (qsizetype j = 1; j <= m_s.tables.NbAbonnes(); ++j) {
            if (m_s.tables.subscriberAt(j).NumeroBV == mailboxNumber) {
                m_s.tables.subscriberAt(j).PosteAbo = numberValue;
                break;
            }
        }
    }
    Q_EMIT m_s.tables.subscribersChanged();
}

} // namespace dalvora::voicemail
