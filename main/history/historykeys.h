#pragma once
// Settings keys that only the agent database, the journal, the caller lookup and the
// filtering engine read; the keys they share with other subsystems are the foundation's.
#include <QString>

namespace dalvora::history::keys {

// The speed dials: entry n is "<n>NumtelAbr" and "<n>Comments".
inline const QString kSectionNumDirect = QStringLiteral("SOFTWARE\\Velmor\\VYL\\NumDirect");
inline const QString kNumtelAbr = QStringLiteral("NumtelAbr");

// Section SOFTWARE\Velmor\VYL: the directory's "add the number at the end of a call" tick.
inline const QString kAddAutoAnnuaire = QStringLiteral("AddAutoAnnuaire");

} // namespace dalvora::history::keys
