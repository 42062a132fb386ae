#pragma once
// Number texts for display: the dialling plan they follow and the left-to-right spacing
// (the right-to-left one is common::FormaterAffichageTel).
#include <QString>

namespace dalvora::foundation { struct StartupState; }

namespace dalvora::cti {

// The dialling plan of the station file as the start-up read it.
struct DiallingPlan {
    static constexpr int kLenNumeroLocalDefault = 10;

    QString PrefixeZone = QStringLiteral("0");
    QString PrefixePABX = QStringLiteral("0");
    QString PrefixeMasque = QStringLiteral("3651");
    int LenNumeroLocal = kLenNumeroLocalDefault; // below 1 counts as 10

    static DiallingPlan from(const foundation::StartupState& state);
    int localLength() const { return LenNumeroLocal < 1 ? kLenNumeroLocalDefault : LenNumeroLocal; }
};

// EspacerNumero: from 8 characters on, pairs from the left, each followed by a blank
// ("12345678" gives "12 34 56 78 "); shorter numbers unchanged.
QString EspacerNumero(const QString& numberValue);

// The text without its leading and trailing blanks (blanks only, as the settings and the
// server's texts pad with them).
QString trimBlanks(const QString& text);

} // namespace dalvora::cti
