#include "speeddialstore.h"

#include "historykeys.h"
#include "foundation/settings.h"

#include <array>

namespace dalvora::history {

namespace {

bool validIndex(int n)
{
    return n >= 1 && n <= SpeedDialStore::kEntryCount;
}

enum class Champ { Numero, Libelle };

// The keys of entry n (valid), built once: a read with the same key texts as before is
// answered by the settings without hashing them, and a miss of the caller lookup reads all
// twenty numbers.
const QString& key(int n, Champ fieldText)
{
    static const auto settingKeys = [] {
        std::array<std::array<QString, 2>, SpeedDialStore::kEntryCount> c;
        for (int i = 0; i < SpeedDialStore::kEntryCount; ++i)
            c[std::size_t(i)] = {QString::number(i + 1) + keys::kNumtelAbr,
                                 QString::number(i + 1) + foundation::keys::kComments};
        return c;
    }();
    return settingKeys[std::size_t(n - 1)][fieldText == Champ::Numero ? 0 : 1];
}

} // namespace

SpeedDialStore::SpeedDialStore(const foundation::Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

QString SpeedDialStore::Numero(int n) const
{
    return validIndex(n) ? m_settings.LireParam(keys::kSectionNumDirect, key(n, Champ::Numero)) : QString();
}

QString SpeedDialStore::Libelle(int n) const
{
    return validIndex(n) ? m_settings.LireParam(keys::kSectionNumDirect, key(n, Champ::Libelle)) : QString();
}

bool SpeedDialStore::Write(int n, const QString& label, const QString& numberValue)
{
    if (!validIndex(n))
        return false;
    m_settings.EcrireParam(keys::kSectionNumDirect, key(n, Champ::Libelle), label);
    m_settings.EcrireParam(keys::kSectionNumDirect, key(n, Champ::Numero), numberValue);
    emit entryChanged(n);
    return true;
}

QString SpeedDialStore::labelOfNumber(const QString& numberValue) const
{
    for (int n = 1; n <= kEntryCount; ++n) {
        if (Numero(n) == numberValue)
            return Libelle(n);
    }
    return {};
}

} // namespace dalvora::history
