#pragma once
// JouerMessage: asks the server to play a message on the agent's set and shows the play
// window with the message's date, time and caller.
#include <QString>

namespace dalvora::voicemail {

class VoiceMailCommands;
class StudioWindows;
class MajBoite;

class MessagePlayback {
public:
    MessagePlayback(const MajBoite& tables, const VoiceMailCommands& commandSet, StudioWindows& windowGroup)
        : m_tables(tables), m_commands(commandSet), m_windows(windowGroup)
    {
    }

    void JouerMessage(const QString& id, const QString& comment, const QString& title, qint32 index);

private:
    const MajBoite& m_tables;
    const VoiceMailCommands& m_commands;
    StudioWindows& m_windows;
};

} // namespace dalvora::voicemail
