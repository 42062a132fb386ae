#pragma once
// Dialling normalisation (FormaterNumero).
#include <QString>

namespace dalvora::foundation {
class Settings;
struct StartupState;
} // namespace dalvora::foundation

namespace dalvora::calls {

// The dialling plan of the station file, as the start-up read it.
struct DiallingPlan {
    QString PrefixePABX;
    QString PrefixeCountry;
    QString PrefixeMasque;
    int LenNumeroLocal = 10;

    static DiallingPlan from(const foundation::StartupState& state);
};

// The normalised number: mask is MasqueTel read "Oui", phoneLength the length of the
// agent's extension.
QString FormaterNumero(const QString& numberValue, const DiallingPlan& plan, bool mask,
                       qsizetype phoneLength);

// FormaterNumero with MasqueTel and Tel read from the per-user file at each call.
class NumberFormatter {
public:
    NumberFormatter(const foundation::Settings& settings, DiallingPlan plan);

    QString FormaterNumero(const QString& numberValue) const;

    const DiallingPlan& plan() const { return m_plan; }
    // The server may give the outside-line prefix.
    void setPrefixePABX(const QString& prefix) { m_plan.PrefixePABX = prefix; }

private:
    const foundation::Settings& m_settings;
    DiallingPlan m_plan;
};

} // namespace dalvora::calls
