#pragma once
// Dialling normalisation (FormaterNumero).
#include <QString>

namespace dalvora::foundation {
class Settings;
struct StartupState;
} // namespace dalvora::foundation

namespace dalvora::calls {

// The dialling plan of the station file, as the start-up read it.
struct PlanNumerotation {
    QString PrefixePABX;
    QString PrefixeCountry;
    QString PrefixeMasque;
    int LenNumeroLocal = 10;

    static PlanNumerotation from(const foundation::StartupState& state);
};

// The normalised number: masque is MasqueTel read "Oui", longueurTel the length of the
// agent's extension.
QString FormaterNumero(const QString& numero, const PlanNumerotation& plan, bool masque,
                       qsizetype longueurTel);

// FormaterNumero with MasqueTel and Tel read from the per-user file at each call.
class NumberFormatter {
public:
    NumberFormatter(const foundation::Settings& settings, PlanNumerotation plan);

    QString FormaterNumero(const QString& numero) const;

    const PlanNumerotation& plan() const { return m_plan; }
    // The server may give the outside-line prefix.
    void setPrefixePABX(const QString& prefix) { m_plan.PrefixePABX = prefix; }

private:
    const foundation::Settings& m_settings;
    PlanNumerotation m_plan;
};

} // namespace dalvora::calls
