#include "numberroutines.h"

#include "foundation/startup.h"

namespace dalvora::cti {

namespace {
constexpr qsizetype kMinSpacing = 8;
} // namespace

DiallingPlan DiallingPlan::from(const foundation::StartupState& state)
{
    DiallingPlan plan;
    plan.PrefixeZone = state.PrefixeZone;
    plan.PrefixePABX = state.PrefixePABX;
    plan.PrefixeMasque = state.PrefixeMasque;
    plan.LenNumeroLocal = state.LenNumeroLocal;
    return plan;
}

QString EspacerNumero(const QString& numberValue)
{
    if (numberValue.size() < kMinSpacing)
        return numberValue;
    QString out;
    for (qsizetype i = 0; i < numberValue.size(); i += 2)
        out += numberValue.mid(i, 2) + QLatin1Char(' ');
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
