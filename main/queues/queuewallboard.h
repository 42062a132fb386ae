#pragma once
// FormAllACD: the wallboard of the queues. It receives every call that starts or stops
// waiting while the wallboard style is in use, keeps them by queue, shows one tile pair per
// queue (its count and name), gives the total to the counter and hands each record on,
// unchanged, to the waiting-call list.
#include "queues/waitingcallstore.h"
#include "queues/windowgeometry.h"

#include <QObject>
#include <vector>

namespace dalvora::foundation {
class Logs;
class Settings;
} // namespace dalvora::foundation
namespace dalvora::platform { class Clock; }

namespace dalvora::queues {

class WaitingCallCounter;
class WaitingCallList;

// One assigned tile pair.
struct QueueTile {
    QString countKey; // tag of the count tile: the queue row's key, "GC12"
    QString count;    // its caption
    QString name;     // caption of the name tile
    QString queue;    // tag of the name tile: the queue number, "12"
};

class QueueWallboard : public QObject {
    Q_OBJECT
public:
    // Pairs 1 to 49 are filled; the fiftieth exists but never is.
    static constexpr int kTilePairs = 50;
    static constexpr int kFilledPairs = 49;

    QueueWallboard(const foundation::Settings& settings, const foundation::Logs& logs, const platform::Clock& clock,
                   WaitingCallList& list, WaitingCallCounter& counter, QObject* parent = nullptr);

    // The first use writes the first-run defaults and reads the geometry.
    void ensureLoaded();
    bool isLoaded() const { return m_loaded; }

    void AjouterAttente(const QString& record);
    void SupprimerAttente(const QString& record);

    // Tile actions, i from 1: a click on the count tile, a double-click on the name tile.
    void GC_NbAtt_Click(int i);
    void GC_Att_DblClick(int i);
    // The counter's double-click: loaded if needed, shown on top.
    void showOnTop();
    // The frame's close button.
    void hide();

    const std::vector<QueueTile>& tiles() const { return m_tiles; }
    const WaitingCallStore& store() const { return m_store; }
    bool isShown() const { return m_shown; }

    // The window's geometry, twips: as loaded, and written at every relayout.
    QRect geometryTwips() const { return m_geometry.geometry(); }
    void saveGeometry(const QRect& twips) { m_geometry.save(twips); }

Q_SIGNALS:
    void loaded();
    // The tiles changed: refill and relayout.
    void tilesChanged();
    void shownChanged(bool shown);

private:
    void refill();
    void setShown(bool shown);

    const foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    const platform::Clock& m_clock;
    WaitingCallList& m_list;
    WaitingCallCounter& m_counter;
    WaitingCallStore m_store;
    std::vector<QueueTile> m_tiles;
    SavedGeometry m_geometry;
    bool m_loaded = false;
    bool m_shown = false;
};

// The defaults of the first run, written once in their sections.
void writeFirstRunDefaults(const foundation::Settings& settings);

} // namespace dalvora::queues
