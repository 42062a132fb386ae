#pragma once
// JouerMessage: asks the server to play a message on the agent's set and shows the play
// window with the message's date, time and caller.
#include <QString>

namespace dalvora::voicemail {

class CommandesMessagerie;
class FenetresStudio;
class MajBoite;

class LectureMessage {
public:
    LectureMessage(const MajBoite& tables, const CommandesMessagerie& commandes, FenetresStudio& fenetres)
        : m_tables(tables), m_commandes(commandes), m_fenetres(fenetres)
    {
    }

    void JouerMessage(const QString& id, const QString& commentaire, const QString& titre, qint32 index);

private:
    const MajBoite& m_tables;
    const CommandesMessagerie& m_commandes;
    FenetresStudio& m_fenetres;
};

} // namespace dalvora::voicemail
