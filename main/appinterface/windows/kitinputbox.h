#pragma once
// The kit's input box, a real dialog.
#include "appinterface/kitprompt.h"

class QWidget;

namespace dalvora::appinterface {

class KitInputBox final : public KitPrompt {
public:
    explicit KitInputBox(QWidget* parent = nullptr) : m_parent(parent) {}
    std::optional<QString> askText(const QString& prompt, const QString& title) override;

private:
    QWidget* m_parent;
};

} // namespace dalvora::appinterface
