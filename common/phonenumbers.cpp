#include "phonenumbers.h"

namespace dalvora::common {

namespace {
constexpr qsizetype kMinAffichage = 7;
} // namespace

QString FormaterAffichageTel(const QString& numero)
{
    if (numero.size() < kMinAffichage)
        return numero;
    QString out;
    qsizetype end = numero.size();
    while (end > 0) {
        const qsizetype start = qMax<qsizetype>(0, end - 2);
        out.prepend(numero.mid(start, end - start));
        if (start > 0)
            out.prepend(QLatin1Char(' '));
        end = start;
    }
    return out;
}

QString NumeroInternational(const QString& numero, const QString& prefixeCountry)
{
    const qsizetype blanc = numero.indexOf(u' ');
    if (!numero.startsWith(u'+') || blanc <= 0)
        return numero;
    if (numero.mid(1, blanc - 1) == prefixeCountry)
        return numero.mid(blanc + 1);
    return QStringLiteral("00") + numero;
}

} // namespace dalvora::common
