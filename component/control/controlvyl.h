#pragma once
// The control build: the component on a small teal panel that a host places on its window.
// It checks its link every few seconds once started, and leaves the program when destroyed.
#include "component/composantvyl.h"

#include <QWidget>

namespace dalvora::component {

class ControlVYL : public QWidget {
    Q_OBJECT
public:
    ControlVYL(bool sure, ModuleVYL& module, FabriqueApiVYL& fabrique, DureesVYL durees = {},
               QWidget* parent = nullptr);

    ComposantVYL& composant() { return m_composant; }
    QVariant invoke(qint32 dispid, const QVariantList& args) { return m_composant.invoke(dispid, args); }

Q_SIGNALS:
    void evenement(qint32 dispid, const QVariantList& parametres);

private:
    ComposantVYL m_composant;
};

} // namespace dalvora::component
