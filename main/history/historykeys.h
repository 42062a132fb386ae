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

// The directory window's place and options: section SOFTWARE\Velmor\VYL\Repertoire.
inline const QString kSectionRepertoire = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire");
inline const QString kLeft = QStringLiteral("Left");
inline const QString kTop = QStringLiteral("Top");
inline const QString kWidth = QStringLiteral("Width");
inline const QString kHeight = QStringLiteral("Height");
inline const QString kCreateFicheAuto = QStringLiteral("CreateFicheAuto");
// Section SOFTWARE\Velmor\VYL: the directory's "add the number at the end of a call" tick.
inline const QString kAddAutoAnnuaire = QStringLiteral("AddAutoAnnuaire");
// Section SOFTWARE\Velmor\VYL: the customer-card templates of the history window.
inline const QString kAppliUrl = QStringLiteral("APPLI_URL");
inline const QString kAppliCmde = QStringLiteral("APPLI_CMDE");
// Section CONNEXION of the per-user file: the agent's mailbox, for %4.
inline const QString kNameBv = QStringLiteral("NAMEBV");

// The only value that switches the journal on.
inline const QString kOui = QStringLiteral("Oui");
inline const QString kNon = QStringLiteral("Non");

} // namespace dalvora::history::keys
