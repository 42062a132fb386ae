#pragma once
// TabFileAttente: the windows of the queues, by queue number, each created hidden on the
// first message that names its queue; one ticker ages them all every second.
#include "queues/queueports.h"
#include "queues/queuewindow.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

namespace dalvora::queues {

class QueueWindowTable : public QObject {
    Q_OBJECT
public:
    QueueWindowTable(const QueueServices& services, const ScreenArea& screen, QObject* parent = nullptr);

    // The get-or-create step for queue n (from 1): the table grows to n and an empty slot
    // gets a new window, laid out by IdAcd and left hidden.
    QueueWindow& window(qint32 n);
    // The window of that slot, or nullptr.
    QueueWindow* find(qint32 n) const;
    qint16 MaxFileAttente() const { return m_max; }

    // The ready message: every window hidden and emptied.
    void emptyAll();
    // Quit and the automatic disconnection: every window unloaded and its slot emptied.
    void unloadAll();
    // The configuration dialog confirmed with the queue windows on: those with calls shown.
    void showWithCalls();

    const std::map<qint32, std::unique_ptr<QueueWindow>>& windows() const { return m_windows; }

Q_SIGNALS:
    void windowCreated(dalvora::queues::QueueWindow& window);
    void windowUnloaded(dalvora::queues::QueueWindow& window);

private:
    void tick();

    QueueServices m_s;
    const ScreenArea& m_screen;
    std::map<qint32, std::unique_ptr<QueueWindow>> m_windows;
    qint16 m_max = 0;
    QTimer m_ticker;
};

} // namespace dalvora::queues
