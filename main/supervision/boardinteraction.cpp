/*
 * Translates mouse presses and menu items on the board into calls, server frames and windows. A
 * press records its position, and in display mode a right press also sorts the cell by its tag,
 * chooses the popup and sets which agent items show. The menu items then work from that remembered
 * position or from m_selectedAgent, so a press has to come before them. Queue cells lead to
 * queueAction(), and agent cells to callAgent(), which dials directly or hands over to the
 * AgentCall. The state of the calls is read again at each action, since it may change while a menu
 * is open.
 */
#include "supervision/boardinteraction.h"
#include "foundation/waits.h"

#include "supervision/cellstates.h"
#include "supervision/supervisionpeers.h"
#include "supervision/supervisionsettings.h"
#include "supervision/supvyl.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/tabcom.h"
#include "foundation/acdtable.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "history/subscribers.h"
#include "session/serverversion.h"
#include "platform/numbers.h"

#include <QPointer>
#include <limits>

namespace dalvora::supervision {

namespace {

namespace op = common::opcode;

// The server version from which the board offers its action menus.
constexpr char16_t kVersionActionMenus[] = u"7.03.01";
// The supervisor's own states in which no call is picked up for someone else.
bool busyForPick(qint32 state) { return state == 5 || state == 6 || state == 9 || state == 10; }

const QString kSelectHeldCall = QStringLiteral(
    "\r\n\r\nVeuillez sélectionner une de vos communications en attente\r\n avant d'appeler un groupe de compétence \r\n");

} // namespace

BoardInteraction::BoardInteraction(SupVyl& board, const BoardMode& mode, const SupervisionServices& services,
                                   QObject* parent)
    : QObject(parent), m_board(board), m_mode(mode), m_s(services),
      m_call(services, AgentCall::TransferBar::Without, QStringLiteral(" Appel Sup VYL en cours, ignoré : "))
{
    // Only calls made through m_call are reported this way; numbers dialled directly by
    // callAgent() emit nothing here.
    connect(&m_call, &AgentCall::done, this, &BoardInteraction::agentCallDone);
}

void BoardInteraction::sendSocket(int opcode, const QString& text) const
{
    if (foundation::FrameSink* sink = m_s.socket.ObjSocket())
        sink->SendSocket(opcode, text);
}

void BoardInteraction::setItems(bool call, bool chat, bool park, bool pick)
{
    // The four values are stored before the single signal, so a listener reads a consistent set.
    m_callVisible = call;
    m_chatVisible = chat;
    m_parkVisible = park;
    m_pickVisible = pick;
    Q_EMIT agentItemsChanged();
}

QString BoardInteraction::IdComSip(qint32 index) const { return m_s.calls[index].IdAppel; }

qint16 BoardInteraction::cellGroup(int row, int col) const
{
    // The first character of the cell's setting is skipped and the rest is read as the group. A
    // rest of 12 gives 12, while 40000 does not fit in 16 bits and gives 0.
    const qint64 g = platform::valInteger(m_board.cellSetting(row, col).mid(1));
    return g >= -32768 && g <= 32767 ? qint16(g) : qint16(0);
}

qint32 BoardInteraction::groupNumber(qint16 group) const
{
    const qint64 n = platform::valInteger(m_board.services().tabAcd.NumeroAcdParId(group));
    // A number too large for 32 bits counts as none. The callers treat anything below 1 as a group
    // that cannot be used.
    return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max() ? qint32(n) : 0;
}

BoardInteraction::Popup BoardInteraction::rightPress(int row, int col)
{
    // Recorded before any check, because DblClick() and MnuRedirectGC_Click() look the cell up
    // again from this position.
    m_pressRow = row;
    m_pressCol = col;
    if (m_mode.InitSupVYL)
        return displayPress(row, col);
    if (!BoardGrid::inGrid(row, col))
        return Popup::None;
    return Popup::Configuration;
}

bool BoardInteraction::leftPress(int row, int col)
{
    m_pressRow = row;
    m_pressCol = col;
    if (m_mode.InitSupVYL || row < 1 || !BoardGrid::inGrid(row, col))
        return false;
    return !m_board.grid().at(row, col).text.isEmpty();
}

BoardInteraction::Popup BoardInteraction::displayPress(int row, int col)
{
    if (!session::versionAbove(m_s.context.VersionZOR(), kVersionActionMenus))
        return Popup::None;
    if (!BoardGrid::inGrid(row, col))
        return Popup::None;
    const Cell& cell = m_board.grid().at(row, col);
    const QString& tag = cell.tag;
    if (tag.startsWith(CarTexte))
        return Popup::None;
    // The queue menu needs a call in communication with an IdAppel and a group with a number of 1
    // or more; a held call alone does not open it.
    if (tag.startsWith(CarACD)) {
        const qint16 group = cellGroup(row, col);
        if (!m_s.calls.ExisteCom())
            return Popup::None;
        const qint32 i = m_s.calls.ChercherComEnCours();
        if (i == 0 || IdComSip(i).isEmpty())
            return Popup::None;
        return groupNumber(group) < 1 ? Popup::None : Popup::Queue;
    }
    // Cells with no tag, with -1 or with the supervisor's own set offer no agent menu, and
    // m_selectedAgent then keeps its earlier value.
    if (tag.isEmpty() || tag == QLatin1String("-1") || tag == m_s.context.NAMEBV())
        return Popup::None;

    m_selectedAgent = tag;
    // When a pick is possible, the item keeps its last visibility until evtRingForPick() brings
    // the answer to the query below. When the supervisor's state is 9, for example, the item is
    // hidden at once and no query is sent.
    bool pick = m_pickVisible;
    if (!m_s.context.Flag_FctPick() || busyForPick(m_s.context.AgentACD()) || cell.back == colour::kGreen) {
        pick = false;
    } else {
        sendSocket(op::CDE_TEXTE, common::FieldString()
                                      .add(QStringLiteral("request_ringforpick"))
                                      .add(tag)
                                      .add(QStringLiteral("supvyl"))
                                      .text());
    }
    bool park = false;
    if (m_s.context.Flag_FctPark()) {
        const qint32 i = m_s.calls.ChercherComEnCours();
        park = i > 0 && !IdComSip(i).isEmpty() && cell.back != colour::kGrey;
    }
    const bool chat = m_s.context.Flag_FctChat() && cell.back != colour::kGrey;
    // The items are set and announced before the popup kind is returned, so the caller can show
    // the menu with them.
    setItems(true, chat, park, pick);
    return Popup::Agent;
}

void BoardInteraction::evtRingForPick(const QString& answer)
{
    // Only the pick item changes; an answer other than T hides it.
    setItems(m_callVisible, m_chatVisible, m_parkVisible, answer == QLatin1String("T"));
}

QString BoardInteraction::tipRequest(int row, int col)
{
    // Outside the grid no mark is set and the blank cell gives an empty note. A cell already
    // marked 2 is not announced again.
    m_board.grid().setNoteMark(row, col, 2);
    return m_board.grid().at(row, col).note;
}

// The column comes first here, unlike in the other methods.
void BoardInteraction::DblClick(int col, int row)
{
    QString agent;
    // The menu items pass this value instead of a real column; the row given with it is replaced
    // by that of the last press. A queue cell is served, and otherwise the agent selected by
    // displayPress() is called.
    if (col == kLastRightPress) {
        row = m_pressRow;
        col = m_pressCol;
        if (m_board.grid().at(row, col).tag.startsWith(CarACD)) {
            queueAction(row, col);
            return;
        }
        callAgent(m_selectedAgent);
        return;
    }
    if (row < 1 || !BoardGrid::inGrid(row, col))
        return;
    // A copy, so the tag handed to callAgent() stays valid if the cell changes meanwhile.
    const QString tag = m_board.grid().at(row, col).tag;
    if (tag.isEmpty()) {
        chooseBoardColour();
    } else if (tag.startsWith(CarTexte)) {
        const BoardGeometry& g = m_board.currentGeometry();
        m_s.actions.showCellColour(row, col, g.top, g.left);
    } else if (tag.startsWith(CarACD)) {
        queueAction(row, col);
    } else {
        callAgent(tag);
    }
}

void BoardInteraction::chooseBoardColour()
{
    // The pointer becomes null if this object is destroyed during the dialog, so it has to be
    // tested before m_board is touched. No chosen colour leaves the present one.
    const QPointer<BoardInteraction> self(this);
    const std::optional<quint32> chosen = m_s.colours.chooseColour(QStringLiteral(" Couleur de Fond"),
                                                                   m_board.CouleurFond());
    // The board may have unloaded while the dialog was open.
    if (self && chosen)
        m_board.setCouleurFond(*chosen);
}

qint32 BoardInteraction::queueCall() const
{
    const cti::TabCom& calls = m_s.calls;
    if (!calls.ExisteCom())
        return 0;
    // A call in communication wins over held ones. The selection in the communications window
    // counts only when several calls are held and none is in communication.
    if (const qint32 i = calls.ChercherComEnCours(); i != 0)
        return i;
    const qint32 held = calls.NbComEnAttente();
    if (held == 0)
        return 0;
    if (held == 1)
        return calls.ChercherComEnAttente();
    if (const qint32 selected = m_s.context.selectedCommunication(); selected > 0)
        return selected;
    m_s.actions.message(waits::kBoardSelectHeldCall, kSelectHeldCall);
    // Distinct from 0: queueAction() stops on -1, but on 0 it goes on with the supervisor's own
    // number.
    return -1;
}

void BoardInteraction::queueAction(int row, int col)
{
    const quint32 back = m_board.grid().at(row, col).back;
    // Only green and red queue cells react. Green sends the queue request straight away; red leads
    // to the busy queue window or to a redirection.
    if (back != colour::kGreen && back != colour::kRed)
        return;
    const qint16 g = cellGroup(row, col);
    const qint32 i = queueCall();
    if (i < 0)
        return;
    SupervisionContext& c = m_s.context;
    if (back == colour::kGreen) {
        // The number served is that of the call found, or the supervisor's own set when there is
        // none.
        const QString number = i == 0 ? c.NAMEBV() : m_s.calls[i].Numero;
        sendSocket(common::opcode::kQueueCallRequest, common::FieldString()
                                                   .add(c.NomAgent())
                                                   .add(g)
                                                   .add(number)
                                                   .add(QString())
                                                   .add(QString())
                                                   .text());
        return;
    }
    BusyQueueRequest request;
    request.P_id_acd = g;
    request.Telephone_Txt = c.NAMEBV();
    request.top = m_board.currentGeometry().top;
    request.left = m_board.currentGeometry().left;
    if (i != 0) {
        request.Telephone_Txt = m_s.calls[i].Numero;
        request.P_Refcom = m_s.calls[i].RefCom;
    }
    const qint32 n = groupNumber(g);
    // Without a call, the text protocol, an IdAppel or a valid group number, the window opens with
    // the basic request and Transfert_GC() is not consulted.
    if (i < 1 || !c.Flag_ProtocoleTexte() || IdComSip(i).isEmpty() || n < 1) {
        m_s.actions.showBusyQueue(request);
        return;
    }
    // With call 3 and group number 61, a value of 0 redirects the call without a window, 1 opens
    // the basic window, and 2 opens it with P_RefcomActive at 3 and P_Arborescence at 61.
    switch (c.Transfert_GC()) {
    case 0:
        sendSocket(op::CDE_MOTCLE, common::ParkMessage::redirect(c.NAMEBV(), IdComSip(i), n, m_s.calls[i].RefCom));
        return;
    case 1: m_s.actions.showBusyQueue(request); return;
    default:
        request.captionCleared = true;
        // This takes the call's index in the table, whereas P_Refcom above takes its reference.
        request.P_RefcomActive = i;
        request.P_Arborescence = n;
        request.FrameForV7 = true;
        m_s.actions.showBusyQueue(request);
        return;
    }
}

void BoardInteraction::callAgent(const QString& agent)
{
    if (agent == QLatin1String("-1"))
        return;
    // Without this flag the number is dialled directly: the ReachNumber of the first subscriber
    // whose Numero equals the tag, or the tag itself when none matches. This path bypasses m_call
    // and so its refusal during a pause.
    if (!m_s.context.Flag_ZOR662()) {
        const history::ListeAbonnes& subscriberList = m_board.services().subscriberList;
        for (qsizetype k = 0; k < subscriberList.NbAbonnes(); ++k) {
            const history::Subscriber a = subscriberList.subscriberAt(k);
            if (a.Numero == agent) {
                m_s.logs.TraceInfo(QStringLiteral(" Dial Sup VYL BV : ") + agent + QStringLiteral(" Tel : ")
                                   + a.ReachNumber);
                m_s.actions.ComposerNumero(a.ReachNumber);
                return;
            }
        }
        m_s.logs.TraceInfo(QStringLiteral(" Dial Sup VYL BV Direct  : ") + agent);
        m_s.actions.ComposerNumero(agent);
        return;
    }
    m_call.call(agent);
}

void BoardInteraction::MnuCallAgent_Click() { DblClick(kLastRightPress, 0); }

void BoardInteraction::MnuChat_Click() { m_s.actions.OuvrirChatVyl(m_selectedAgent, true); }

void BoardInteraction::MnuParcage_Click()
{
    // Looked up at the click, as the call may have ended since the menu opened.
    const qint32 i = m_s.calls.ChercherComEnCours();
    if (i < 1)
        return;
    sendSocket(op::CDE_MOTCLE,
               common::ParkMessage::parkFor(m_s.context.NAMEBV(), IdComSip(i), m_s.calls[i].Texte, m_selectedAgent));
}

void BoardInteraction::MnuPick_Click()
{
    sendSocket(op::CDE_MOTCLE,
               common::FieldString().add(QStringLiteral("Picking")).add(m_s.context.NAMEBV()).add(m_selectedAgent).text());
    m_s.actions.ArmerAutoAnswer();
}

void BoardInteraction::MnuRedirectGC_Click()
{
    // The conditions of displayPress() are checked again, because the call or the group's number
    // may have changed while the menu was open.
    const qint16 g = cellGroup(m_pressRow, m_pressCol);
    if (!m_s.calls.ExisteCom())
        return;
    const qint32 i = m_s.calls.ChercherComEnCours();
    if (i == 0 || IdComSip(i).isEmpty())
        return;
    const qint32 n = groupNumber(g);
    if (n < 1)
        return;
    sendSocket(op::CDE_MOTCLE, common::ParkMessage::redirect(m_s.context.NAMEBV(), IdComSip(i), n, m_s.calls[i].RefCom));
}

// Same route as the agent item: DblClick() tells a queue from an agent by the tag of the pressed
// cell.
void BoardInteraction::MnuCallGC_Click() { DblClick(kLastRightPress, 0); }

} // namespace dalvora::supervision
