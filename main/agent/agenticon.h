#pragma once
// The agent tray icon's pictures; the tray window draws one for each.
#include <QString>

namespace dalvora::agent {

enum class AgentIcon {
    IconeAgentACDStop, // logged off
    FeuVertIco,
    FeuOrangeIco,
    FeuRougeIco,
    FeuSonnerie,
    FeuVoix,
    FeuBleuIco,
    FeuPauseCafe,
    FeuPauseAdministrative,
    IcoReservedMail,
    IcoReservedTache,
    IcoReservedTchat,
    IcoMail,
    IcoTache,
    IcoTchat,
    Ico1Automate,
    Ico2Automate,
    Ico3Automate,
};

// The image's name ("FeuVertIco", "ico_reserved_mail"...).
QString iconName(AgentIcon icon);

} // namespace dalvora::agent
