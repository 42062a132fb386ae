#pragma once
// The forwarding dialogs on demand: one instance of each, created with a fresh logic when it
// opens (so that it starts from its defaults) and released when it unloads.
#include "features/callmenucommands.h"
#include "features/forwardinggeometry.h"
#include "features/renvoiposte.h"

#include <QObject>
#include <memory>

namespace dalvora::features {

class ForwardingWindow;

class ForwardingWindows : public QObject {
    Q_OBJECT
public:
    ForwardingWindows(ForwardingServices services, QObject* parent = nullptr);
    ~ForwardingWindows() override;

    // Shows that dialog, not modal and in the normal window state; an open one comes forward.
    void open(ForwardingDialog dialog);
    // The open dialog of that kind; nullptr when it is not open.
    ForwardingWindow* window(ForwardingDialog dialog) const;

private:
    struct Ouvert;
    void close(ForwardingDialog dialog);

    ForwardingServices m_s;
    ForwardingGeometry m_geometry;
    std::unique_ptr<Ouvert> m_openOnes[3];
};

} // namespace dalvora::features
