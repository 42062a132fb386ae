/*
 * Keeps the waiting calls in m_store and derives the tiles from it. A record goes to the store
 * first and stops there if refused; otherwise the counter gets the new total, the list gets the
 * same record and the tiles are rebuilt. Clicks travel the other way, with a tile's tag telling
 * the list which queue to select. Adding, removing and showOnTop call ensureLoaded first, so that
 * defaults and geometry are in place.
 */
#include "queues/queuewallboard.h"

#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "queues/queuesettings.h"
#include "queues/waitingcallcounter.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallrecord.h"

namespace dalvora::queues {

namespace {
// The design client area, twips.
const QRect kDesign(0, 0, 2100, 1200);
} // namespace

void writeFirstRunDefaults(const foundation::Settings& settings)
{
    // Once this reads kOui, later starts leave the agent's own choices alone.
    if (settings.LireParam(sections::kConfigAttente, keys::kInit) == values::kOui)
        return;
    const auto write = [&settings](const QString& section, const QString& key, const QString& value) {
        settings.EcrireParam(section, key, value);
    };
    write(sections::kConfigAttente, keys::kAffichageAttNombre, values::kOui);
    write(sections::kConfigAttente, keys::kAffichageAttAcd, values::kOui);
    write(sections::kConfigAttente, keys::kAffichageAttSelectAcd, values::kOui);
    write(sections::kConfigAttente, keys::kAffichageAttAllAcd, values::kNon);
    write(sections::kConfigAttente, keys::kAffichageAttFiltreAcd, values::kNon);
    write(sections::kConfigAttente, keys::kFiltreAcd, values::kEmptyFilter);
    write(sections::kConfigAttente, keys::kInit, values::kOui);
    write(sections::kFormAttNombre, keys::kTop, QStringLiteral("100"));
    write(sections::kFormAttNombre, keys::kLeft, QStringLiteral("0"));
    write(sections::kFormAttAcd, keys::kTop, QStringLiteral("50"));
    write(sections::kFormAttAcd, keys::kLeft, QStringLiteral("910"));
    write(sections::kFormAttAcd, keys::kWidth, QStringLiteral("2100"));
    write(sections::kFormAttAcd, keys::kHeight, QStringLiteral("1200"));
    write(sections::kFormAttLine, keys::kTop, QStringLiteral("50"));
    // The wallboard ends at 910 + 2100 = 3010, so this window starts 10 twips to its right.
    write(sections::kFormAttLine, keys::kLeft, QStringLiteral("3020"));
    write(sections::kFormAttLine, keys::kWidth, QStringLiteral("4300"));
    write(sections::kFormAttLine, keys::kHeight, QStringLiteral("1200"));
}

QueueWallboard::QueueWallboard(const foundation::Settings& settings, const foundation::Logs& logs,
                               const platform::Clock& clock, WaitingCallList& list, WaitingCallCounter& counter,
                               QObject* parent)
    : QObject(parent), m_settings(settings), m_logs(logs), m_clock(clock), m_list(list), m_counter(counter),
      m_geometry(settings, sections::kFormAttAcd, kDesign)
{
    connect(&m_counter, &WaitingCallCounter::wallboardRequested, this, &QueueWallboard::showOnTop);
}

void QueueWallboard::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before loaded() goes out, so a slot that calls back into this object does not load a
    // second time.
    m_loaded = true;
    writeFirstRunDefaults(m_settings);
    // Comes after the defaults, so that a first run already finds them in the settings.
    m_geometry.load();
    m_store.clear();
    Q_EMIT loaded();
}

void QueueWallboard::AjouterAttente(const QString& record)
{
    ensureLoaded();
    const WaitingCallRecord r = WaitingCallRecord::parse(record);
    if (!m_store.addRecord(r, record, m_clock.nowMs(), m_logs))
        return;
    m_counter.SetAttente(m_store.total());
    m_list.AjouterAttente(record);
    refill();
    // Read again for each added call: with kOui a wallboard hidden by its close button reappears,
    // with another value it is hidden.
    setShown(m_settings.LireParam(sections::kConfigAttente, keys::kAffichageAttAcd) == values::kOui);
}

void QueueWallboard::SupprimerAttente(const QString& record)
{
    ensureLoaded();
    const RemovalRecord r = RemovalRecord::parse(record);
    if (!m_store.removeRecord(r, record, m_logs))
        return;
    // The last call has left: the window hides and the tiles go without a refill, but the list
    // still receives the record.
    if (m_store.empty()) {
        m_store.clear();
        setShown(false);
        m_tiles.clear();
        m_counter.RazAttente(0);
        m_list.SupprimerAttente(record);
        Q_EMIT tilesChanged();
        return;
    }
    m_counter.SetAttente(m_store.total());
    m_list.SupprimerAttente(record);
    refill();
}

void QueueWallboard::refill()
{
    m_tiles.clear();
    for (const StoreRow& row : m_store.rows()) {
        // The store mixes queue rows with other rows; only queue rows become tiles.
        if (!row.isQueue)
            continue;
        m_tiles.push_back({row.key(), QString::number(row.count), row.queueName, QString::number(row.queue)});
        if (int(m_tiles.size()) >= kFilledPairs)
            break;
    }
    Q_EMIT tilesChanged();
}

void QueueWallboard::GC_NbAtt_Click(int i)
{
    // Tile i is m_tiles[i - 1]; a pair with no queue assigned lies beyond the size and does
    // nothing.
    if (i < 1 || i > int(m_tiles.size()))
        return;
    m_list.Set_SelectACD(m_tiles[std::size_t(i - 1)].queue);
}

void QueueWallboard::GC_Att_DblClick(int i)
{
    if (i < 1 || i > int(m_tiles.size()))
        return;
    const QString& tag = m_tiles[std::size_t(i - 1)].countKey;
    if (tag.size() < 2)
        return;
    // Cuts the two-letter prefix: "GC12" selects "12".
    m_list.Set_SelectACD(tag.mid(2));
}

void QueueWallboard::showOnTop()
{
    ensureLoaded();
    setShown(true);
}

void QueueWallboard::hide() { setShown(false); }

void QueueWallboard::setShown(bool shown)
{
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

} // namespace dalvora::queues
