/*
 * Routes four chat words from the link to the agents' chat or the supervisor chat. handle takes
 * the fields out of the text one after another, so each branch relies on the fields taken before
 * it. An unknown word reaches neither chat.
 */
#include "supervision/chatkeywords.h"

#include "common/fields.h"
#include "foundation/logs.h"
#include "supervision/chatsup.h"
#include "supervision/chatvyl.h"

namespace dalvora::supervision {

namespace {
const QString kChatVyl = QStringLiteral("chatVyl");
const QString kListeSup = QStringLiteral("liste_supto_vyl");
const QString kChatSup = QStringLiteral("sup_chat_tovyl");
const QString kCloseChat = QStringLiteral("close_chat");
} // namespace

QStringList ChatKeywords::keywords() const { return {kChatVyl, kListeSup, kChatSup, kCloseChat}; }

void ChatKeywords::handle(const QString& keyword, QString& fields)
{
    // The list goes over whole, so this word is handled before any field is taken out.
    if (keyword == kListeSup) {
        m_supervisors.RemplirListeSup(fields);
        return;
    }
    const QString first = common::ExtraireChamp(fields);
    const QString second = common::ExtraireChamp(fields);
    if (keyword == kChatVyl) {
        // A text from nobody could not be answered: dropped.
        if (first.isEmpty()) {
            m_logs.TraceInfo(QStringLiteral(" chatVyl sans expediteur : ignore"));
            return;
        }
        // The text is shown only when a slot above 0 came back, with its line breaks made CRLF.
        if (const int slot = m_agents.OuvrirChatVyl(first, false); slot > 0)
            m_agents.AfficherChatVyl(slot, chat::toCrLf(second));
    } else if (keyword == kChatSup) {
        m_supervisors.AfficherChatSup(first, second, common::ExtraireChamp(fields));
    } else if (keyword == kCloseChat) {
        m_supervisors.FermerChatSup(first, second);
    }
}

} // namespace dalvora::supervision
