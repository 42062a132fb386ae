#pragma once
// The input box of the kit's colleague scenario, which asks the user for the data the
// colleague sends on its call. The window library answers with a real input box, tests
// with a scripted text.
#include <QString>
#include <optional>

namespace dalvora::appinterface {

class KitPrompt {
public:
    virtual ~KitPrompt() = default;
    // The text entered; nothing when the box is cancelled.
    virtual std::optional<QString> askText(const QString& prompt, const QString& title) = 0;
};

} // namespace dalvora::appinterface
