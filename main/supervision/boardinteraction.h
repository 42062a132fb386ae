#pragma once
// What the supervisor's mouse does on the board's grid and what its menus' items do: the right
// press that prepares the agent, queue or configuration menu, the left press that arms a
// cell's drag, the double-click that calls an agent, serves or redirects to a queue, recolours
// the board or opens a comment's colours, the note's tip, and the action items.
#include "supervision/agentcall.h"
#include "supervision/supervisionservices.h"

#include <QObject>
#include <QString>

namespace dalvora::supervision {

class SupVyl;

// The program-wide mode of the board's presses: True after an opening in display mode by the
// server or the tray icon, False after the agent menu's. Application command 27 leaves it.
struct BoardMode {
    bool InitSupVYL = false;
};

class BoardInteraction : public QObject {
    Q_OBJECT
public:
    enum class Popup { None, Agent, Queue, Configuration };

    // The column of the double-click that the action menus' call items pass.
    static constexpr int kLastRightPress = -5;

    BoardInteraction(SupVyl& board, const BoardMode& mode, const SupervisionServices& services,
                     QObject* parent = nullptr);

    // A right press on the cell at row, col (0 or below: outside the cells).
    Popup rightPress(int row, int col);
    // A left press; true when it arms the drag of the cell (configuration mode, a cell with text).
    bool leftPress(int row, int col);
    void DblClick(int col, int row);
    // The tip of a cell: its note (note mark 2); empty for the grid's default tip.
    QString tipRequest(int row, int col);

    void MnuCallAgent_Click();
    void MnuChat_Click();
    void MnuParcage_Click();
    void MnuPick_Click();
    void MnuRedirectGC_Click();
    void MnuCallGC_Click();

    // The server's answer to the ring query for the board.
    void evtRingForPick(const QString& answer);

    bool MnuCallAgentVisible() const { return m_callVisible; }
    bool MnuChatVisible() const { return m_chatVisible; }
    bool MnuParcageVisible() const { return m_parkVisible; }
    bool MnuPickVisible() const { return m_pickVisible; }
    const QString& m_sAgentSel() const { return m_selectedAgent; }
    int m_lPressRow() const { return m_pressRow; }
    int m_lPressCol() const { return m_pressCol; }
    // An agent call waits between its steps; another one is refused meanwhile.
    bool callPending() const { return m_call.pending(); }

Q_SIGNALS:
    void agentItemsChanged();
    // An agent call has sent its last frame.
    void agentCallDone();

private:
    Popup displayPress(int row, int col);
    void queueAction(int row, int col);
    void callAgent(const QString& agent);
    void chooseBoardColour();
    // The call whose number serves a queue: in communication, the only held one, or the
    // held one selected in the communications window. 0: none; -1: several held and none
    // selected (the box has been shown).
    qint32 queueCall() const;
    qint16 cellGroup(int row, int col) const;
    // The group's number in the ACD table, 0 when none.
    qint32 groupNumber(qint16 group) const;
    QString IdComSip(qint32 index) const;
    void sendSocket(int opcode, const QString& text) const;
    void setItems(bool call, bool chat, bool park, bool pick);

    SupVyl& m_board;
    const BoardMode& m_mode;
    SupervisionServices m_s;
    int m_pressRow = 0;
    int m_pressCol = 0;
    QString m_selectedAgent;
    bool m_callVisible = true;
    bool m_chatVisible = true;
    bool m_parkVisible = true;
    bool m_pickVisible = true;
    AgentCall m_call;
};

} // namespace dalvora::supervision
