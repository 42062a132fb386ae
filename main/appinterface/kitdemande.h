#pragma once
// The input box of the kit's colleague scenario, which asks the user for the data the
// colleague sends on its call. The window library answers with a real input box, tests
// with a scripted text.
#include <QString>
#include <optional>

namespace dalvora::appinterface {

class KitDemande {
public:
    virtual ~KitDemande() = default;
    // The text entered; nothing when the box is cancelled.
    virtual std::optional<QString> demanderTexte(const QString& invite, const QString& titre) = 0;
};

} // namespace dalvora::appinterface
