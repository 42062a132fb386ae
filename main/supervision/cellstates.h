#pragma once
// How the board shows an agent's state and a queue's load. Colours are Windows colour values
// 0x00BBGGRR; kButtonText is the system colour of button text.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace dalvora::supervision {

namespace colour {
inline constexpr quint32 kButtonText = 0x80000012;
inline constexpr quint32 kGrey = 0xEBEBEB;       // absent agent, idle queue, fresh cell
inline constexpr quint32 kGreen = 0x00FF00;      // free agent, queue with free agents
inline constexpr quint32 kRed = 0x0000FF;        // queue without a free agent
inline constexpr quint32 kCyan = 0xFFFF00;
inline constexpr quint32 kBlue = 0xFF0000;
inline constexpr quint32 kLightOrange = 0x80C0FF;
inline constexpr quint32 kOrange = 0x0080FF;
inline constexpr quint32 kDarkOrange = 0x0040C0;
inline constexpr quint32 kPurple = 0xC000C0;
inline constexpr quint32 kWhite = 0xFFFFFF;
inline constexpr quint32 kBlack = 0x000000;
} // namespace colour

// The agent-state codes of the client interface that application event 24 carries.
namespace category {
inline constexpr int kFree = 1;
inline constexpr int kBusy = 2;
inline constexpr int kDisconnect = 3;
inline constexpr int kNotReady = 7;
inline constexpr int kNotWorkReady = 8;
} // namespace category

struct AgentLook {
    enum class Note {
        Cleared,        // no note, the mark unchanged
        Detail,         // the detail text, mark 1
        Text,           // dictionary text textId, mark 1
        TextAndDetail,  // text textId, then " : " and the detail text when it is not blank, mark 1
    };
    quint32 back = 0;
    quint32 fore = 0;
    Note note = Note::Cleared;
    int textId = 0;
    int category = 0;
};

AgentLook agentLook(qint32 state);

struct QueueLook {
    quint32 back = 0;
    quint32 fore = 0;
    bool clearNote = false;
};

// The look of a queue value; nothing (the cell unchanged) for a value that is not 0, 1 or 2
// or not a number.
std::optional<QueueLook> queueLook(const QString& value);

// The row height and font size of a row-height choice; a choice outside 6 to 12 counts as 9.
struct RowSize {
    int choice = 9;
    int fontSize = 8;
};
RowSize rowSize(qint64 choice);

// The column-width choice 1 to 8 of a text; anything else counts as 4.
int columnChoice(const QString& text);
// The width of choice k: TabLargeurCol(k) = 8 + 2k.
inline int columnWidth(int choice) { return 8 + 2 * choice; }

} // namespace dalvora::supervision
