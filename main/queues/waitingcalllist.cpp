/*
 * Turns waiting-call records into the visible lines of the list. The store keeps the calls, and
 * m_lines is a copy of those the display rule lets through, refilled after each accepted addition
 * or removal. Ageing, caller answers and the priority mark edit the lines in place between
 * refills. Whatever must survive a refill therefore has to be written to the store row as well.
 */
#include "queues/waitingcalllist.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/correspondentports.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "queues/identificationreferences.h"
#include "queues/queuefilter.h"
#include "queues/queuesettings.h"
#include "queues/waitingcallrecord.h"

#include <cmath>

namespace dalvora::queues {

namespace {
// The design client area, twips.
const QRect kDesign(0, 0, 4300, 1200);
constexpr qint32 kDefaultPriority = 9;
const QString kPriorityMark = QStringLiteral("**");
} // namespace

WaitingCallList::WaitingCallList(const QueueServices& services, QObject* parent)
    : QObject(parent), m_s(services), m_geometry(services.settings, sections::kFormAttLine, kDesign)
{
    m_secondTimer.setTimerType(Qt::PreciseTimer);
    m_secondTimer.setInterval(m_s.durations.queueSecond);
    connect(&m_secondTimer, &QTimer::timeout, this, &WaitingCallList::ageLines);
}

void WaitingCallList::ensureLoaded()
{
    if (m_loaded)
        return;
    // Raised first, so a loaded() listener that calls back in finds the list already loaded.
    m_loaded = true;
    m_geometry.load();
    m_cursor = int(platform::valInteger(m_s.settings.LireParam(sections::kFormAttLine, keys::kCurseurAttLine)));
    m_store.clear();
    m_selectAcd = 0;
    m_secondTimer.start();
    Q_EMIT loaded();
}

// The selection wins over the filter: with both settings on, only the calls of selectAcd show and
// the filter text is not consulted. With neither on, every queue shows.
bool WaitingCallList::DisplayRule::shows(qint32 queue, qint32 selectAcd) const
{
    if (selected)
        return queue == selectAcd;
    if (filtered)
        return inFilter(filter, queue);
    return true;
}

WaitingCallList::DisplayRule WaitingCallList::displayRule() const
{
    DisplayRule rule;
    const foundation::Settings& s = m_s.settings;
    rule.selected = s.LireParam(sections::kConfigAttente, keys::kAffichageAttSelectAcd) == values::kOui;
    rule.filtered = s.LireParam(sections::kConfigAttente, keys::kAffichageAttFiltreAcd) == values::kOui;
    rule.filter = s.LireParam(sections::kConfigAttente, keys::kFiltreAcd);
    return rule;
}

// Lines follow the store's order, without the queue headings, and stop at kFilledLines: of 60
// matching calls the first 49 get a line and the other 11 stay in the store without one. Times are
// computed from arrivalMs, so a refilled line does not restart at 00:00.
void WaitingCallList::fill(const std::function<bool(const StoreRow&)>& shown)
{
    m_lines.clear();
    const qint64 now = m_s.clock.nowMs();
    for (const StoreRow& row : m_store.rows()) {
        if (int(m_lines.size()) >= kFilledLines)
            break;
        if (row.isQueue || !shown(row))
            continue;
        m_lines.push_back({row.key(), waitingTime(now - row.arrivalMs), row.label(), row.caller, row.arrivalMs});
    }
    Q_EMIT linesChanged();
}

void WaitingCallList::rebuild()
{
    const DisplayRule rule = displayRule();
    const qint32 selected = m_selectAcd;
    fill([&rule, selected](const StoreRow& row) { return rule.shows(row.queue, selected); });
}

void WaitingCallList::AjouterAttente(const QString& record)
{
    ensureLoaded();
    const WaitingCallRecord r = WaitingCallRecord::parse(record);
    const qint32 queue = r.queue();
    // A call id already stored stops here: its row and arrival time stay as they were and no
    // second identification request goes out.
    if (!m_store.addRecord(r, record, m_s.clock.nowMs(), m_s.logs))
        return;
    // The row was stored with the number as its caller. A directory name replaces it before the
    // rebuild, so the line shows it at once; otherwise the number stands until IdentificationAtt
    // brings an answer.
    const QString name = m_s.directory.RechercheRépertoire(r.number);
    if (!name.isEmpty())
        m_store.call(r.callId)->caller = name;
    else
        identify(r, queue);
    rebuild();
    if (!m_lines.empty())
        setShown(true);
}

void WaitingCallList::identify(const WaitingCallRecord& r, qint32 queue)
{
    // For call 17 in queue 3 the text starts with "A-17-3-|", followed by the number, the trimmed
    // label and the extra field. The applications get an issued reference instead, of the kind
    // WaitingCallMessages::IdentificationApplication resolves back to a queue and a call.
    m_s.serverSend.EnvoyerInfoServeur(QStringLiteral("A-%1-%2-").arg(r.callId).arg(queue) + QLatin1Char('|')
                                      + common::FieldString().add(r.number).add(r.label.trimmed()).add(r.extra).text());
    m_s.applications.EnvoyerRequestIdentification(m_s.references.issue(queue, r.callId), r.number, QString());
}

void WaitingCallList::SupprimerAttente(const QString& record)
{
    ensureLoaded();
    const RemovalRecord r = RemovalRecord::parse(record);
    // The wallboard, which hands every removal on, has already logged a queue that differs.
    if (!m_store.remove(r.callId))
        return;
    m_s.references.forget(r.callId);
    if (m_store.empty()) {
        m_lines.clear();
        Q_EMIT linesChanged();
    } else {
        rebuild();
    }
    // The lines can be empty while the store is not, when the remaining calls belong to queues the
    // rule hides. The window closes and the selection returns to 0 in that case too.
    if (m_lines.empty()) {
        m_selectAcd = 0;
        setShown(false);
    }
}

void WaitingCallList::Set_SelectACD(const QString& queue)
{
    ensureLoaded();
    // Text that is not a 32-bit whole number leaves the previous selection in place. A valid one
    // is recorded even when the setting is off, but then the lines are not refilled.
    if (const std::optional<qint32> n = platform::toInt32(queue))
        m_selectAcd = *n;
    if (m_s.settings.LireParam(sections::kConfigAttente, keys::kAffichageAttSelectAcd) != values::kOui)
        return;
    const qint32 selected = m_selectAcd;
    fill([selected](const StoreRow& row) { return row.queue == selected; });
    if (!m_lines.empty())
        setShown(true);
}

void WaitingCallList::IdentificationAtt(const QString& answer)
{
    ensureLoaded();
    QString s = answer;
    const QString callId = common::ExtraireChamp(s);
    const QString identification = common::ExtraireChamp(s);
    StoreRow* row = m_store.call(callId);
    if (row == nullptr)
        return;
    // Written to the store so the next rebuild keeps it. A call hidden by the rule or past the
    // 49th line has no line to update, and only its row changes.
    row->caller = identification;
    const QString key = row->key();
    for (WaitingLine& line : m_lines) {
        if (line.key == key)
            line.caller = identification;
    }
    Q_EMIT linesUpdated();
}

void WaitingCallList::priorityRequested(int i)
{
    if (i < 1 || i > int(m_lines.size()))
        return;
    WaitingLine& line = m_lines[std::size_t(i - 1)];
    // Drops the leading "L" of the key: "L17" gives call "17".
    const QString callId = line.key.mid(1);
    // Rounded to a whole number: a setting read as 2.6 gives 3, while 0.4 rounds to 0 and so gives
    // the default of 9. A size above 1e9 also gives 9, and is tested before the cast to qint64.
    const double read = std::nearbyint(platform::val(m_s.settings.LireParam(sections::kConfigAttente,
                                                                             keys::kPrioriteAtt)));
    const qint64 priority = read == 0 || std::abs(read) > 1e9 ? kDefaultPriority : qint64(read);
    // Straight to the link: the demonstration simulator has no priorities.
    if (foundation::FrameSink* sink = m_s.socket.ObjSocket())
        sink->SendSocket(common::opcode::CDE_TEXTE, common::FieldString()
                                                           .add(QStringLiteral("set_priorite_call"))
                                                           .add(m_s.identity.nameBv())
                                                           .add(callId)
                                                           .add(priority)
                                                           .text());
    // A repeated double-click sends the command again but adds no second mark. The prefix test
    // also matches the mark as StoreRow::label writes it after a refill, without the space.
    if (line.label.startsWith(kPriorityMark))
        return;
    line.label = kPriorityMark + QLatin1Char(' ') + line.label;
    // The flag in the store is what brings the mark back when the lines are refilled.
    if (StoreRow* row = m_store.call(callId))
        row->priority = true;
    Q_EMIT linesUpdated();
}

void WaitingCallList::ageLines()
{
    if (m_lines.empty())
        return;
    const qint64 now = m_s.clock.nowMs();
    for (WaitingLine& line : m_lines)
        line.time = waitingTime(now - line.arrivalMs);
    Q_EMIT linesUpdated();
}

void WaitingCallList::hide() { setShown(false); }

void WaitingCallList::saveCursor(int leftPx)
{
    m_cursor = leftPx;
    m_s.settings.EcrireParam(sections::kFormAttLine, keys::kCurseurAttLine, QString::number(leftPx));
}

// Emits on every call, even when the state does not change, so each new call can signal
// shownChanged(true) again; a listener must not take it for a transition.
void WaitingCallList::setShown(bool shown)
{
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

} // namespace dalvora::queues
