#pragma once
// What the correspondent display asks of the directory and subscriber list (call history
// subsystem) and of the business applications and CRM link that can identify a caller.
#include <QString>

namespace dalvora::cti {

class CorrespondentDirectory {
public:
    virtual ~CorrespondentDirectory() = default;
    // The name the speed dials or the directory give the number; empty when none.
    virtual QString RechercheRépertoire(const QString& numberValue) const = 0;
    // "<first> <second>" of the first subscriber whose number is exactly numberValue; empty
    // when none.
    virtual QString LibelleAbonne(const QString& numberValue) const = 0;
};

class IdentificationRequests {
public:
    virtual ~IdentificationRequests() = default;
    // Application event 3, "3|<refAppel>|<appelant>|<appele>|", to the business applications.
    virtual void EnvoyerRequestIdentification(qint32 refAppel, const QString& caller,
                                              const QString& called) = 0;
    // The CRM link's identification hook (Maximizer's "Identification").
    virtual void CrmIdentification(qint32 refAppel, const QString& numberValue, const QString& called) = 0;
};

} // namespace dalvora::cti
