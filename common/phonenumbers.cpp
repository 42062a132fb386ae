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

} // namespace dalvora::common
