#pragma once
// The call history's caller lookup as the correspondent display reaches it.
#include "cti/correspondentports.h"
#include "history/directorylookup.h"

namespace dalvora::cti {

class DirectoryLookupPort final : public CorrespondentDirectory {
public:
    explicit DirectoryLookupPort(const history::DirectoryLookup& lookup) : m_lookup(lookup) {}

    QString RechercheRépertoire(const QString& numero) const override
    {
        return m_lookup.RechercheRépertoire(numero);
    }
    QString LibelleAbonne(const QString& numero) const override { return m_lookup.LibelleAbonne(numero); }

private:
    const history::DirectoryLookup& m_lookup;
};

} // namespace dalvora::cti
