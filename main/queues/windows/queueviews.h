#pragma once
// The windows of the queue displays over their logic: the wallboard trio, the queue filter
// dialog, and one window per queue as the table creates them.
#include "queues/queueports.h"
#include "queues/windows/fileattentewindow.h"
#include "queues/windows/formallacd.h"
#include "queues/windows/formallattente.h"
#include "queues/windows/formfiltreacd.h"
#include "queues/windows/formnbattente.h"

#include <QObject>
#include <map>
#include <memory>

namespace dalvora::queues {

class QueueFilter;
class QueueWindowTable;
class WaitingCallCounter;

// The primary screen's available area, twips.
class PrimaryScreenArea final : public ScreenArea {
public:
    QSize screenTwips() const override;
};

class QueueViews final : public QObject {
    Q_OBJECT
public:
    struct Logic {
        QueueWallboard& wallboard;
        WaitingCallList& list;
        WaitingCallCounter& counter;
        QueueWindowTable& windows;
        QueueFilter& filter;
    };
    QueueViews(Logic logic, const platform::Clock& clock, const foundation::Durations& durations,
               const QString& okTooltip);

    FormAllACD& formAllAcd() { return m_formAllAcd; }
    FormAllAttente& formAllAttente() { return m_formAllAttente; }
    FormNBAttente& formNbAttente() { return m_formNbAttente; }
    FormFiltreACD& formFiltreAcd() { return m_formFiltreAcd; }
    // The window of queue n, or nullptr.
    FileAttenteWindow* fileAttente(qint32 n) const;

private:
    FormAllACD m_formAllAcd;
    FormAllAttente m_formAllAttente;
    FormNBAttente m_formNbAttente;
    FormFiltreACD m_formFiltreAcd;
    std::map<const QueueWindow*, std::unique_ptr<FileAttenteWindow>> m_fileAttente;
};

} // namespace dalvora::queues
