/*
 * Lists subscribers from the shared table and keeps the mailbox number that the agent picks. load
 * clears the previous choice and fills the rows, then validate stores a number or cancel leaves it
 * empty, and both hide the window. refresh asks the server for a new list and waits in a nested
 * event loop, so other methods, unload included, can run before it returns.
 */
#include "choixbv.h"
#include "foundation/waits.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "foundation/durations.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"

#include <QEventLoop>
#include <QTimer>

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

ChoixBv::ChoixBv(MajBoite& tables, const VoiceMailCommands& commandSet,
                 foundation::UserQuestions& questions, const foundation::Texts& texts,
                 const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_tables(tables), m_commands(commandSet), m_questions(questions),
      m_texts(texts), m_durations(durations)
{
}

void ChoixBv::populate(const QString& excluded)
{
    m_rows.clear();
    for (qsizetype i = 1; i <= m_tables.NbAbonnes(); ++i) {
        const AbonneRecord& a = m_tables.subscriberAt(i);
        // Masked subscribers are skipped. A null text excludes nobody, whereas an empty one that
        // is not null would exclude subscribers without a mailbox number, which is why load turns
        // empty into null.
        if (a.MasqueAbo || (!excluded.isNull() && a.NumeroBV == excluded))
            continue;
        m_rows.append({a.NomAbo + QLatin1Char(' ') + a.PrenomAbo, a.NumeroBV});
    }
    Q_EMIT rowsChanged();
}

void ChoixBv::load(const QString& excluded)
{
    m_choice.clear();
    // An empty mailbox leaves nobody out.
    populate(excluded.isEmpty() ? QString() : excluded);
}

void ChoixBv::refresh()
{
    // Events run during the wait, so a second request can come in. It is ignored until the first
    // one ends.
    if (m_waiting)
        return;
    m_waiting = true;
    Q_EMIT waitCursor(true);
    // The flag is lowered before the request, so that finding it raised later means the new list
    // has come.
    m_tables.setDateListeACD(false);
    m_rows.clear();
    Q_EMIT rowsChanged();
    m_commands.requestSubscriberList();

    QEventLoop awaiting;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool received = false;
    connect(&deadline, &QTimer::timeout, &awaiting, &QEventLoop::quit);
    const auto finish = connect(&m_tables, &MajBoite::dateListeACDChanged, &awaiting, [&](bool r) {
        if (r) {
            received = true;
            awaiting.quit();
        }
    });
    deadline.start(m_durations.subscriberListWait);
    // The list is a frame of the server: the link's arrivals run inside the wait, whatever
    // wait the window that asks was opened in.
    if (!m_tables.DateListeACD()) {
        m_awaiting = &awaiting;
        platform::runNested(waits::kSubscriberListWait, platform::NestedWaits::Kind::Arrivals, [&] { awaiting.exec(); });
        // The loop lives on this method's stack, so the pointer must not outlast the wait.
        m_awaiting = nullptr;
    } else {
        received = true;
    }
    disconnect(finish);
    // After an unload neither the error nor the rows are shown, but the cursor and the waiting
    // flag are still restored below. After a timeout the table's existing list is shown.
    if (!m_unloaded) {
        if (!received)
            m_questions.errorMessage(waits::kSubscriberListMissing, m_texts.ReadString(textids::kSubscriberListHasNotArrived) + kCrLf + m_texts.ReadString(textids::kListShownIsLastOne), m_texts.ReadString(textids::kSubscriberList));
        populate(QString());
    }
    Q_EMIT waitCursor(false);
    m_waiting = false;
}

bool ChoixBv::validate(std::optional<int> rowFor)
{
    // The row is a 0-based index into m_rows. With three rows, 0 to 2 are accepted and 3 brings
    // the message and leaves the window open.
    if (!rowFor || *rowFor < 0 || *rowFor >= m_rows.size()) {
        m_questions.message(waits::kSelectSubscriber, m_texts.ReadString(textids::kSelectSubscriberInList) + kCrLf, m_texts.ReadString(textids::kChoosingMailbox));
        return false;
    }
    m_choice = m_rows.at(*rowFor).mailboxNumber;
    Q_EMIT hideWindow();
    return true;
}

void ChoixBv::cancel()
{
    m_choice.clear();
    Q_EMIT hideWindow();
}

void ChoixBv::unload()
{
    // Set before the loop is told to quit, because refresh resumes after this method returns and
    // reads it then.
    m_unloaded = true;
    if (m_awaiting)
        m_awaiting->quit();
    cancel();
}

} // namespace dalvora::voicemail
