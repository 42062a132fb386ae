/*
 * Handles the server's text messages by keyword: handle() picks the branch, and a helper takes its
 * fields off the front of the list in a fixed order. Results land in the shared MajBoite tables,
 * whose signals tell listeners of changes to the message list, while the indicator and the dialogs
 * are driven directly. Folder counts prepare the message table that the message records then fill,
 * so counts have to arrive first. Counts from the server are checked against limits before use,
 * and what does not fit is logged.
 */
#include "voicemailkeywords.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "voicemailpeers.h"
#include "common/fields.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "session/agentprofile.h"
#include "platform/numbers.h"

#include <QDateTime>
#include <limits>

namespace dalvora::voicemail {

namespace {

using foundation::keys::kTel;

// The keys of config_vyl that are mailbox settings, with their field numbers.
struct ConfigKey {
    const char* key;
    int fieldText;
};
// A key missing from this table is skipped when config_vyl is read. The number is the one
// setConfigBV() stores the value under, so greeting goes to field 7.
constexpr ConfigKey kConfigKeys[] = {
    {"nom", 2}, {"prenom", 4}, {"pwd", 5}, {"greeting", 7}, {"flg_horodatage", 11},
    {"flg_mode_repondeur", 17}, {"flg_trf_secretaire", 35}, {"poste_secretaire", 36},
};

// Gives nullopt instead of wrapping: a plain cast would turn 40000 into -25536. Callers then keep
// their previous number.
std::optional<qint16> toInt16(qint64 v)
{
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(v);
}

} // namespace

// handle() needs a branch for each word listed here; a word without one would fall through its
// chain with no trace.
QStringList VoiceMailKeywords::keywords() const
{
    return {QStringLiteral("vm_end_playacc"), QStringLiteral("vm_end_recordacc"), QStringLiteral("vm_new"),
            QStringLiteral("vm_nomsg"),       QStringLiteral("vm_nbmsg"),         QStringLiteral("vm_msg_folder"),
            QStringLiteral("vm_end_play"),    QStringLiteral("vm_endrecord"),     QStringLiteral("zor_abonne"),
            QStringLiteral("zor_virtual"),    QStringLiteral("config_vyl")};
}

void VoiceMailKeywords::handle(const QString& keyword, QString& fieldList)
{
    if (keyword == QLatin1String("vm_end_playacc") || keyword == QLatin1String("vm_end_play")) {
        m_s.mailboxNumber.windowGroup.closePlayback();
    } else if (keyword == QLatin1String("vm_end_recordacc")) {
        m_s.mailboxNumber.windowGroup.closeGreetingRecording();
    } else if (keyword == QLatin1String("vm_new")) {
        // The message brings no number that is used here. The Inbox count is requested instead,
        // and the vm_nbmsg answer updates the indicator.
        m_s.mailboxNumber.commandSet.requestMessageCount(kInbox);
    } else if (keyword == QLatin1String("vm_nomsg")) {
        // An indicator that is not loaded has nothing to switch off, so it is not loaded just for
        // that.
        if (m_s.indicator.isLoaded()) {
            m_s.indicator.setScreenActif(false);
            m_s.indicator.setMessageActif(0);
        }
    } else if (keyword == QLatin1String("vm_nbmsg")) {
        nbMessages(fieldList);
    } else if (keyword == QLatin1String("vm_msg_folder")) {
        folderMessage(fieldList);
    } else if (keyword == QLatin1String("vm_endrecord")) {
        // The end of a message's recording needs nothing here.
    } else if (keyword == QLatin1String("zor_abonne")) {
        subscriberList(fieldList);
    } else if (keyword == QLatin1String("zor_virtual")) {
        virtualSubscribers(fieldList);
    } else if (keyword == QLatin1String("config_vyl")) {
        configuration(fieldList);
    }
}

// The Inbox count replaces the stored number and any other folder's count is added to it: Inbox 3
// then Old 5 leaves 8, while the indicator still shows 3. Old before Inbox would lose the 5,
// because the Inbox count overwrites.
void VoiceMailKeywords::nbMessages(QString& fieldList)
{
    MajBoite& tables = m_s.mailboxNumber.tables;
    const QString folder = common::ExtraireChamp(fieldList);
    const qint64 count = platform::valInteger(common::ExtraireChamp(fieldList));
    if (folder == kInbox) {
        if (const auto n = toInt16(count))
            tables.setNbNouveauxMessages(*n);
        else
            m_s.mailboxNumber.logs.TraceInfo(QStringLiteral(" Messagerie : nombre de messages hors limites : %1").arg(count));
        // Reads the stored number, not the received one, so after a count out of range the
        // indicator follows the last number accepted.
        if (tables.NbNouveauxMessages() > 0) {
            if (!m_s.indicator.isLoaded())
                m_s.indicator.load();
            m_s.indicator.setScreenActif(true);
            m_s.indicator.setMessageActif(tables.NbNouveauxMessages());
        } else if (m_s.indicator.isLoaded()) {
            m_s.indicator.setScreenActif(false);
            m_s.indicator.setMessageActif(0);
        }
        return;
    }
    // The sum is made in 64 bits before the range test: 32760 plus 10 is refused as 32770 and the
    // stored number stays.
    if (const auto n = toInt16(tables.NbNouveauxMessages() + count))
        tables.setNbNouveauxMessages(*n);
    else
        m_s.mailboxNumber.logs.TraceInfo(QStringLiteral(" Messagerie : nombre de messages hors limites : %1").arg(count));
    // The table is emptied before the signal, so listeners find no old rows. This happens even
    // when the count was refused, since the records that follow refill the table.
    tables.clearTabMessages();
    Q_EMIT tables.listsToEmpty();
}

// Tries each format on the trimmed text and rewrites the first match as yyyy-MM-dd and HH:mm:ss; a
// time of 14:07 becomes 14:07:00. A date alone gets midnight. Text that matches no format comes
// back unchanged in both halves, so it is still there to show.
std::pair<QString, QString> VoiceMailKeywords::splitDateTime(const QString& fieldText)
{
    const QString t = fieldText.trimmed();
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "dd/MM/yyyy HH:mm:ss",
                               "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid())
            return {d.toString(QStringLiteral("yyyy-MM-dd")), d.toString(QStringLiteral("HH:mm:ss"))};
    }
    for (const char* format : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return {d.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("00:00:00")};
    }
    return {fieldText, fieldText};
}

