#pragma once
// What the communication window does with the call list that the event decoder keeps
// (ListView1): the selected call, each call's duration and the rows' font size.
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace dalvora::foundation {
class Settings;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {
class TabCom;
class CommunicationList;
} // namespace dalvora::cti

namespace dalvora::calls {

// Formaterduree: " 59s", "1m1s", "1h2m5s".
QString Formaterduree(qint64 tpsSec);
// Whole seconds from a DebutCom stamp "yyyy-MM-dd hh:mm:ss" to now; 0 when the stamp does not
// read or lies ahead.
qint64 SecondsSince(const QString& debutCom, const QDateTime& now);

class CallRows : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinFontSize = 5;
    static constexpr int kMaxFontSize = 20;
    static constexpr int kDefaultFontSize = 10;

    CallRows(const foundation::Settings& settings, const cti::TabCom& calls, cti::CommunicationList& listView,
             const foundation::Durations& durations, QObject* parent = nullptr);

    // The time of day of the durations (tests set a fixed one).
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

    // The record index of the row at position i (1..count); 0 when its Tag names none.
    qint32 index(int i) const;
    // The duration text of the row at position i.
    QString duration(int i) const;

    // The selected call's record index; 0 when no row is selected.
    qint32 selection() const;
    // A call row's click: selects the row whose Tag is exactly that one (a prefix match would
    // pick call 12 for call 1).
    bool selectEntries(const QString& tag);

    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    // Double-click on the rows: smaller with the left button, larger with the others;
    // saved in VYL_WINCOM / Size.
    void changeFontSize(bool leftButton);

Q_SIGNALS:
    // Timer_Seconde: the durations are to be drawn again.
    void durationsChanged();
    void fontSizeChanged(int size);

private:
    const foundation::Settings& m_settings;
    const cti::TabCom& m_calls;
    cti::CommunicationList& m_list;
    std::function<QDateTime()> m_now;
    // Each start stamp read once, as an instant: the rows are drawn several times a second.
    static constexpr qsizetype kKeptStarts = 256;
    mutable QHash<QString, qint64> m_starts;
    int m_fontSize = kDefaultFontSize;
    QTimer m_secondTimer;
};

} // namespace dalvora::calls
