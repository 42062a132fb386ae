/*
 * Holds the calls waiting in one queue and the state of the window that shows them. Arrival,
 * identification and removal find a call in m_entries by its reference, and m_nbAtt keeps the
 * count as text. The display rows are copies that these updates refresh only while the window is
 * open; changed tells listeners that something moved. IdAcd has to run before expand, collapse or
 * unload, because the queue number it stores names the settings section they write.
 */
#include "queues/queuewindow.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/correspondentports.h"
#include "foundation/logs.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "queues/identificationreferences.h"
#include "queues/queuesettings.h"
#include "queues/waitingcallrecord.h"

#include <algorithm>

namespace dalvora::queues {

namespace {
const QString kNotAged = QStringLiteral("00:00 - ");
const QString kTimeSuffix = QStringLiteral(" - ");
constexpr int kIdentifiedLength = 6; // a caller number this long is worth identifying
} // namespace

QueueWindow::QueueWindow(const QueueServices& services, const ScreenArea& screen, QObject* parent)
    : QObject(parent), m_s(services), m_screen(screen)
{
}

// The pointer leads into m_entries, so it holds only until an entry is added or erased; null means
// no such call.
QueueEntry* QueueWindow::find(const QString& reference)
{
    // The very call: a reference that only begins like another must not reach it.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&reference](const QueueEntry& e) { return e.reference == reference; });
    return it == m_entries.end() ? nullptr : &*it;
}

void QueueWindow::AjoutAtt(const QString& reference)
{
    // A repeated announcement is ignored, so the call keeps its first arrival time.
    if (find(reference) != nullptr)
        return;
    m_entries.push_back({reference, kNotAged, QString(), m_s.clock.nowMs()});
    m_nbAtt = QString::number(m_entries.size());
    Q_EMIT changed();
}

void QueueWindow::SupprimerAtt(const QString& reference)
{
    if (QueueEntry* entry = find(reference)) {
        // From here on an application's late answer no longer finds this call in the table of
        // issued references.
        m_s.references.forget(reference);
        m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
        m_nbAtt = QString::number(m_entries.size());
    }
    // An open window needs no hideRows: with no entries left, refreshRows already hides each row.
    if (m_open) {
        refreshRows();
        if (m_entries.empty())
            setShown(false);
    } else if (m_entries.empty()) {
        setShown(false);
        hideRows();
    }
    Q_EMIT changed();
}

void QueueWindow::Identifiant(const QString& message)
{
    // The fields come off the front of s one by one, so the order of the calls is the message
    // format, and the call whose result is dropped skips a field.
    QString s = message;
    const QString reference = common::ExtraireChamp(s);
    const QString number = common::ExtraireChamp(s);
    common::ExtraireChamp(s);
    const QString queue = common::ExtraireChamp(s);
    const QString label = common::ExtraireChamp(s).trimmed();
    // Held for the whole window, not per call: the latest message decides whether Pickup_Call
    // works.
    m_pickup = common::ExtraireChamp(s);
    const QString extra = common::ExtraireChamp(s);
    if (QueueEntry* entry = find(reference)) {
        const QString name = m_s.directory.RechercheRépertoire(number);
        if (!name.isEmpty()) {
            entry->caller = name;
        } else {
            // Label "Sales" and number "0123" show as "( Sales ) 0123".
            entry->caller = label.isEmpty() ? number : QStringLiteral("( ") + label + QStringLiteral(" ) ") + number;
            // Reached only when the directory has no name for the number. A four-digit number
            // without a label asks nobody; with a label, or from six characters on, both the
            // server and the applications are asked.
            if (!label.isEmpty() || number.size() >= kIdentifiedLength) {
                m_s.serverSend.EnvoyerInfoServeur(QStringLiteral("A-%1-%2-|").arg(reference, queue)
                                                  + common::FieldString().add(number).add(label).add(extra).text());
                m_s.applications.EnvoyerRequestIdentification(
                    m_s.references.issue(qint32(platform::valInteger(queue)), reference), number, QString());
            }
        }
    }
    if (m_open)
        refreshRows();
    Q_EMIT changed();
}

void QueueWindow::IdentificationAtt(const QString& answer)
{
    QString s = answer;
    const QString reference = common::ExtraireChamp(s);
    const QString caller = common::ExtraireChamp(s);
    // The answer replaces whatever Identifiant had put there, even with an empty caller.
    if (QueueEntry* entry = find(reference))
        entry->caller = caller;
    if (m_open)
        refreshRows();
    Q_EMIT changed();
}

void QueueWindow::IdAcd(qint32 n)
{
    m_numAcd = n;
    const QString section = sections::acd(n);
    const foundation::Settings& settings = m_s.settings;
    const auto number = [&](const QString& key) { return qint64(platform::valInteger(settings.LireParam(section, key))); };
    qint64 top = number(keys::kTop);
    qint64 left = number(keys::kLeft);
    const qint64 close = number(keys::kClose);
    const QSize screen = m_screen.screenTwips();
    if (settings.LireParam(section, keys::kActif) == QLatin1String("1")) {
        // A saved corner outside the screen, as after a change of resolution, goes back to the
        // edge.
        if (top > screen.height() || top < 0)
            top = 0;
        if (left > screen.width() || left < 0)
            left = 0;
        // Despite its name, kClose is 1 for an expanded window and 0 for a collapsed one.
        m_open = close != 0;
        m_geometry = QRect(int(left), int(top), m_open ? kWidthExpanded : kWidthCollapsed, kHeight);
    } else {
        m_open = false;
        left = 0;
        // First use stacks the windows down the left edge by queue number: queue 1 at 0, queue 3
        // at twice kHeight. One that would end below the screen starts at its middle instead.
        top = qint64(kHeight) * (n - 1);
        if (top + kHeight > screen.height()) {
            top = screen.height() / 2;
            left = screen.width() / 2;
        }
        m_geometry = QRect(int(left), int(top), kWidthCollapsed, kHeight);
        settings.EcrireParam(section, keys::kClose, QStringLiteral("0"));
        writeLayout();
        // Written last, so the section counts as saved only once its layout is there.
        settings.EcrireParam(section, keys::kActif, QStringLiteral("1"));
    }
    Q_EMIT changed();
}

// Relies on m_numAcd and m_geometry, which IdAcd sets before calling.
void QueueWindow::writeLayout()
{
    const QString section = sections::acd(m_numAcd);
    m_s.settings.EcrireParam(section, keys::kTop, QString::number(m_geometry.y()));
    m_s.settings.EcrireParam(section, keys::kLeftLower, QString::number(m_geometry.x()));
    m_s.settings.EcrireParam(section, keys::kHeight, QString::number(m_geometry.height()));
    m_s.settings.EcrireParam(section, keys::kWidth, QString::number(m_geometry.width()));
}

void QueueWindow::Pickup_Call(int row)
{
    // Rows count from 1 and only the first two can be picked up, provided the last Identifiant
    // message allowed it.
    if (m_pickup != QLatin1String("1") || row < 1 || row > int(m_entries.size()) || row > 2)
        return;
    // Without a connection object the command is dropped silently.
    if (foundation::FrameSink* sink = m_s.socket.ObjSocket())
        sink->SendSocket(common::opcode::ACD_VYL_PICKUP,
                         common::FieldString().add(m_entries[std::size_t(row - 1)].reference).text());
}

void QueueWindow::expand()
{
    m_geometry.setWidth(kWidthExpanded);
    m_s.settings.EcrireParam(sections::acd(m_numAcd), keys::kClose, QStringLiteral("1"));
    m_open = true;
    // Updates skip the rows while the window is collapsed, so they catch up here.
    refreshRows();
    Q_EMIT changed();
}

void QueueWindow::collapse()
{
    m_geometry.setWidth(kWidthCollapsed);
    m_s.settings.EcrireParam(sections::acd(m_numAcd), keys::kClose, QStringLiteral("0"));
    m_open = false;
    hideRows();
    Q_EMIT changed();
}

void QueueWindow::hide() { setShown(false); }

void QueueWindow::showOnTop() { setShown(true); }

void QueueWindow::empty()
{
    setShown(false);
    // Must precede the clear, since the entries supply the references to forget.
    for (const QueueEntry& entry : m_entries)
        m_s.references.forget(entry.reference);
    m_entries.clear();
    m_nbAtt = QStringLiteral("0");
    Q_EMIT changed();
}

// Saves the position only; IdAcd works out the width again from kClose, and the height is fixed.
void QueueWindow::unload()
{
    const QString section = sections::acd(m_numAcd);
    m_s.settings.EcrireParam(section, keys::kTop, QString::number(m_geometry.y()));
    m_s.settings.EcrireParam(section, keys::kLeft, QString::number(m_geometry.x()));
    setShown(false);
}

void QueueWindow::setTitle(const QString& name)
{
    m_title = name;
    Q_EMIT changed();
}

// The new position stays in memory until unload writes it.
void QueueWindow::moved(QPoint twips) { m_geometry.moveTopLeft(twips); }

void QueueWindow::age()
{
    if (m_entries.empty())
        return;
    const qint64 now = m_s.clock.nowMs();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        QueueEntry& entry = m_entries[i];
        // Computed from the arrival time at each tick, so late or missed ticks add no error.
        entry.time = waitingTime(now - entry.arrivalMs);
        if (i < m_rows.size())
            m_rows[i].time = entry.time + kTimeSuffix;
    }
    Q_EMIT changed();
}

void QueueWindow::refreshRows()
{
    // The count is parsed back from its text, and the minimum keeps the loop inside m_entries.
    // Calls beyond the last row wait there and move up when earlier ones leave.
    const std::size_t n = std::min<std::size_t>(std::size_t(platform::valInteger(m_nbAtt)), m_entries.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (i < n)
            m_rows[i] = {true, m_entries[i].time, m_entries[i].caller};
        else
            m_rows[i].shown = false;
    }
}

void QueueWindow::hideRows()
{
    for (QueueWindowRow& row : m_rows)
        row.shown = false;
}

// Signals even when the state is unchanged, so showOnTop on a visible window still reaches the
// listeners.
void QueueWindow::setShown(bool shown)
{
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

} // namespace dalvora::queues
