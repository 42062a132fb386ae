#pragma once
// The kit's input box, a real dialog.
#include "appinterface/kitdemande.h"

class QWidget;

namespace dalvora::appinterface {

class KitBoiteSaisie final : public KitDemande {
public:
    explicit KitBoiteSaisie(QWidget* parent = nullptr) : m_parent(parent) {}
    std::optional<QString> demanderTexte(const QString& invite, const QString& titre) override;

private:
    QWidget* m_parent;
};

} // namespace dalvora::appinterface
