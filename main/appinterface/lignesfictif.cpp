/*
 * Cuts CR-terminated lines from a receive buffer that fills piece by piece, then parses a line as
 * a DIAL command. The caller keeps tampon and apresCr between calls, since a CR and its LF can
 * arrive separately.
 */
#include "appinterface/lignesfictif.h"

#include "platform/cp1252.h"

namespace dalvora::appinterface {

DecoupeLigne prendreLigneFictif(QByteArray& tampon, bool& apresCr, QString& ligne)
{
    // After "AB\r", a later "\nCD\r" loses its LF here and yields "CD", not an empty line first.
    if (apresCr && !tampon.isEmpty()) {
        if (tampon.front() == '\n')
            tampon.remove(0, 1);
        apresCr = false;
    }
    const qsizetype cr = tampon.indexOf('\r');
    if (cr < 0)
        return tampon.size() > kLigneFictifMax ? DecoupeLigne::TropLongue : DecoupeLigne::Incomplete;
    ligne = platform::fromCp1252(QByteArrayView(tampon).first(cr));
    apresCr = cr + 1 == tampon.size();
    // at(cr + 1) is read only when a byte follows the CR.
    const qsizetype fin = !apresCr && tampon.at(cr + 1) == '\n' ? cr + 2 : cr + 1;
    tampon.remove(0, fin);
    return DecoupeLigne::Complete;
}

QString ExtraireChampSep(QString& texte, QChar separateur)
{
    const qsizetype at = texte.indexOf(separateur);
    // Without a separator the text stays whole and the field is empty: "DIAL:12,AB," gives "12"
    // and "AB", but "DIAL:12,AB" gives no texte.
    if (at < 0)
        return {};
    const QString champ = texte.left(at);
    texte.remove(0, at + 1);
    return champ;
}

CommandeFictif analyserLigneFictif(const QString& ligne)
{
    QString reste = ligne;
    if (ExtraireChampSep(reste, u':') != QLatin1String("DIAL"))
        return {};
    CommandeFictif c{CommandeFictif::Genre::Dial, {}, {}};
    c.numero = ExtraireChampSep(reste, u',');
    c.texte = ExtraireChampSep(reste, u',');
    return c;
}

} // namespace dalvora::appinterface
