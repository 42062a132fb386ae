#pragma once
// The program's registry of waits (main/foundation/waits.h), read from its source: the check of
// the source tree takes its names from it.
#include <QByteArray>
#include <QList>
#include <QString>

namespace dalvora::test::waitregistry {

inline constexpr char kPath[] = "main/foundation/waits.h";

struct Declared {
    // The constant's name without its k, and the name its text gives: the same in a sound entry.
    QString constant;
    QString name;
    // Why no agent, server or application reaches it; empty for a wait the table must drive.
    QString unreached;
    int line = 0;
};

// Each `inline constexpr WaitSite k<Name>{"<Name>"[, "why"]};` of the header, in its order.
QList<Declared> declared(const QByteArray& header);

} // namespace dalvora::test::waitregistry
