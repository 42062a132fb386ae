#include "speeddialstore.h"

#include "historykeys.h"
#include "foundation/settings.h"

#include <array>

namespace dalvora::history {

namespace {

bool valide(int n)
{
    return n >= 1 && n <= SpeedDialStore::kNbEntrees;
}

enum class Champ { Numero, Libelle };

// The keys of entry n (valid), built once: a read with the same key texts as before is
// answered by the settings without hashing them, and a miss of the caller lookup reads all
// twenty numbers.
const QString& cle(int n, Champ champ)
{
    static const auto cles = [] {
        std::array<std::array<QString, 2>, SpeedDialStore::kNbEntrees> c;
        for (int i = 0; i < SpeedDialStore::kNbEntrees; ++i)
            c[std::size_t(i)] = {QString::number(i + 1) + keys::kNumtelAbr, QString::number(i + 1) + keys::kComments};
        return c;
    }();
    return cles[std::size_t(n - 1)][champ == Champ::Numero ? 0 : 1];
}

} // namespace

SpeedDialStore::SpeedDialStore(const foundation::Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

QString SpeedDialStore::Numero(int n) const
{
    return valide(n) ? m_settings.LireParam(keys::kSectionNumDirect, cle(n, Champ::Numero)) : QString();
}

QString SpeedDialStore::Libelle(int n) const
{
    return valide(n) ? m_settings.LireParam(keys::kSectionNumDirect, cle(n, Champ::Libelle)) : QString();
}

bool SpeedDialStore::Ecrire(int n, const QString& libelle, const QString& numero)
{
    if (!valide(n))
        return false;
    m_settings.EcrireParam(keys::kSectionNumDirect, cle(n, Champ::Libelle), libelle);
    m_settings.EcrireParam(keys::kSectionNumDirect, cle(n, Champ::Numero), numero);
    emit entreeModifiee(n);
    return true;
}

QString SpeedDialStore::LibelleDuNumero(const QString& numero) const
{
    for (int n = 1; n <= kNbEntrees; ++n) {
        if (Numero(n) == numero)
            return Libelle(n);
    }
    return {};
}

} // namespace dalvora::history
