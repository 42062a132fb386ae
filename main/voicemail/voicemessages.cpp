/*
 * Applies the server's binary updates to the message tables and passes the result on. Each opcode
 * leads to one handler, which cuts its fields out of the text, changes the tables and, where the
 * lists are affected, re-sorts them and emits listsToRebuild. The count of new messages is kept in
 * the tables, so a handler must set it before calling indicate(), which reads it back from there.
 */
#include "voicemessages.h"

#include "majboite.h"
#include "voicemailpeers.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/logs.h"
#include "platform/numbers.h"

namespace dalvora::voicemail {

namespace op = common::opcode::voicemail;

// The handlers take the text by const reference or by value, so the caller's StrData stays
// unchanged. An opcode not listed does nothing.
void VoiceMessages::reception(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case op::kMessageList: listing(StrData); break;
    case op::kNewMessage: newEntry(StrData); break;
    case op::kDeleteMessage: removeMessage(StrData); break;
    case op::kMessageHeard: etat(StrData, QStringLiteral("2")); break;
    case op::kArchiveMessage: etat(StrData, QStringLiteral("3")); break;
    case op::kMessageReference: reference(StrData); break;
    default: break;
    }
}

// The fixed part is 1 + 4 + 10 + 8 = 23 characters, and the caller starts at offset 23. A short
// entry does no harm to the parsing: mid() past the end gives empty fields.
MessageRecord VoiceMessages::entry(const QString& textProtocol)
{
    MessageRecord r;
    r.EtatMessage = textProtocol.mid(0, 1);
    r.IdMessage = textProtocol.mid(1, 4);
    r.DateMessage = textProtocol.mid(5, 10);
    r.HeureMessage = textProtocol.mid(15, 8);
    const QString remaining = textProtocol.mid(23);
    // The first bar ends the caller and later ones stay in the reference: "0123|a|b" gives caller
    // "0123" and reference "a|b".
    const qsizetype bar = remaining.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        r.NumeroAppelant = remaining;
    } else {
        r.NumeroAppelant = remaining.left(bar);
        r.RefMessage = remaining.mid(bar + 1);
    }
    return r;
}

void VoiceMessages::indicate(bool screenActif)
{
    m_indicator.setScreenActif(screenActif);
    m_indicator.setMessageActif(m_tables.NbNouveauxMessages());
}

void VoiceMessages::rebuild()
{
    m_tables.TrierMessages();
    Q_EMIT m_tables.listsToRebuild();
}

// Each entry follows a two-digit length that does not count itself: "25" takes the next 25
// characters and moves pos on by 27. Every turn advances by at least 2, so even "00" cannot stall
// the loop. An unreadable length or a full list stops the reading, and the entries read so far
// still replace the old list.
void VoiceMessages::listing(const QString& data)
{
    QVector<MessageRecord> messages;
    qint16 newCount = 0;
    qsizetype pos = 0;
    while (pos < data.size()) {
        const QString length = data.mid(pos, 2);
        if (!MajBoite::digitsOnly(length)) {
            m_logs.TraceInfo(QStringLiteral(" Messagerie : longueur de message illisible : ") + length);
            break;
        }
        if (messages.size() >= MajBoite::kMaxMessages) {
            m_logs.TraceInfo(QStringLiteral(" Messagerie : liste des messages tronquée à %1").arg(MajBoite::kMaxMessages));
            break;
        }
        const qsizetype l = length.toInt();
        messages.append(entry(data.mid(pos + 2, l)));
        if (platform::valInteger(messages.last().EtatMessage) == 1)
            ++newCount;
        pos += 2 + l;
    }
    m_tables.replaceMessages(messages);
    m_tables.setNbNouveauxMessages(newCount);
    m_tables.TrierMessages();
    m_tables.AssocierAbonnesMessages();
    indicate(true);
    Q_EMIT m_tables.listsToRebuild();
}

// The text carries no state character, so each offset is one less than in entry(): date at 4
// instead of 5, caller at 22 instead of 23. The caller is the whole rest, with no split at a bar.
void VoiceMessages::newEntry(const QString& data)
{
    MessageRecord r;
    r.EtatMessage = QStringLiteral("1");
    r.IdMessage = data.mid(0, 4);
    r.DateMessage = data.mid(4, 10);
    r.HeureMessage = data.mid(14, 8);
    r.NumeroAppelant = data.mid(22);
    // A refused message must leave before the count goes up, or the count would include a message
    // the list does not hold.
    if (!m_tables.addMessage(r)) {
        m_logs.TraceInfo(QStringLiteral(" Messagerie : liste des messages pleine, message ") + r.IdMessage + QStringLiteral(" ignoré"));
        return;
    }
    m_tables.setNbNouveauxMessages(qint16(m_tables.NbNouveauxMessages() + 1));
    m_tables.TrierMessages();
    m_tables.AssocierAbonnesMessages();
    Q_EMIT m_tables.listsToRebuild();
    indicate(true);
}

void VoiceMessages::removeMessage(const QString& data)
{
    const std::optional<qint32> id = platform::toInt32(data.left(4));
    if (!id) {
        m_logs.TraceInfo(QStringLiteral(" Messagerie : identifiant de message illisible : ") + data.left(4));
        return;
    }
    if (!m_tables.SupprimerMessage(*id))
        return;
    rebuild();
}

// The rebuild runs even when the id is not found.
void VoiceMessages::etat(const QString& data, const QString& etat)
{
    if (const qsizetype i = m_tables.ChercherMessageByText(data.left(4)); i > 0) {
        MessageRecord& r = m_tables.message(i);
        // Tested before the state is overwritten: just a message that was still new lowers the
        // count, so a second "heard" for the same message does not lower it again.
        if (platform::valInteger(r.EtatMessage) == 1)
            m_tables.setNbNouveauxMessages(qint16(m_tables.NbNouveauxMessages() - 1));
        r.EtatMessage = etat;
    }
    rebuild();
    if (etat == QLatin1String("2"))
        indicate(false);
}

// Taken by value because each ExtraireChamp call takes a field off the front of the text; the id
// must be read before the reference.
void VoiceMessages::reference(QString data)
{
    const QString id = common::ExtraireChamp(data);
    const QString ref = common::ExtraireChamp(data);
    const std::optional<qint32> n = platform::toInt32(id);
    if (!n) {
        m_logs.TraceInfo(QStringLiteral(" Messagerie : identifiant de message illisible : ") + id.left(16));
        return;
    }
    if (const qsizetype i = m_tables.ChercherMessage(*n); i > 0)
        m_tables.message(i).RefMessage = ref;
}

} // namespace dalvora::voicemail
