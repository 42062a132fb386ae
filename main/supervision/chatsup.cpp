/*
 * Carries the agent's exchanges with supervisors, turning window actions into frames and server
 * messages into signals. requestList() starts a wait, RemplirListeSup() fills m_list while it
 * lasts, and choose() returns to the conversation already open with that supervisor or takes a
 * slot of m_table. From then on send() works by slot number, while AfficherChatSup() and
 * FermerChatSup() find the slot from the identifier and name the server gives. Slots count from 1
 * and sit at index slot - 1. A slot stays taken until shutDown(), even once the supervisor has
 * ended the conversation.
 */
#include "supervision/chatsup.h"
#include "foundation/waits.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/tabcom.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/numbers.h"
#include "supervision/chatsettings.h"

namespace dalvora::supervision {

namespace {
constexpr int kHeaderIndent = 300;
constexpr int kTextIndent = 500;
const QString kThreeSpaces = QStringLiteral("   ");
// With every slot taken the conversation could not show: the agent is told, nothing is sent.
const QString kNoMoreWindow =
    QStringLiteral("Vous avez déjà 20 discussions ouvertes : fermez-en une pour en ouvrir une autre.");
} // namespace

// Services holds references, so the objects behind them must outlive this one.
SupervisorChat::SupervisorChat(Services services, QObject* parent) : QObject(parent), m_s(services) {}

void SupervisorChat::requestList()
{
    // Set before the signal, because RemplirListeSup() and choose() do nothing useful without it.
    m_listWaiting = true;
    Q_EMIT listRequested();
}

void SupervisorChat::closeList()
{
    // The flag is read, then cleared before the signal: a window that calls closeList() again
    // while closing finds it false, and listClosed is not emitted a second time.
    const bool wasOpen = m_listWaiting;
    m_listWaiting = false;
    m_list.clear();
    if (wasOpen)
        Q_EMIT listClosed();
}

// Works on its own copy of the message: each ExtraireChamp takes the next field off the front,
// first the count, then name, label and identifier for each supervisor. The wait is not ended
// here, so a second list replaces the first while the window is open.
void SupervisorChat::RemplirListeSup(QString donnees)
{
    if (!m_listWaiting) {
        Q_EMIT listClosed();
        return;
    }
    m_list.clear();
    const qint64 n = platform::valInteger(common::ExtraireChamp(donnees));
    if (n <= 0) {
        Q_EMIT listFilled(-1, false, m_s.texts.ReadString(chat::texts::kNoSupervisor));
        return;
    }
    // The count is the server's word only: the groups end where the fields do.
    qint64 k = 0;
    // A new group starts only while a separator is left, and never past kMaxSupervisors. With 5
    // announced and 3 groups present, k ends at 3.
    for (; k < std::min(n, kMaxSupervisors) && donnees.contains(QLatin1Char('|')); ++k) {
        SupEntry e;
        e.nameText = common::ExtraireChamp(donnees);
        e.label = common::ExtraireChamp(donnees);
        const qint64 id = platform::valInteger(common::ExtraireChamp(donnees));
        // The range is checked on 64 bits before the narrowing below. A rejected group has already
        // been consumed and still counts in k, so the trace compares groups read, not entries
        // kept.
        if (id <= 0 || id > std::numeric_limits<qint32>::max())
            continue;
        e.id = qint32(id);
        m_list.append(e);
    }
    if (k < n)
        m_s.logs.TraceInfo(QStringLiteral(" liste_supto_vyl : %1 superviseurs annonces, %2 lus").arg(n).arg(k));
    Q_EMIT listFilled(m_list.size() > 1 ? 1 : -1, true, {});
}

void SupervisorChat::choose(int position)
{
    if (!m_listWaiting || position < 0 || position >= m_list.size())
        return;
    // A copy, so that the entry stays valid if a signal handler empties m_list.
    const SupEntry e = m_list.at(position);
    // The same identifier and name pair is what conversations() compares. Since no second slot is
    // taken for a pair already open, a supervisor has at most one slot.
    for (int slot = 1; slot <= chat::kSlots; ++slot) {
        const ChatSupRecord& r = record(slot);
        if (r.EnCours && r.IdSup == e.id && r.NomSup == e.nameText) {
            Q_EMIT restored(slot);
            closeList();
            return;
        }
    }
    // Checked after the search above, so an open conversation can be brought back even without a
    // link. Without one, a new conversation is not recorded.
    foundation::FrameSink* socket = m_s.socket.ObjSocket();
    if (!socket) {
        closeList();
        return;
    }
    int idleSlot = 0;
    // Runs downwards so that the last hit kept is the lowest free slot: with 2 and 7 free,
    // idleSlot ends at 2.
    for (int slot = chat::kSlots; slot >= 1; --slot)
        if (!record(slot).EnCours)
            idleSlot = slot;
    // The list is left open and waiting, so the agent can close a conversation and choose again.
    if (idleSlot == 0) {
        m_s.questions.message(waits::kChatNoMoreWindow, kNoMoreWindow, m_s.texts.ReadString(foundation::textids::kMainCaption));
        return;
    }
    socket->SendSocket(common::opcode::CDE_SUPERVISEUR,
                       common::FieldString().add(u"open_chat").add(m_s.identity.nameBv()).add(e.nameText).add(e.id).text());
    // The slot is filled before opened is emitted, so a handler that calls record() or send() for
    // it finds the conversation in use.
    m_table.at(std::size_t(idleSlot - 1)) = {.EnCours = true, .NomSup = e.nameText, .IdSup = e.id};
    Q_EMIT opened(idleSlot, m_s.texts.ReadString(chat::texts::kDiscussion) + QLatin1Char(' ') + e.nameText, description());
    closeList();
}

// Builds one line from the selected call, leaving out what is empty. Number 0102 with text Martin
// gives " Client : 0102 Nom : Martin"; when the text is only the number again, the name part is
// dropped.
QString SupervisorChat::description() const
{
    const qint32 k = m_s.selection.selectedCall();
    if (k <= 0)
        return {};
    const cti::ComRecord& c = m_s.calls[k];
    QString d = QStringLiteral(" Client : ") + c.Numero;
    if (c.Texte != c.Numero)
        d += QStringLiteral(" Nom : ") + c.Texte;
    if (!c.CodeClient.isEmpty())
        d += QStringLiteral("   Code : ") + c.CodeClient;
    if (!c.NomACD.isEmpty())
        d += QStringLiteral("   GC : ") + c.NomACD;
    return d;
}

// The slot is tested before the link: a window without a conversation is told to close, while a
// broken link only gives the text back to the agent.
ChatSendResult SupervisorChat::send(int slot, const QString& content)
{
    if (slot < 1 || slot > chat::kSlots || !record(slot).EnCours)
        return ChatSendResult::Close;
    foundation::FrameSink* socket = m_s.socket.ObjSocket();
    if (!socket)
        return ChatSendResult::Kept;
    const ChatSupRecord& r = record(slot);
    // The text shown in the agent's own window goes through FieldString::content, starting from
    // the same LF form as the text put in the frame.
    const QString lf = common::FieldString::content(chat::toLf(content));
    const common::FieldString frame = common::FieldString()
                                          .add(u"chat_to_sup")
                                          .add(m_s.identity.nameBv())
                                          .add(r.NomSup)
                                          .add(r.IdSup)
                                          .addText(chat::toLf(content));
    if (frame.altered())
        m_s.logs.TraceInfo(QStringLiteral(" Chat superviseur : caracteres remplaces dans le texte pour ") + r.NomSup);
    socket->SendSocket(common::opcode::CDE_SUPERVISEUR, frame.text());
    Q_EMIT appended(slot, chat::sentLine(lf));
    return ChatSendResult::Cleared;
}

QList<int> SupervisorChat::conversations(const QString& idText, const QString& nameText) const
{
    QList<int> openSlots;
    // Incoming identifiers are text, the table holds numbers; the conversion is done once, before
    // the slots are compared.
    const std::optional<qint32> id = platform::toInt32(idText);
    if (!id)
        return openSlots;
    for (int slot = 1; slot <= chat::kSlots; ++slot) {
        const ChatSupRecord& r = record(slot);
        if (r.EnCours && r.IdSup == *id && r.NomSup == nameText)
            openSlots.append(slot);
    }
    return openSlots;
}

void SupervisorChat::AfficherChatSup(const QString& idText, const QString& nameText, const QString& content)
{
    const QList<int> openSlots = conversations(idText, nameText);
    // The answer repeats the identifier and name as received, so it can be sent even when the
    // identifier is not a number. Without a link the message is dropped.
    if (openSlots.isEmpty()) {
        // The supervisor is told that this agent has no such conversation open.
        if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
            socket->SendSocket(common::opcode::CDE_SUPERVISEUR, common::FieldString()
                                                                    .add(u"close_chat")
                                                                    .add(m_s.identity.nameBv())
                                                                    .add(nameText)
                                                                    .add(idText)
                                                                    .text());
        return;
    }
    // The first is also the only one, as choose() never opens two slots for the same supervisor.
    const int slot = openSlots.first();
    Q_EMIT appended(slot, {.rgb = chat::kBlack,
                           .a = true,
                           .b = {},
                           .indent = kHeaderIndent,
                           .text = chat::kCrLf + chat::hour() + kThreeSpaces + nameText + chat::kCrLf});
    Q_EMIT appended(slot, {.rgb = chat::kRed,
                           .a = {},
                           .b = true,
                           .indent = kTextIndent,
                           .text = chat::toCrLf(content) + chat::kCrLf});
    Q_EMIT restored(slot);
}

void SupervisorChat::FermerChatSup(const QString& idText, const QString& nameText)
{
    // The list of slots is built before the loop, so a handler that frees a slot does not disturb
    // it. The record itself is left in use until the window goes.
    for (const int slot : conversations(idText, nameText)) {
        Q_EMIT locked(slot);
        Q_EMIT appended(slot, {.rgb = chat::kBlack,
                               .a = true,
                               .b = {},
                               .indent = kHeaderIndent,
                               .text = chat::kCrLf + chat::hour() + kThreeSpaces + nameText + QStringLiteral("  ")
                                       + chat::kCrLf + chat::kCrLf + QLatin1Char(' ')
                                       + m_s.texts.ReadString(chat::texts::kChatClosed) + chat::kCrLf});
        Q_EMIT restored(slot);
    }
}

void SupervisorChat::shutDown(int slot)
{
    // A window without a slot passes 0, which would become an index far outside the table.
    if (slot >= 1 && slot <= chat::kSlots)
        m_table.at(std::size_t(slot - 1)) = {};
}

void SupervisorChat::closeAll()
{
    // Only asks the windows to close; the slots are freed when shutDown() is called for them. Each
    // record is read afresh, so a handler may free its slot during the loop.
    for (int slot = 1; slot <= chat::kSlots; ++slot)
        if (record(slot).EnCours)
            Q_EMIT closeRequested(slot);
}

} // namespace dalvora::supervision