void VoiceMailKeywords::folderMessage(QString& fieldList)
{
    MessageRecord r;
    r.DossierMessage = common::ExtraireChamp(fieldList);
    r.IdMessage = common::ExtraireChamp(fieldList);
    const QString when = common::ExtraireChamp(fieldList);
    r.NumeroAppelant = common::ExtraireChamp(fieldList);
    r.InfoMessage = common::ExtraireChamp(fieldList);
    const QString parsed = common::ExtraireChamp(fieldList);
    // Tested after all six fields are taken, so the list is left at the same point either way. The
    // record is dropped whole, because a shortened id would no longer name this message in later
    // play or delete commands.
    if (r.IdMessage.size() > kMaxIdMessage) {
        m_s.mailboxNumber.logs.TraceInfo(QStringLiteral(" Messagerie : identifiant de message trop long (%1 caractères) ignoré")
                                     .arg(r.IdMessage.size()));
        return;
    }
    std::tie(r.DateMessage, r.HeureMessage) = splitDateTime(when);
    // The comparison is exact. False gives 1 in any folder, True gives 2 in the Inbox only, and
    // the rest gives 3: True in Old, or any other spelling.
    if (parsed == QLatin1String("False"))
        r.EtatMessage = QStringLiteral("1");
    else if (parsed == QLatin1String("True") && r.DossierMessage == kInbox)
        r.EtatMessage = QStringLiteral("2");
    else
        r.EtatMessage = QStringLiteral("3");
    MajBoite& tables = m_s.mailboxNumber.tables;
    if (!tables.addMessage(r)) {
        m_s.mailboxNumber.logs.TraceInfo(QStringLiteral(" Messagerie : liste des messages pleine, message ") + r.IdMessage
                                 + QStringLiteral(" ignoré"));
        return;
    }
    // The count is read after the add, so it includes the new message.
    Q_EMIT tables.rowToAdd(int(tables.NbMessages()));
}

