#include "conversionsvyl.h"

#include <cmath>

namespace dalvora::component {

namespace {

// Length of the number at the start of s (after the blanks at `debut`), 0 when none.
qsizetype longueurNombre(QStringView s, qsizetype debut)
{
    qsizetype i = debut;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype chiffres = 0;
    // isDigit also accepts the digits of other scripts, hence the limit to ASCII.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++chiffres;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++chiffres;
        }
    }
    // A sign or a point alone is no number, but ".5" and "5." are.
    if (chiffres == 0)
        return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype avant = j;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        // An exponent counts only with digits: "5e" has length 1, "5e2" length 3.
        if (j > avant)
            i = j;
    }
    return i - debut;
}

qsizetype sauterBlancs(QStringView s, qsizetype i = 0)
{
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    return i;
}

bool arrondiTient(double v, int bits, qint64& out)
{
    const double r = std::nearbyint(v); // the default rounding mode rounds halves to even
    // For 16 bits the range is -32768 up to but not including 32768: 32767.5 rounds to 32768 and
    // is refused.
    const double borne = std::ldexp(1.0, bits - 1);
    if (!std::isfinite(r) || r < -borne || r >= borne)
        return false;
    out = qint64(r);
    return true;
}

} // namespace

double valeurEnTete(QStringView champ)
{
    const qsizetype debut = sauterBlancs(champ);
    const qsizetype n = longueurNombre(champ, debut);
    if (n == 0)
        return 0.0;
    return champ.mid(debut, n).toString().toDouble();
}

qint64 nombre(QStringView champ, int bits)
{
    qint64 v = 0;
    return arrondiTient(valeurEnTete(champ), bits, v) ? v : 0;
}

std::optional<qint32> nombreExact(QStringView champ)
{
    const qsizetype debut = sauterBlancs(champ);
    const qsizetype n = longueurNombre(champ, debut);
    if (n == 0 || sauterBlancs(champ, debut + n) != champ.size())
        return std::nullopt;
    qint64 v = 0;
    if (!arrondiTient(champ.mid(debut, n).toString().toDouble(), 32, v))
        return std::nullopt;
    return qint32(v);
}

QString nombreEnTexte(QStringView champ)
{
    // Beyond 15 significant digits the value is rounded, and a whole number of 16 digits comes out
    // in exponent form.
    return QString::number(valeurEnTete(champ), 'g', 15);
}

} // namespace dalvora::component
