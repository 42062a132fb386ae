#pragma once
// FileAttente: the small window of one queue while the wallboards are not in use. It shows
// the queue's name and count and, expanded, its two oldest calls with their waiting times;
// a double-click takes a call when the server allows it.
#include "queues/queueports.h"

#include <QObject>
#include <QRect>
#include <array>
#include <vector>

namespace dalvora::queues {

struct QueueEntry {
    QString reference;
    QString time; // "00:00 - " until it is first aged, then "mm:ss"
    QString caller;
    qint64 arrivalMs = 0;
};

// A call row of the expanded window.
struct QueueWindowRow {
    bool shown = false;
    QString time;
    QString caller;
};

class QueueWindow : public QObject {
    Q_OBJECT
public:
    // Sizes, twips.
    static constexpr int kHeight = 1230;
    static constexpr int kWidthCollapsed = 1635;
    static constexpr int kWidthExpanded = 4365;

    QueueWindow(const QueueServices& services, const ScreenArea& screen, QObject* parent = nullptr);

    void AjoutAtt(const QString& reference);
    void SupprimerAtt(const QString& reference);
    void Identifiant(const QString& message);
    void IdentificationAtt(const QString& answer);
    void IdAcd(qint32 n);
    void Pickup_Call(int row);

    // Cde_ouvre, cde_ferme.
    void expand();
    void collapse();
    // The close hot areas, the system's close request and the ready message.
    void hide();
    // Raised above the topmost windows and shown, without taking the focus.
    void showOnTop();
    // The ready message: hidden, every entry removed, the count "0".
    void empty();
    // Quit and the automatic disconnection: Top and Left written.
    void unload();

    // The title label LabACD_barre (and its tooltip), and the window's own caption.
    void setTitle(const QString& name);
    void setCaption(const QString& caption) { m_caption = caption; }
    // The window moved, twips: saved at the next layout write or unload.
    void moved(QPoint twips);

    // One second: every entry's waiting time, from the monotonic clock.
    void age();

    qint32 NumACD() const { return m_numAcd; }
    bool Ouvert() const { return m_open; }
    const QString& PickupAutorise() const { return m_pickup; }
    const QString& NbAtt() const { return m_nbAtt; }
    const QString& title() const { return m_title; }
    const QString& caption() const { return m_caption; }
    const std::vector<QueueEntry>& entries() const { return m_entries; }
    const std::array<QueueWindowRow, 2>& rows() const { return m_rows; }
    bool isShown() const { return m_shown; }
    QRect geometryTwips() const { return m_geometry; }

Q_SIGNALS:
    void changed();
    void shownChanged(bool shown);

private:
    QueueEntry* find(const QString& reference);
    void refreshRows();
    void hideRows();
    void setShown(bool shown);
    void writeLayout();

    QueueServices m_s;
    const ScreenArea& m_screen;
    qint32 m_numAcd = 0;
    bool m_open = false;
    QString m_pickup;
    QString m_nbAtt = QStringLiteral("0");
    QString m_title;
    QString m_caption;
    std::vector<QueueEntry> m_entries;
    std::array<QueueWindowRow, 2> m_rows;
    QRect m_geometry{0, 0, kWidthCollapsed, kHeight};
    bool m_shown = false;
};

} // namespace dalvora::queues
