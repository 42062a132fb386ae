/*
 * Keeps the window's own copy of the message rows and turns clicks into playback, server commands,
 * studio sessions or calls. A row's tag is the 1-based position of its message in m_s.tables, and
 * m_sortKey holds the clicked tag, so a renumbered table makes both stale. Questions, the chooser
 * and pauses let events run, so actions that continue afterwards work on copies and look the
 * message up again with stillListed. Playing without an open session takes two steps: doubleClick
 * stores the choice and asks for the session, then playSelection plays it.
 */
#include "boitemessage.h"
#include "foundation/waits.h"

#include "forwardingwarning.h"
#include "voicemailcommands.h"
#include "messageplayback.h"
#include "sessionbv.h"
#include "voicemailpeers.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

BoiteMessage::BoiteMessage(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    // The table can change while the window is not loaded. Such changes are ignored here, because
    // load starts again from the table or from the server.
    connect(&m_s.tables, &MajBoite::listsToRebuild, this, [this] {
        if (m_loaded)
            rebuild();
    });
    connect(&m_s.tables, &MajBoite::listsToEmpty, this, [this] {
        if (!m_loaded)
            return;
        m_rows.clear();
        m_currentItem.reset();
        Q_EMIT rowsChanged();
    });
    // Single rows are added with the text protocol only, where load asks the server for the
    // messages instead of copying the table.
    connect(&m_s.tables, &MajBoite::rowToAdd, this, [this](int position) {
        if (m_loaded && m_s.commandSet.textProtocol())
            appendRow(position);
    });
}

void BoiteMessage::rebuild()
{
    m_rows = m_s.tables.rows();
    // The key goes back to 1, the first position, and not to a value meaning no selection. That is
    // why playCurrent also requires m_currentItem.
    m_sortKey = 1;
    m_currentItem.reset();
    Q_EMIT rowsChanged();
}

void BoiteMessage::appendRow(int position)
{
    if (position < 1 || position > m_s.tables.NbMessages())
        return;
    // A message may yield no row, so tags can have gaps: if position 2 yields none, the rows are
    // tagged 1 and 3. Rows are therefore found by tag, not by index.
    if (const auto l = MajBoite::rowFor(m_s.tables.message(position), position)) {
        m_rows.append(*l);
        Q_EMIT rowsChanged();
    }
}

void BoiteMessage::load()
{
    // Set before anything is sent, because the table's signals are ignored while this is false.
    m_loaded = true;
    m_tag = QStringLiteral("0");
    m_rows.clear();
    m_sortKey = 1;
    m_currentItem.reset();
    m_toPlay.reset();
    if (m_s.commandSet.textProtocol()) {
        // The view is emptied at once. The rows then come one by one through rowToAdd as the
        // server answers.
        Q_EMIT rowsChanged();
        const QString& mailboxNumber = m_s.identity.nameBv();
        for (const Frame& t : textProtocol::refresh(mailboxNumber))
            m_s.commandSet.transmit(t);
        return;
    }
    rebuild();
}

void BoiteMessage::closeByUser()
{
    if (m_s.commandSet.linked()) {
        m_s.commandSet.endStudio();
        // Events run during this pause, so the window may already have been unloaded when it ends.
        // unload then returns at once and closed is not emitted twice.
        platform::pumpEvents(waits::kMailboxClosePause, 0);
    }
    m_s.session.closeWindow();
    unload();
}

void BoiteMessage::unload()
{
    if (!m_loaded)
        return;
    // Cleared before the chooser is cancelled, so that an action resuming from the chooser finds
    // the window unloaded in stillListed and sends nothing.
    m_loaded = false;
    // The chooser was opened by this window: it goes first, choosing nothing.
    if (m_s.choice.cancel())
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : choix de la boîte vocale sans suite, la fenêtre est fermée"));
    m_rows.clear();
    m_currentItem.reset();
    Q_EMIT closed();
}

QVector<MessageRow> BoiteMessage::rows(int listing) const
{
    QVector<MessageRow> out;
    for (const MessageRow& l : m_rows)
        if (l.listing == listing)
            out.append(l);
    return out;
}

bool BoiteMessage::hasRows(int listing) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [listing](const MessageRow& l) { return l.listing == listing; });
}

// The pointer leads into m_rows and is valid only until the rows change. Callers that need the row
// for longer copy it into m_currentItem.
const MessageRow* BoiteMessage::rowByTag(int tag) const
{
    for (const MessageRow& l : m_rows)
        if (l.tag == tag)
            return &l;
    return nullptr;
}

