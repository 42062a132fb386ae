#pragma once
// The pictures of the agent tray icon, drawn at run time: one distinct small icon for each.
#include "agent/agenticon.h"

#include <QIcon>
#include <QImage>

namespace dalvora::agent {

QImage iconImage(AgentIcon icon, int size = 32);
QIcon agentIcon(AgentIcon icon);

} // namespace dalvora::agent
