#include "speeddialstore.h"

#include "historykeys.h"
#include "foundation/settings.h"

namespace dalvora::history {

namespace {

bool valide(int n)
{
    return n >= 1 && n <= SpeedDialStore::kNbEntrees;
}

QString cle(int n, const QString& mot)
{
    return QString::number(n) + mot;
}

} // namespace

SpeedDialStore::SpeedDialStore(const foundation::Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

QString SpeedDialStore::Numero(int n) const
{
    return valide(n) ? m_settings.LireParam(keys::kSectionNumDirect, cle(n, keys::kNumtelAbr)) : QString();
}

QString SpeedDialStore::Libelle(int n) const
{
    return valide(n) ? m_settings.LireParam(keys::kSectionNumDirect, cle(n, keys::kComments)) : QString();
}

bool SpeedDialStore::Ecrire(int n, const QString& libelle, const QString& numero)
{
    if (!valide(n))
        return false;
    m_settings.EcrireParam(keys::kSectionNumDirect, cle(n, keys::kComments), libelle);
    m_settings.EcrireParam(keys::kSectionNumDirect, cle(n, keys::kNumtelAbr), numero);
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
