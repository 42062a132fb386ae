#pragma once
// The call history's caller lookup as the correspondent display reaches it.
#include "cti/correspondentports.h"
#include "history/directorylookup.h"

namespace dalvora::cti {

class DirectoryLookupPort final : public CorrespondentDirectory {
public:
    explicit DirectoryLookupPort(const history::DirectoryLookup& lookup) : m_lookup(lookup) {}

    QString RechercheRépertoire(const QString& numberValue) const override
    {
        return m_lookup.RechercheRépertoire(numberValue);
    }
    QString LibelleAbonne(const QString& numberValue) const override { return m_lookup.LibelleAbonne(numberValue); }

private:
    const history::DirectoryLookup& m_lookup;
};

} // namespace dalvora::cti
