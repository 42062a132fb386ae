/*
 * Sends the play command, lets events run for a pause, then opens the play window. The text
 * generation adds the message's folder to the command and refreshes the list; the binary one sends
 * the id alone.
 */
#include "messageplayback.h"
#include "foundation/waits.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "voicemailpeers.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

void MessagePlayback::JouerMessage(const QString& id, const QString& comment, const QString& title, qint32 index)
{
    if (m_commands.textProtocol()) {
        MessageRecord m;
        m.IdMessage = id;
        // An index outside the list leaves the folder empty.
        if (index >= 1 && index <= m_tables.NbMessages())
            m.DossierMessage = m_tables.message(index).DossierMessage;
        if (m_commands.linked()) {
            m_commands.play(m);
            platform::pumpEvents(waits::kPlayRequestPause, 0);
        }
        m_commands.refreshList();
    } else {
        MessageRecord m;
        m.IdMessage = id;
        m_commands.play(m);
    }
    platform::pumpEvents(waits::kPlayWindowPause, 0);
    std::optional<QString> comments;
    if (!comment.isEmpty()) {
        QString t = title;
        if (!t.trimmed().isEmpty())
            t = QStringLiteral(" => ") + t;
        // Comment "A" with title "B" gives "A => B".
        comments = comment + t;
    }
    m_windows.showPlayback(comments);
}

} // namespace dalvora::voicemail
