#include "numberroutines.h"

#include "foundation/startup.h"

namespace dalvora::cti {

namespace {
constexpr qsizetype kMinEspacer = 8;
} // namespace

PlanNumerotation PlanNumerotation::from(const foundation::StartupState& state)
{
    PlanNumerotation plan;
    plan.PrefixeZone = state.PrefixeZone;
    plan.PrefixePABX = state.PrefixePABX;
    plan.PrefixeMasque = state.PrefixeMasque;
    plan.LenNumeroLocal = state.LenNumeroLocal;
    return plan;
}

QString EspacerNumero(const QString& numero)
{
    if (numero.size() < kMinEspacer)
        return numero;
    QString out;
    for (qsizetype i = 0; i < numero.size(); i += 2)
        out += numero.mid(i, 2) + QLatin1Char(' ');
    return out;
}

QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

} // namespace dalvora::cti
