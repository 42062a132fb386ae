#pragma once
// FormFiltreACD: the queues whose waiting calls the list shows in filter mode, chosen among
// the groups the server marked for waiting-call display and saved as "|5|12|".
#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::foundation {
class AcdTable;
class Settings;
class TextOrder;
} // namespace dalvora::foundation

namespace dalvora::queues {

struct QueueFilterRow {
    QString name;
    qint16 queue = 0;
    bool ticked = false;
};

// A queue is in the filter when the text holds "|<queue>|".
bool inFilter(const QString& filter, qint32 queue);

class QueueFilter : public QObject {
    Q_OBJECT
public:
    QueueFilter(const foundation::Settings& settings, const foundation::AcdTable& groups,
                const foundation::TextOrder& order, QObject* parent = nullptr);

    // AfficheACD: the marked groups sorted by name, ticked from the saved filter.
    std::vector<QueueFilterRow> AfficheACD() const;
    // OK: the ticked rows, in the order shown, saved as the filter.
    void save(const std::vector<QueueFilterRow>& rows);
    static QString filterText(const std::vector<QueueFilterRow>& rows);
    // The configuration dialog's queue-filter button opens the dialog; its unload, however
    // reached, closes it.
    void open() { Q_EMIT opened(); }
    void close() { Q_EMIT closed(); }

Q_SIGNALS:
    void opened();
    // The configuration dialog is enabled again.
    void closed();

private:
    const foundation::Settings& m_settings;
    const foundation::AcdTable& m_groups;
    const foundation::TextOrder& m_order;
};

} // namespace dalvora::queues
