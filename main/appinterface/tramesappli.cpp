/*
 * Cuts frames out of received data by their three-digit length, leaving incomplete input for a
 * later call.
 */
#include "appinterface/tramesappli.h"

#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::appinterface {

Decoupe prendreTrameClient(QByteArray& tampon, TrameClient& trame)
{
    if (tampon.size() < 4)
        return Decoupe::Incomplete;
    const QByteArrayView longueur = QByteArrayView(tampon).sliced(1, 3);
    if (!std::all_of(longueur.begin(), longueur.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Decoupe::LongueurInvalide;
    const qsizetype n = longueur.toByteArray().toInt();
    // With "X005ab" in hand, n is 5 and nine bytes are needed, so all six stay.
    if (tampon.size() < 4 + n)
        return Decoupe::Incomplete;
    trame.type = tampon.at(0);
    trame.longueur = longueur.toByteArray();
    trame.payload = tampon.mid(4, n);
    tampon.remove(0, 4 + n);
    return Decoupe::Complete;
}

CommandeWeb decouperCommandeWeb(const QString& ligne)
{
    const int longueur = int(platform::valInteger(ligne.mid(1, 3)));
    // The clamp matters: right() with a negative count would return the whole line.
    return {longueur, ligne.right(std::max(0, longueur))};
}

} // namespace dalvora::appinterface
