#pragma once
// What the board and its parts reach in the rest of the program.
#include <QtGlobal>

namespace dalvora::cti { class TabCom; }
namespace dalvora::foundation {
class AcdTable;
struct Durations;
class Logs;
class ServerSender;
class Settings;
class SocketHolder;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::history { class ListeAbonnes; }

namespace dalvora::supervision {

class ColourQuestion;
class SupervisionActions;
class SupervisionContext;
class SupervisionEvents;

struct SupervisionServices {
    const foundation::Settings& settings;
    const foundation::Texts& texts;
    const foundation::Logs& logs;
    const foundation::AcdTable& tabAcd;
    const history::ListeAbonnes& subscriberList;
    SupervisionEvents& events;
    SupervisionContext& context;
    SupervisionActions& actions;
    ColourQuestion& colours;
    const cti::TabCom& calls;
    const foundation::SocketHolder& socket;
    foundation::ServerSender& sender;
    const foundation::Durations& durations;
    quint16 udpPort; // the fixed port the server sends its datagrams to
};

} // namespace dalvora::supervision
