#pragma once
// What the component's objects of one host process share: the link flag, the object that
// receives every event, the events held while the host is busy, and the trace file.
#include "heldevents.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace dalvora::component {

class ComponentVYL;

class ModuleVYL : public QObject {
    Q_OBJECT
public:
    ModuleVYL() = default;
    ~ModuleVYL() override;

    bool Flag_LiaisonVYL = false;
    QPointer<ComponentVYL> ObjInstanceVYL;
    HeldEvents heldEvents;

    // A blank path turns tracing off; the result is always true.
    bool TraceFileDebug(const QString& file);
    // One dated line appended to the trace file, opened and closed for each line; a file that
    // cannot be written loses the line.
    void WriteFileDebug(const QString& text) const;

private:
    QString m_fileDebug;
};

} // namespace dalvora::component