// Bounds the announced number before it sizes a vector: -4 becomes 0 and anything above
// kMaxSubscribers becomes kMaxSubscribers, with a log line in both cases.
qsizetype VoiceMailKeywords::announcedCount(const QString& fieldText, const QString& keyword) const
{
    const qint64 n = platform::valInteger(fieldText);
    if (n < 0 || n > MajBoite::kMaxSubscribers) {
        m_s.mailboxNumber.logs.TraceInfo(QStringLiteral(" Messagerie : ") + keyword
                                 + QStringLiteral(" annonce %1 abonnés, %2 au plus gardés").arg(n).arg(MajBoite::kMaxSubscribers));
        return n < 0 ? 0 : MajBoite::kMaxSubscribers;
    }
    return qsizetype(n);
}

void VoiceMailKeywords::subscriberList(QString& fieldList)
{
    MailboxMessages::Services& s = m_s.mailboxNumber;
    s.profile.Tel = s.settings.LireParam(foundation::sections::kTelephone, kTel);
    const qsizetype n = announcedCount(common::ExtraireChamp(fieldList), QStringLiteral("zor_abonne"));
    QVector<AbonneRecord> listing(n);
    qsizetype missing = 0;
    for (AbonneRecord& a : listing) {
        // With no separator left, this record was not received. Announcing 5 and sending 3 gives 2
        // missing, but the vector keeps its 5 entries; a record cut short midway still counts as
        // received.
        if (!fieldList.contains(QLatin1Char('|')))
            ++missing;
        a.NumeroBV = common::ExtraireChamp(fieldList);
        a.NomAbo = common::ExtraireChamp(fieldList);
        a.PrenomAbo = common::ExtraireChamp(fieldList);
        a.PosteAbo = common::ExtraireChamp(fieldList);
        a.MailAbo = common::ExtraireChamp(fieldList);
        a.NomCompletAbo = a.NomAbo + QLatin1Char(' ') + a.PrenomAbo;
    }
    if (missing > 0)
        s.logs.TraceInfo(QStringLiteral(" Messagerie : %1 abonnés annoncés, %2 reçus").arg(n).arg(n - missing));
    // Stored before the search, because the loop below reads the table itself, whose positions
    // start at 1.
    s.tables.replaceSubscribers(listing);
    for (qsizetype i = 1; i <= s.tables.NbAbonnes(); ++i) {
        const AbonneRecord& a = s.tables.subscriberAt(i);
        // The empty test keeps an unfilled entry from matching an agent with no mailbox name. The
        // loop does not stop at a match, so agentFound() runs for each one.
        if (!a.NumeroBV.isEmpty() && a.NumeroBV == s.identity.nameBv())
            MailboxMessages::agentFound(s, a.NomCompletAbo);
    }
}

void VoiceMailKeywords::virtualSubscribers(QString& fieldList)
{
    MajBoite& tables = m_s.mailboxNumber.tables;
    // These entries join the subscribers already stored, so only the room left counts: with 10
    // places free and 30 announced, 10 are read and the rest stays in the list.
    const qsizetype n = std::min(announcedCount(common::ExtraireChamp(fieldList), QStringLiteral("zor_virtual")),
                                 MajBoite::kMaxSubscribers - tables.NbAbonnes());
    QVector<AbonneRecord> listing(n);
    for (AbonneRecord& a : listing) {
        a.NumeroBV = common::ExtraireChamp(fieldList);
        a.NomAbo = common::ExtraireChamp(fieldList);
        a.MasqueAbo = true;
    }
    tables.addSubscribers(listing);
    tables.setDateListeACD(true);
}

// Other keys of the message are the profile's; the code (pwd) is kept in memory only.
void VoiceMailKeywords::configuration(QString& fieldList)
{
    // No count is sent, so a blank key ends the loop, and pairs after it are not read. The value
    // is taken even for an unknown key, or the next value would be read as a key:
    // greeting|3|other|x sets field 7 to 3 and passes over the second pair.
    for (;;) {
        const QString key = common::ExtraireChamp(fieldList).trimmed();
        if (key.isEmpty())
            break;
        const QString fieldValue = common::ExtraireChamp(fieldList).trimmed();
        for (const ConfigKey& c : kConfigKeys)
            if (key == QLatin1String(c.key))
                m_s.mailboxNumber.tables.setConfigBV(c.fieldText, fieldValue);
    }
    // Called once all pairs are stored, and also when none was known.
    m_s.mailboxNumber.windowGroup.showSettings(false);
}

} // namespace dalvora::voicemail
