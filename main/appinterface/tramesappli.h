#pragma once
// The framings of the two TCP doors for applications, apart from their sockets.
#include <QByteArray>
#include <QString>

namespace dalvora::appinterface {

// A frame of the local command port: a type byte, the payload's length in three digits,
// then that many bytes.
struct TrameClient {
    char type = 0;
    QByteArray longueur;
    QByteArray payload;
};

enum class Decoupe { Complete, Incomplete, LongueurInvalide };

// Takes the first frame off tampon when it is complete; a length that is not three digits
// leaves tampon as it was (the stream cannot be resynchronised).
Decoupe prendreTrameClient(QByteArray& tampon, TrameClient& trame);

// A gateway line after its STX: a type, the length in three characters, and the command,
// which is the line's last `longueur` characters.
struct CommandeWeb {
    int longueur = 0;
    QString payload;
};

CommandeWeb decouperCommandeWeb(const QString& ligne);

} // namespace dalvora::appinterface
