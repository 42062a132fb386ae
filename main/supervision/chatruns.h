#pragma once
// What the two chats share: the runs appended to a conversation box, the texts of those runs,
// the line-break conversions of the wire, and the saved position of a conversation window.
#include <QPoint>
#include <QString>
#include <optional>

namespace dalvora::foundation { class Settings; }

namespace dalvora::supervision {

// One append to a conversation box: the insertion point goes to the end, the colour, the
// attributes the run names, the font "Arial" and both indents are set, then the text goes in.
// An attribute the run leaves unset keeps what the box last had.
struct ChatRun {
    quint32 rgb = 0;            // 0xRRGGBB
    std::optional<bool> a;      // the received headers' attribute
    std::optional<bool> b;      // the received texts' attribute
    int indent = 0;             // twips, both indents
    QString text;               // line breaks as CRLF

    bool operator==(const ChatRun&) const = default;
};

namespace chat {

inline constexpr quint32 kBlack = 0x000000;
inline constexpr quint32 kBlue = 0x0000FF;
inline constexpr quint32 kRed = 0xFF0000;
inline const QString kCrLf = QStringLiteral("\r\n");

// The time of day as the runs show it, "hh:mm:ss".
QString hour();
// Every LF alone becomes CRLF (the received texts); CRLF stays.
QString toCrLf(const QString& text);
// Every CRLF becomes LF (the sent texts).
QString toLf(const QString& text);

// The agent's own line, in either chat: CRLF, the time, CRLF, the sent text, CRLF, in blue.
ChatRun sentLine(const QString& textLf);

// A conversation window's load: Top and Left of its section when both are numbers; otherwise
// "0" and the screen's width less the window's and 1000 are written, and that place is the
// window's. All in twips.
QPoint loadedPosition(const foundation::Settings& settings, const QString& section, int screenWidth,
                       int windowWidth);
// A conversation window's close writes where it was.
void savePosition(const foundation::Settings& settings, const QString& section, QPoint topLeft);

} // namespace chat
} // namespace dalvora::supervision