// Null when the key is outside the table, which includes an empty table, where the key 1 is
// already above NbMessages. The record belongs to the table, so copy it before letting events run.
const MessageRecord* BoiteMessage::currentMessage() const
{
    if (m_sortKey < 1 || m_sortKey > m_s.tables.NbMessages())
        return nullptr;
    return &m_s.tables.message(m_sortKey);
}

qsizetype BoiteMessage::stillListed(const MessageRecord& chosen, const QString& action) const
{
    // Position 0 stands for not found, as positions start at 1. An unloaded window gives 0 without
    // a search, and the trace tells the two cases apart.
    if (const qsizetype position = m_loaded ? m_s.tables.findMessage(chosen) : 0)
        return position;
    m_s.logs.TraceInfo(QStringLiteral(" Messagerie : ") + action + QStringLiteral(" du message ") + chosen.IdMessage
                       + (m_loaded ? QStringLiteral(" sans suite, le message n'est plus dans la liste")
                                   : QStringLiteral(" sans suite, la fenêtre est fermée")));
    return 0;
}

QString BoiteMessage::returnText(int id) const { return m_s.texts.ReadString(id) + kCrLf; }

void BoiteMessage::refusal(int textProtocol, int title) { m_s.questions.information(waits::kMailboxRefusal, returnText(textProtocol), m_s.texts.ReadString(title)); }

void BoiteMessage::itemClick(int, int tag)
{
    m_sortKey = tag;
    if (const MessageRow* l = rowByTag(tag))
        m_currentItem = *l;
}

void BoiteMessage::listClick(int listing, std::optional<int> selection)
{
    Q_EMIT focusList(listing);
    const MessageRow* l = selection ? rowByTag(*selection) : nullptr;
    const bool connected = m_s.flags.Flag_ConnexionOK() || m_s.flags.Flag_InitConnexion();
    // The call-back button needs a selected row with a non-empty third column, and a link that is
    // connected or being initialised.
    Q_EMIT callBackVisible(listing, l && !l->column3.isEmpty() && connected);
}

void BoiteMessage::playCurrent()
{
    const MessageRecord* m = currentMessage();
    if (!m || !m_currentItem)
        return;
    m_s.playback.JouerMessage(m->IdMessage, m_currentItem->column2, m_currentItem->column3, m_sortKey);
}

bool BoiteMessage::blockedByForwarding()
{
    if (!warnOfForwarding(m_s.forwardings, m_s.questions, m_s.texts))
        return false;
    Q_EMIT keypadRequested();
    return true;
}

void BoiteMessage::requestSession()
{
    // The mode is set before the studio is called, and the watchdog starts once the call has been
    // asked for. Playing and sending share this mode, and m_tag tells them apart.
    m_s.session.ModeSessionBV = kModeMessage;
    m_s.commandSet.callStudio();
    m_s.watchdog.startAttenteConnexion();
}

void BoiteMessage::doubleClick(int)
{
    if (m_s.session.isOpen()) {
        playCurrent();
        return;
    }
    if (blockedByForwarding())
        return;
    const MessageRecord* m = currentMessage();
    // The fields are joined with bars, including a final one: message 45 with columns A and B at
    // position 3 gives 45|A|B|3|. The text is empty when nothing is selected.
    m_s.session.MessageEnCours = m && m_currentItem ? m->IdMessage + QLatin1Char('|') + m_currentItem->column2
                                                          + QLatin1Char('|') + m_currentItem->column3
                                                          + QLatin1Char('|') + QString::number(m_sortKey)
                                                          + QLatin1Char('|')
                                                    : QString();
    // The server's call to the set takes a while, in which the list may be renumbered.
    m_toPlay = m && m_currentItem ? std::optional<ChosenMessage>({*m, *m_currentItem}) : std::nullopt;
    requestSession();
    m_tag = QStringLiteral("0");
}

void BoiteMessage::playSelection()
{
    if (!m_toPlay)
        return;
    const ChosenMessage chosen = *m_toPlay;
    // The position is looked up afresh: a message chosen at 4 that now stands at 3 is played with
    // 3.
    if (const qsizetype position = stillListed(chosen.record, QStringLiteral("écoute")))
        m_s.playback.JouerMessage(chosen.record.IdMessage, chosen.row.column2, chosen.row.column3, qint32(position));
}

void BoiteMessage::play(int listing, std::optional<int> selection)
{
    if (!hasRows(listing))
        return;
    if (m_s.session.isOpen()) {
        if (!selection)
            return;
        if (const MessageRow* l = rowByTag(*selection))
            m_currentItem = *l;
        playCurrent();
        return;
    }
    // Without a session the selection argument is not used: doubleClick goes by the key and row
    // already held.
    doubleClick(listing);
}

