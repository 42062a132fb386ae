#pragma once
// The status bar's time counters (CptEtat, Cpt_Img) and the wrap-up countdown
// (Cpt_TpsWrapUp), driven by TimerSec. The seconds are taken from a monotonic clock: a
// tick that comes late (a busy moment, a modal box) counts every second that passed, so
// the counters never fall behind.
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>

namespace dalvora::platform { class Clock; }
namespace dalvora::foundation { struct Durations; }

namespace dalvora::agent {

class ConnectFRM;
class StatusBarIcons;

class CounterTimers : public QObject {
    Q_OBJECT
public:
    CounterTimers(const platform::Clock& clock, const foundation::Durations& durations,
                  const StatusBarIcons& icons, const ConnectFRM& agent, QObject* parent = nullptr);

    // A tick of TimerSec: every whole second due since the last one is counted.
    void TimerSec_Timer();

    double CptEtat(int index) const { return m_cptEtat.at(size_t(index)); }
    const QString& Cpt_Img(int index) const { return m_counterTexts.at(size_t(index)); }
    // GetPauseCafé: the pause counter in seconds.
    double GetPauseCafe() const { return m_cptEtat[0]; }

    const QString& Cpt_TpsWrapUp() const { return m_cptTpsWrapUp; }
    bool Cpt_TpsWrapUpVisible() const { return m_cptTpsWrapUpVisible; }
    // The server's wrap-up message writes the seconds of wrap-up left.
    void setCpt_TpsWrapUp(const QString& text);

    // The agent left the ACD: every counter back to 0, texts empty.
    void Reset();

    // "MM:SS" below one hour, "HH:MM:SS" from it; hours take the digits they need.
    static QString FormatCounter(double seconds);

Q_SIGNALS:
    void counterChanged(int index);
    void countdownChanged();

private:
    void oneSecond();

    const platform::Clock& m_clock;
    const foundation::Durations& m_durations;
    const StatusBarIcons& m_icons;
    const ConnectFRM& m_agent;
    QTimer m_timerSec;
    qint64 m_origin = 0;
    qint64 m_secondsCounted = 0;
    std::array<double, 4> m_cptEtat{};
    std::array<QString, 4> m_counterTexts;
    QString m_cptTpsWrapUp = QStringLiteral("0");
    bool m_cptTpsWrapUpVisible = false;
};

} // namespace dalvora::agent
