#pragma once
// FormCallByName, the colleague board: the colleagues whose name the agent types in the dial
// pad, each with its live state, and what the agent does from a row (call, pick up, park,
// chat). The dial pad writes the rows; the server's states come through SetStateAgentToCall.
// Its display (font, row height, column widths, size, state column) lives in CALLBYNAME.
#include "supervision/agentcall.h"
#include "supervision/supervisionservices.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <array>

namespace dalvora::supervision {

// The picture of column 3 for a state word.
enum class StatePicture {
    None,
    Logout,              // a person with a red cross
    Connected,           // a person in a green shirt
    Available,           // a traffic light, green lit
    Communication,       // a hand holding a handset
    WrapUp,              // the agent window's blue light
    PersonalPause,       // the agent window's coffee-break light
    AdministrativePause, // the agent window's administrative-pause light
    Busy,                // the agent window's orange light
};

struct StateLook {
    StatePicture picture = StatePicture::None;
    QString text;
};
// A column width as written to CALLBYNAME: a decimal point whatever the locale, as the
// reader of the key stops at any other character.
QString widthText(double width);

// A state word, compared exactly; reason is the p_info text.
StateLook stateLook(const QString& word, const QString& reason);

struct ColleagueRow {
    QString name;    // column 1: name, a blank, first name
    QString mailbox; // column 1's tag and column 2's text: the row's key, the number dialled
    QString stateWord; // column 3's tag
    QString note;      // column 3's note: the reason of the last state
    StatePicture picture = StatePicture::None;
    QString stateText; // column 4
};

// The board's display values, as read from CALLBYNAME and changed by its settings window.
struct CallByNameLayout {
    int size = 0;
    int HRow = 0;
    std::array<double, 4> col{};
    int Width = 0;  // twips
    int Height = 0; // twips
    int HideColState = 0;
    bool stateColumnHidden() const { return HideColState == 1; }
};

class CallByName : public QObject {
    Q_OBJECT
public:
    // The designed client area and column widths.
    static constexpr int kDesignWidth = 3900;
    static constexpr int kDesignHeight = 1395;
    static constexpr std::array<double, 4> kDesignColumns{18.5, 7.37, 3.5, 17.5};

    explicit CallByName(const SupervisionServices& services, QObject* parent = nullptr);

    // The load: display values from CALLBYNAME, the defaults written where they are missing.
    void load();
    const CallByNameLayout& layout() const { return m_layout; }

    // The dial pad's rows, written in its sorted order.
    void clearRows();
    // One row at the end; the state request fires a second after the last one.
    void addRow(const QString& name, const QString& mailbox);
    int rowCount() const { return int(m_rows.size()); }
    // Row r, from 1.
    const ColleagueRow& row(int r) const { return m_rows.at(r - 1); }

    // TimerRequestStateAbonne: one "ask_state_vyls" for every row.
    void requestStates();
    bool stateRequestArmed() const { return m_stateTimer.isActive(); }

    // "<mailbox>|<word>|<reason>|": the first row with that mailbox takes the state.
    void SetStateAgentToCall(const QString& value);

    // CallAgent: the colleague of row 1, whatever is passed.
    void CallAgent();
    // A double-click, or Enter on the active cell (row 0: the header, nothing).
    void DblClick(int col, int row);
    // Escape in the grid: the dial pad's field is emptied, which closes the board.
    void escape();

    // A right press on a cell: true when the menu is to open, its items set.
    bool rightPress(int row, int col);
    const QString& BVToCall() const { return m_mailboxToCall; }
    bool MnuCallVisible() const { return m_callVisible; }
    bool MnuPickVisible() const { return m_pickVisible; }
    bool MnuParcageVisible() const { return m_parkVisible; }
    bool MnuChatVisible() const { return m_chatVisible; }
    void MnuCall_Click();
    void MnuPick_Click();
    void MnuParcage_Click();
    void MnuChat_Click();
    // "evt_ringforpick" for the board: "T" shows the pick item.
    void evtRingForPick(const QString& answer);

    // A call waits between its steps; a second one is refused meanwhile.
    bool callPending() const { return m_call.pending(); }

    // The settings window's changes, applied to the open board at once.
    void setFont(int size, int rowHeight);
    void setStateColumnHidden(bool hidden);
    // The window's size as it stands (twips); its window keeps it up to date.
    void setCurrentSize(int width, int height);
    // The window is to take that size (twips).
    void resizeTo(int width, int height);
    // The agent widened or narrowed column k (1 to 4): its key is written at once.
    void columnResized(int k, double width);
    // The unload: Width and Height of the window as it stands written, and the state request
    // dropped: a board that is gone asks nothing.
    void unload();

Q_SIGNALS:
    void rowsChanged();
    void rowChanged(int row);
    void menuItemsChanged();
    void layoutChanged();
    // A call, pick-up or park went out: the board closes, the dial pad's field is emptied
    // and the pad hides.
    void finished();
    // Escape: the dial pad's field is to be emptied.
    void numberClearRequested();

private:
    void sendSocket(int opcode, const QString& text) const;
    void write(const QString& key, const QString& value) const;
    QString read(const QString& key) const;

    SupervisionServices m_s;
    CallByNameLayout m_layout;
    QVector<ColleagueRow> m_rows;
    QTimer m_stateTimer;
    QString m_mailboxToCall;
    bool m_callVisible = true;
    bool m_pickVisible = true;
    bool m_parkVisible = true;
    bool m_chatVisible = true;
    AgentCall m_call;
};

} // namespace dalvora::supervision