void BoiteMessage::archive(int listing)
{
    if (!hasRows(listing))
        return;
    if (const MessageRecord* m = currentMessage()) {
        // State 1 marks a message not yet heard, which is refused here as in remove and redirect,
        // with nothing sent to the server.
        if (m->EtatMessage == QLatin1String("1"))
            refusal(textids::kUnheardCannotBeArchived, textids::kCannotArchive);
        else
            m_s.commandSet.archive(*m);
    }
    Q_EMIT focusList(listing);
}

void BoiteMessage::remove(int listing)
{
    if (!hasRows(listing))
        return;
    if (const MessageRecord* m = currentMessage()) {
        if (m->EtatMessage == QLatin1String("1")) {
            refusal(textids::kUnheardCannotBeDeleted, textids::kCannotDelete);
        } else {
            // The question lets the server's messages in, which renumber the list: the message
            // is held by its own record, not by its position.
            const MessageRecord chosen = *m;
            // Noted before the question so that a link lost and made again while it is open can be
            // recognised. A yes given on connection 7 sends nothing if the number is 8 afterwards.
            const quint64 connection = m_s.commandSet.connection();
            const bool yes = m_s.questions.yesNoQuestion(waits::kMailboxDeleteQuestion, returnText(textids::kDeleteMessageQuestion),
                                                         m_s.texts.ReadString(textids::kDeletingMessage));
            if (yes && stillListed(chosen, QStringLiteral("suppression")) > 0) {
                if (m_s.commandSet.connection() == connection)
                    m_s.commandSet.remove(chosen);
                else
                    m_s.logs.TraceInfo(QStringLiteral(" Suppression abandonnee, connexion perdue : ") + chosen.IdMessage);
            }
        }
    }
    Q_EMIT focusList(listing);
}

void BoiteMessage::redirect(int listing)
{
    if (!hasRows(listing))
        return;
    const MessageRecord* m = currentMessage();
    if (!m)
        return;
    if (m->EtatMessage == QLatin1String("1")) {
        refusal(textids::kUnheardCannotBeRedirected, textids::kCannotRedirect);
        return;
    }
    const MessageRecord chosen = *m;
    // The agent's own mailbox is handed to the chooser, and the same field then receives the
    // answer. An empty answer means that nothing was chosen, and no redirection is sent.
    m_s.session.NumeroRappelBV = m_s.identity.nameBv();
    m_s.session.NumeroRappelBV = m_s.choice.choose(m_s.session.NumeroRappelBV);
    if (!m_s.session.NumeroRappelBV.isEmpty() && stillListed(chosen, QStringLiteral("redirection")) > 0)
        m_s.commandSet.redirect(chosen, m_s.session.NumeroRappelBV);
    Q_EMIT focusList(listing);
}

void BoiteMessage::transmit(int)
{
    if (m_s.profile.Flag_Supervision) {
        m_s.questions.message(waits::kMailboxVoiceMailUnavailable, m_s.texts.ReadString(textids::kVoiceMailIsNotAvailable), m_s.texts.ReadString(textids::kMainCaption));
        return;
    }
    m_s.session.NumeroRappelBV.clear();
    m_s.session.NumeroRappelBV = m_s.choice.choose(QString());
    if (m_s.session.NumeroRappelBV.isEmpty())
        return;
    if (m_s.session.isOpen()) {
        // The window is disabled only if the send window did open.
        if (m_s.windowGroup.openSend(m_s.session.NumeroRappelBV))
            Q_EMIT enabledChanged(false);
    } else {
        if (blockedByForwarding())
            return;
        requestSession();
    }
    // Both the open session and the newly requested one end here with the tag for recording. The
    // early returns above leave the tag as it was.
    m_tag = QStringLiteral("1");
}

// The caller's number is the record's own, not the text of the row, which a number with a
// "." would cut short.
void BoiteMessage::callBack(int listing, std::optional<int> selection)
{
    if (!hasRows(listing) || !selection)
        return;
    const MessageRow* l = rowByTag(*selection);
    if (!l)
        return;
    m_currentItem = *l;
    if (l->tag < 1 || l->tag > m_s.tables.NbMessages())
        return;
    // The number is copied because the pause below runs events that may change the table.
    const QString numberValue = m_s.tables.message(l->tag).NumeroAppelant;
    if (numberValue.isEmpty())
        return;
    // A linked studio session is ended and given a pause before the number is dialled, so dialling
    // comes last.
    if (m_s.commandSet.linked()) {
        m_s.commandSet.endStudio();
        platform::pumpEvents(waits::kMailboxCallBackPause, 0);
    }
    m_s.session.closeWindow();
    m_s.dialler.ComposerNumero(numberValue);
}

} // namespace dalvora::voicemail
