#pragma once
// The settings of the queue displays: sections, keys and the defaults of the first run.
#include <QString>

namespace dalvora::queues {

namespace sections {
inline const QString kConfigAttente = QStringLiteral("Config_Attente");
inline const QString kFormAttNombre = QStringLiteral("Form_Att_Nombre");
inline const QString kFormAttAcd = QStringLiteral("Form_Att_ACD");
inline const QString kFormAttLine = QStringLiteral("Form_Att_Line");
// ACD_<n>: the layout of the window of queue n.
QString acd(qint32 queue);
} // namespace sections

namespace keys {
inline const QString kAffichageAttNombre = QStringLiteral("Affichage_Att_Nombre");
inline const QString kAffichageAttAcd = QStringLiteral("Affichage_Att_ACD");
inline const QString kAffichageAttSelectAcd = QStringLiteral("Affichage_Att_SelectACD");
inline const QString kAffichageAttAllAcd = QStringLiteral("Affichage_Att_AllACD");
inline const QString kAffichageAttFiltreAcd = QStringLiteral("Affichage_Att_FiltreACD");
inline const QString kFiltreAcd = QStringLiteral("FiltreACD");
inline const QString kInit = QStringLiteral("Init");
inline const QString kPrioriteAtt = QStringLiteral("PrioriteAtt");
inline const QString kTop = QStringLiteral("Top");
inline const QString kLeft = QStringLiteral("Left");
inline const QString kLeftLower = QStringLiteral("left"); // as the queue windows write it
inline const QString kWidth = QStringLiteral("Width");
inline const QString kHeight = QStringLiteral("Height");
inline const QString kCurseurAttLine = QStringLiteral("Curseur_Att_Line");
inline const QString kClose = QStringLiteral("Close");
inline const QString kActif = QStringLiteral("Actif");
} // namespace keys

namespace values {
inline const QString kOui = QStringLiteral("Oui");
inline const QString kNon = QStringLiteral("Non");
inline const QString kEmptyFilter = QStringLiteral("|");
} // namespace values

} // namespace dalvora::queues
