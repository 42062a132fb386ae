#include "calls/numberformat.h"

#include "calls/callsettings.h"
#include "foundation/settings.h"
#include "foundation/startup.h"

namespace dalvora::calls {

namespace {

QString filtrer(const QString& numero)
{
    QString d;
    for (const QChar c : numero) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('*')
            || c == QLatin1Char(',') || c == QLatin1Char('#'))
            d += c;
    }
    return d;
}

bool etoileOuDiese(const QString& d)
{
    return d.contains(QLatin1Char('*')) || d.contains(QLatin1Char('#'));
}

} // namespace

PlanNumerotation PlanNumerotation::from(const foundation::StartupState& state)
{
    return {state.PrefixePABX, state.PrefixeCountry, state.PrefixeMasque, state.LenNumeroLocal};
}

QString FormaterNumero(const QString& numero, const PlanNumerotation& plan, bool masque,
                       qsizetype longueurTel)
{
    const QString& pabx = plan.PrefixePABX;
    const QString p = masque ? pabx + plan.PrefixeMasque : pabx;
    const QString d = filtrer(numero);

    if (numero.startsWith(QLatin1Char('+'))) {
        const bool ownCountry = numero.startsWith(QStringLiteral("+(") + plan.PrefixeCountry + QLatin1Char(')'))
            || numero.startsWith(QLatin1Char('+') + plan.PrefixeCountry);
        if (!ownCountry)
            return p + QStringLiteral("00") + d;
    }

    const qsizetype l = d.size();
    const qsizetype local = plan.LenNumeroLocal;
    if (l <= longueurTel)
        return d;
    if (l == local)
        return etoileOuDiese(d) ? d : p + d;
    const auto sansPabx = [&] { return masque ? pabx + plan.PrefixeMasque + d.mid(pabx.size()) : d; };
    if (d.startsWith(pabx) && l == pabx.size() + local)
        return sansPabx();
    if (l <= pabx.size() + local) {
        if (etoileOuDiese(d) || d.startsWith(pabx) || l <= 7)
            return d;
        return p + d;
    }
    if (etoileOuDiese(d))
        return d;
    if (d.startsWith(plan.PrefixeCountry))
        return p + d.mid(plan.PrefixeCountry.size());
    if (d.left(3) == pabx + QStringLiteral("00"))
        return sansPabx();
    if (d.startsWith(QStringLiteral("00")))
        return p + d;
    return p + QStringLiteral("00") + d;
}

NumberFormatter::NumberFormatter(const foundation::Settings& settings, PlanNumerotation plan)
    : m_settings(settings), m_plan(std::move(plan))
{
}

QString NumberFormatter::FormaterNumero(const QString& numero) const
{
    const bool masque = m_settings.LireParam(foundation::sections::kTelephone, keys::kMasqueTel) == kOui;
    const qsizetype tel = m_settings.LireParam(foundation::sections::kTelephone, keys::kTel).size();
    return calls::FormaterNumero(numero, m_plan, masque, tel);
}

} // namespace dalvora::calls
