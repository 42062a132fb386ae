#pragma once
// Settings keys and fixed values read by the agent database, the journal, the caller
// lookup and the filtering engine.
#include <QString>

namespace dalvora::history::keys {

// Per-user file, section SOFTWARE\Velmor\VYL.
inline const QString kJournalAppellant = QStringLiteral("JournalAppellant");
inline const QString kRenvoiVYLExt = QStringLiteral("RenvoiVYLExt");
inline const QString kRenvoiVYLInt = QStringLiteral("RenvoiVYLInt");
// Per-user file, section TELEPHONE: the agent's own extension.
inline const QString kTel = QStringLiteral("Tel");

// The speed dials: entry n is "<n>NumtelAbr" and "<n>Comments".
inline const QString kSectionNumDirect = QStringLiteral("SOFTWARE\\Velmor\\VYL\\NumDirect");
inline const QString kNumtelAbr = QStringLiteral("NumtelAbr");
inline const QString kComments = QStringLiteral("Comments");

// The only value that switches the journal on.
inline const QString kOui = QStringLiteral("Oui");

} // namespace dalvora::history::keys
