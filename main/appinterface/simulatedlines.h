#pragma once
// The simulated-line protocol apart from its sockets: the client's bytes cut into lines, and
// a line read as a DIAL request.
#include <QByteArray>
#include <QString>

namespace dalvora::appinterface {

enum class LineCut { Complete, Incomplete, TooLong };

// A line holds a number and a display text: what waits longer without its CR is no client
// of this server.
inline constexpr qsizetype kSimulatedLineMax = 1024;

// Takes the first line off buffer: the bytes before its CR, the CR and an LF right after it
// (a CR alone keeps the next line whole). afterCr carries, from one call to the next, a CR
// that ended buffer: the LF of its CR LF may come with the next bytes. TooLong: more
// than kSimulatedLineMax bytes wait without a CR.
LineCut takeSimulatedLine(QByteArray& buffer, bool& afterCr, QString& line);

// ExtraireChampSep: the text before the first separator, removed with it from text; an
// empty text, text unchanged, when the separator is absent.
QString ExtraireChampSep(QString& text, QChar separateur);

// A line of the client: "DIAL:<number>,<text>,<extra>,". A field whose closing "," is
// missing reads empty.
struct SimulatedLineCommand {
    enum class Kind { Unknown, Dial };
    Kind kind = Kind::Unknown;
    QString number;
    QString text;
};

SimulatedLineCommand parseSimulatedLine(const QString& line);

} // namespace dalvora::appinterface
