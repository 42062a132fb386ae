/*
 * Turns a typed or stored number into the digits to dial. The free function tries its cases in a
 * fixed order, mostly by length, and the first match returns; NumberFormatter feeds it the current
 * settings and its plan.
 */
#include "calls/numberformat.h"

#include "foundation/settings.h"
#include "foundation/startup.h"

namespace dalvora::calls {

namespace {

// Drops spaces, dots, brackets and the leading +, so the caller must test for + on the raw text.
QString filterDigits(const QString& numberValue)
{
    QString d;
    for (const QChar c : numberValue) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('*')
            || c == QLatin1Char(',') || c == QLatin1Char('#'))
            d += c;
    }
    return d;
}

bool starOrHash(const QString& d)
{
    return d.contains(QLatin1Char('*')) || d.contains(QLatin1Char('#'));
}

} // namespace

DiallingPlan DiallingPlan::from(const foundation::StartupState& state)
{
    return {state.PrefixePABX, state.PrefixeCountry, state.PrefixeMasque, state.LenNumeroLocal};
}

QString FormaterNumero(const QString& numberValue, const DiallingPlan& plan, bool mask,
                       qsizetype phoneLength)
{
    const QString& pabx = plan.PrefixePABX;
    const QString p = mask ? pabx + plan.PrefixeMasque : pabx;
    const QString d = filterDigits(numberValue);

    // With outside prefix 0 and country 33, "+44 20 1234" gives 000 followed by 44201234. An
    // own-country number goes on to the length rules.
    if (numberValue.startsWith(QLatin1Char('+'))) {
        const bool ownCountry = numberValue.startsWith(QStringLiteral("+(") + plan.PrefixeCountry + QLatin1Char(')'))
            || numberValue.startsWith(QLatin1Char('+') + plan.PrefixeCountry);
        if (!ownCountry)
            return p + QStringLiteral("00") + d;
    }

    const qsizetype l = d.size();
    const qsizetype local = plan.LenNumeroLocal;
    if (l <= phoneLength)
        return d;
    // Must come before the prefix tests: with prefix 0 and ten local digits, 0123456789 begins
    // with the prefix by chance and still has to become 00123456789.
    if (l == local)
        return starOrHash(d) ? d : p + d;
    // The prefix is already there, so only the mask is slipped in behind it: prefix 0 and mask 8
    // turn 00123456789 into 080123456789.
    const auto withoutPabx = [&] { return mask ? pabx + plan.PrefixeMasque + d.mid(pabx.size()) : d; };
    if (d.startsWith(pabx) && l == pabx.size() + local)
        return withoutPabx();
    if (l <= pabx.size() + local) {
        if (starOrHash(d) || d.startsWith(pabx) || l <= 7)
            return d;
        return p + d;
    }
    if (starOrHash(d))
        return d;
    // With country 33, prefix 0 and ten local digits, "+33(0)123456789" filters to 330123456789
    // and leaves as 00123456789.
    if (d.startsWith(plan.PrefixeCountry))
        return p + d.mid(plan.PrefixeCountry.size());
    if (d.left(3) == pabx + QStringLiteral("00"))
        return withoutPabx();
    if (d.startsWith(QStringLiteral("00")))
        return p + d;
    return p + QStringLiteral("00") + d;
}

NumberFormatter::NumberFormatter(const foundation::Settings& settings, DiallingPlan plan)
    : m_settings(settings), m_plan(std::move(plan))
{
}

QString NumberFormatter::FormaterNumero(const QString& numberValue) const
{
    const bool mask = m_settings.LireParam(foundation::sections::kTelephone, foundation::keys::kMasqueTel)
        == foundation::values::kOui;
    const qsizetype tel = m_settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel).size();
    return calls::FormaterNumero(numberValue, m_plan, mask, tel);
}

} // namespace dalvora::calls
