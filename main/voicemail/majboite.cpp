/*
 * Keeps the messages, subscribers and configuration fields in memory, with bounded sizes, and
 * answers searches by linear scans that return the first match. Positions count from 1, so 0 can
 * mean "not found"; sorting or removing a message makes positions obtained earlier stale. Changes
 * to the subscribers emit a signal from here, whereas changes to the messages or configuration
 * fields do not. rows() turns the message records into display rows without changing them.
 */
#include "majboite.h"

#include "platform/numbers.h"

namespace dalvora::voicemail {

namespace {
const QString kCallerSeparator = QStringLiteral(" .  ");
const QString kThreeBlanks = QStringLiteral("   ");
} // namespace

bool MajBoite::digitsOnly(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void MajBoite::replaceMessages(QVector<MessageRecord> messages)
{
    // Keeps the first 9999 records and drops the rest.
    if (messages.size() > kMaxMessages)
        messages.resize(kMaxMessages);
    m_messages = std::move(messages);
}

bool MajBoite::addMessage(const MessageRecord& record)
{
    if (m_messages.size() >= kMaxMessages)
        return false;
    m_messages.append(record);
    return true;
}

void MajBoite::replaceSubscribers(QVector<AbonneRecord> subscriberList)
{
    if (subscriberList.size() > kMaxSubscribers)
        subscriberList.resize(kMaxSubscribers);
    m_subscribers = std::move(subscriberList);
    Q_EMIT subscribersChanged();
}

void MajBoite::addSubscribers(const QVector<AbonneRecord>& subscriberList)
{
    // Subscribers already present are not looked for, so a repeated one is added twice. The single
    // signal follows the whole batch, even when the list was already full.
    for (const AbonneRecord& a : subscriberList) {
        if (m_subscribers.size() >= kMaxSubscribers)
            break;
        m_subscribers.append(a);
    }
    Q_EMIT subscribersChanged();
}

void MajBoite::setDateListeACD(bool received)
{
    m_dateListeACD = received;
    Q_EMIT dateListeACDChanged(received);
}

bool MajBoite::setConfigBV(int field, const QString& value)
{
    // Tested before the cast, which would turn a negative field into a huge index. ConfigBV() has
    // no such test, and its at() throws outside 0 to 100.
    if (field < 0 || field >= kConfigFields)
        return false;
    m_config[size_t(field)] = value;
    return true;
}

// Compares each position with all later ones and swaps at once. States 2, 2, 1 on records A, B, C
// give C, B, A, which reverses A and B although their states are equal.
void MajBoite::TrierMessages()
{
    const qsizetype n = m_messages.size();
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            if (QString::compare(m_messages[i].EtatMessage, m_messages[j].EtatMessage, Qt::CaseSensitive) > 0)
                std::swap(m_messages[i], m_messages[j]);
}

// Looks up each unlabelled number once, then gives the result to every record from there on with
// the same number. Records without a number stay unlabelled.
void MajBoite::AssocierAbonnesMessages()
{
    const qsizetype n = m_messages.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString numberValue = m_messages[i].NumeroAppelant;
        if (numberValue.isEmpty() || !m_messages[i].LibelleAppelant.isEmpty())
            continue;
        // Two blanks stand for an unknown caller. As this is not empty, a later run skips the
        // record instead of searching again.
        QString label = QStringLiteral("  ");
        for (const AbonneRecord& a : m_subscribers) {
            if (a.NumeroBV == numberValue) {
                label = a.NomAbo + QLatin1Char(' ') + a.PrenomAbo;
                break;
            }
        }
        for (qsizetype k = i; k < n; ++k)
            if (m_messages[k].NumeroAppelant == numberValue)
                m_messages[k].LibelleAppelant = label;
    }
}

bool MajBoite::SupprimerMessage(qint32 id)
{
    const qsizetype position = ChercherMessage(id);
    if (position == 0)
        return false;
    // Positions start at 1 and the vector at 0, hence the subtraction. The records behind move up
    // by one position.
    m_messages.removeAt(position - 1);
    return true;
}

qsizetype MajBoite::ChercherMessage(qint32 id) const
{
    // An id that does not read as a number ends the search, as a failing conversion would.
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        const std::optional<qint32> value = platform::toInt32(m_messages[i].IdMessage);
        if (!value)
            return 0;
        if (*value == id)
            return i + 1;
    }
    return 0;
}

qsizetype MajBoite::ChercherMessageRef(const QString& reference) const
{
    // An empty reference matches the first record that has none.
    for (qsizetype i = 0; i < m_messages.size(); ++i)
        if (m_messages[i].RefMessage == reference)
            return i + 1;
    return 0;
}

qsizetype MajBoite::ChercherMessageByText(const QString& id) const
{
    // Compares the text itself, so "07" does not find "7".
    for (qsizetype i = 0; i < m_messages.size(); ++i)
        if (m_messages[i].IdMessage == id)
            return i + 1;
    return 0;
}

qsizetype MajBoite::findMessage(const MessageRecord& message) const
{
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        const MessageRecord& m = m_messages[i];
        // The state and the caller's label are left out, so a message is still found after it was
        // heard or given a name.
        if (m.IdMessage == message.IdMessage && m.DossierMessage == message.DossierMessage
            && m.DateMessage == message.DateMessage && m.HeureMessage == message.HeureMessage
            && m.NumeroAppelant == message.NumeroAppelant)
            return i + 1;
    }
    return 0;
}

// Returns the mailbox number, not a name. The match is exact, including case.
QString MajBoite::NomAbonne(const QString& mail) const
{
    for (const AbonneRecord& a : m_subscribers)
        if (a.MailAbo == mail)
            return a.NumeroBV;
    return {};
}

// The state chooses the list, the icon and the separator: "1" gives list 0 with icon 1, "2" list 0
// with icon 2, "3" list 1 with icon 3. Heard messages have the dotted separator between date and
// time, the others three blanks.
std::optional<MessageRow> MajBoite::rowFor(const MessageRecord& r, int position)
{
    MessageRow l;
    l.tag = position;
    l.column3 = r.NumeroAppelant + kCallerSeparator + r.LibelleAppelant;
    if (r.EtatMessage == QLatin1String("1")) {
        l.listing = 0;
        l.icon = 1;
        l.column2 = r.DateMessage + kThreeBlanks + r.HeureMessage;
    } else if (r.EtatMessage == QLatin1String("2")) {
        l.listing = 0;
        l.icon = 2;
        l.column2 = r.DateMessage + kCallerSeparator + r.HeureMessage;
    } else if (r.EtatMessage == QLatin1String("3")) {
        l.listing = 1;
        l.icon = 3;
        l.column2 = r.DateMessage + kThreeBlanks + r.HeureMessage;
    } else {
        return std::nullopt;
    }
    return l;
}

QVector<MessageRow> MajBoite::rows() const
{
    QVector<MessageRow> out;
    // The tag is the record's position, not the row's: states 1, 9, 3 give two rows, tagged 1 and
    // 3.
    for (qsizetype i = 0; i < m_messages.size(); ++i)
        if (const auto l = rowFor(m_messages[i], int(i + 1)))
            out.append(*l);
    return out;
}

} // namespace dalvora::voicemail
