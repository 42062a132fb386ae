#pragma once
// The hidden main window Dalvora: what the program needs exactly once per process. Its load
// refuses a second copy, starts the local listeners, loads the dictionary and the agent
// connection window and starts the dial hand-off poll; its close request ends the program
// in order. It shows nothing, so it is a plain object.
#include <QObject>
#include <QString>
#include <optional>

namespace dalvora::foundation {

class Settings;
class Logs;
class Texts;
class LocalListeners;
class HandOffPoll;
class SingleInstance;
class CallTableAccess;
class AgentConnectionLoader;
class ClosePeers;
struct Durations;

class Dalvora : public QObject {
    Q_OBJECT
public:
    struct Parts {
        SingleInstance& instance;
        LocalListeners& listeners;
        HandOffPoll& handOff;
    };
    struct Peers {
        CallTableAccess& calls;
        AgentConnectionLoader& connectWindow;
        ClosePeers& close;
    };
    // The listeners' ports; 0 takes any free port. simulatedLine, when set, replaces the
    // station's PortTCP for the listener only.
    struct Ports {
        quint16 applicationReceive = 2500;
        quint16 applicationSend = 2501;
        std::optional<quint16> simulatedLine = std::nullopt;
    };

    Dalvora(Settings& settings, Logs& logs, Texts& texts, const Durations& durations, Parts parts,
            Peers peers, Ports ports, QObject* parent = nullptr);

    // False when another copy runs for this user: the caller ends at once, silently.
    bool load();
    // The request to close the window, never refused; ends with programEnd().
    void closeRequest();

    // NbTCP: the most simulated-line clients (section_fictif, 5 when 0).
    int NbTCP() const { return m_nbTcp; }
    quint16 PortTCP() const { return m_portTcp; }

    static QString handOffFile(const QString& windowsFolder);

Q_SIGNALS:
    void hourglass();
    // ObjQualification, ObjFolderOutlook, the open supervisor chats (TabChatSup) and
    // ObjCallByName are unloaded, in this order, by the windows that watch these.
    void unloadQualification();
    void unloadOutlookFolder();
    void unloadChatWindows();
    void unloadCallByName();
    void programEnd();

private:
    void checkpoint(const QString& place);
    void note(const QString& error);
    void readSimulatedLineSettings();

    Settings& m_settings;
    Logs& m_logs;
    Texts& m_texts;
    const Durations& m_durations;
    Parts m_parts;
    Peers m_peers;
    Ports m_ports;
    QString m_pendingError;
    int m_nbTcp = 5;
    quint16 m_portTcp = 2505;
};

} // namespace dalvora::foundation
