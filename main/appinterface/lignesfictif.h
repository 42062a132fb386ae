#pragma once
// The simulated-line protocol apart from its sockets: the client's bytes cut into lines, and
// a line read as a DIAL request.
#include <QByteArray>
#include <QString>

namespace dalvora::appinterface {

enum class DecoupeLigne { Complete, Incomplete, TropLongue };

// A line holds a number and a display text: what waits longer without its CR is no client
// of this server.
inline constexpr qsizetype kLigneFictifMax = 1024;

// Takes the first line off tampon: the bytes before its CR, the CR and an LF right after it
// (a CR alone keeps the next line whole). apresCr carries, from one call to the next, a CR
// that ended tampon: the LF of its CR LF may come with the next bytes. TropLongue: more
// than kLigneFictifMax bytes wait without a CR.
DecoupeLigne prendreLigneFictif(QByteArray& tampon, bool& apresCr, QString& ligne);

// ExtraireChampSep: the text before the first separator, removed with it from texte; an
// empty text, texte unchanged, when the separator is absent.
QString ExtraireChampSep(QString& texte, QChar separateur);

// A line of the client: "DIAL:<number>,<text>,<extra>,". A field whose closing "," is
// missing reads empty.
struct CommandeFictif {
    enum class Genre { Inconnue, Dial };
    Genre genre = Genre::Inconnue;
    QString numero;
    QString texte;
};

CommandeFictif analyserLigneFictif(const QString& ligne);

} // namespace dalvora::appinterface
