/*
 * Keeps the agent's conversations with colleagues, one slot of m_table for each colleague.
 * OuvrirChatVyl() finds or takes a slot and returns its number, which AfficherChatVyl() and send()
 * then need to reach the conversation. Opening sends nothing: the colleague receives a frame only
 * when send() has a text and a link. shutDown() frees the slot for the next colleague.
 */
#include "supervision/chatvyl.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/texts.h"
#include "history/subscribers.h"
#include "supervision/chatsettings.h"

namespace dalvora::supervision {

namespace {
constexpr int kHeaderIndent = 10;
constexpr int kTextIndent = 20;
} // namespace

AgentChat::AgentChat(Services services, QObject* parent) : QObject(parent), m_s(services) {}

// Returns the slot, or 0 when the colleague is empty or all slots are taken. The question flag
// only matters for a new window; an open one is just restored.
int AgentChat::OuvrirChatVyl(const QString& collegue, bool question)
{
    // Nobody to write to: a conversation could never send.
    if (collegue.isEmpty())
        return 0;
    // All slots are searched for the colleague before a free one is taken. In a single pass, with
    // slot 1 free and the colleague in slot 3, a second conversation would open in slot 1.
    for (int slot = 1; slot <= chat::kSlots; ++slot) {
        const ChatVylRecord& r = record(slot);
        if (r.EnCours && r.IdDestinataire == collegue) {
            Q_EMIT restored(slot);
            return slot;
        }
    }
    for (int slot = 1; slot <= chat::kSlots; ++slot) {
        ChatVylRecord& r = m_table.at(std::size_t(slot - 1));
        if (r.EnCours)
            continue;
        // The whole record is replaced, which also overwrites the label left by the previous
        // conversation, and this is done before opened is emitted.
        r = {.EnCours = true, .IdDestinataire = collegue, .Libelle = history::LibelleAbonne(m_s.subscriberList, collegue)};
        Q_EMIT opened(slot, m_s.texts.ReadString(chat::texts::kDiscussion) + QLatin1Char(' ') + r.Libelle, question);
        return slot;
    }
    return 0;
}

// Adds a header with the hour and label, then the text, and brings the window back. A slot no
// longer in use is ignored.
void AgentChat::AfficherChatVyl(int slot, const QString& content)
{
    if (slot < 1 || slot > chat::kSlots || !record(slot).EnCours)
        return;
    Q_EMIT appended(slot, {.rgb = chat::kBlack,
                           .a = true,
                           .b = {},
                           .indent = kHeaderIndent,
                           .text = chat::hour() + QStringLiteral("   ") + record(slot).Libelle + chat::kCrLf});
    Q_EMIT appended(slot, {.rgb = chat::kRed, .a = {}, .b = true, .indent = kTextIndent, .text = content + chat::kCrLf});
    Q_EMIT restored(slot);
}

ChatSendResult AgentChat::send(int slot, const QString& content)
{
    // This comes before the slot test, so a blank text gives Cleared even in a window without a
    // slot. The length counts spaces and line breaks: "oui" has 3 characters and is dropped, "oui
    // " has 4 and goes out.
    if (content.trimmed().isEmpty() || content.size() < 4)
        return ChatSendResult::Cleared;
    if (slot < 1 || slot > chat::kSlots || !record(slot).EnCours)
        return ChatSendResult::Close;
    foundation::FrameSink* socket = m_s.socket.ObjSocket();
    if (!socket)
        return ChatSendResult::Kept;
    // Prepared for the agent's own window; the frame below takes the LF text through addText.
    const QString lf = common::FieldString::content(chat::toLf(content));
    const common::FieldString frame = common::FieldString()
                                          .add(record(slot).IdDestinataire)
                                          .add(u"chatVyl")
                                          .add(m_s.identity.nameBv())
                                          .addText(chat::toLf(content));
    if (frame.altered())
        m_s.logs.TraceInfo(QStringLiteral(" Chat : caracteres remplaces dans le texte pour ") + record(slot).IdDestinataire);
    socket->SendSocket(common::opcode::RELAIS_AGENT, frame.text());
    Q_EMIT appended(slot, chat::sentLine(lf));
    return ChatSendResult::Cleared;
}

void AgentChat::shutDown(int slot)
{
    if (slot < 1 || slot > chat::kSlots)
        return;
    ChatVylRecord& r = m_table.at(std::size_t(slot - 1));
    // Clearing EnCours is what frees the slot, since the searches test it before relying on the
    // colleague's identifier.
    r.EnCours = false;
    r.IdDestinataire.clear();
}

} // namespace dalvora::supervision
