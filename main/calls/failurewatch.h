#pragma once
// TimeFailed: the call-failure watch that every dial arms. When no call result stops it in
// time, it reports result 4 for the dialled number, once. It belongs to the dialling, so
// that a dial from an application or from the server is watched with no dial pad loaded.
#include <QObject>
#include <QString>
#include <QTimer>

namespace dalvora::calls {

class CallFailureWatch : public QObject {
    Q_OBJECT
public:
    explicit CallFailureWatch(QObject* parent = nullptr);

    void arm(int intervalMs, const QString& numberValue);
    // What a call result does (EnvoyerResultatAppel): the watch reports nothing more.
    void stop() { m_timer.stop(); }
    // Reports the failure now, as the expiry does.
    void fire();

    bool isActive() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }
    const QString& Tag() const { return m_tag; }

Q_SIGNALS:
    // EnvoyerResultatAppel(numero, resultat) is to publish it.
    void resultatAppel(const QString& numberValue, int resultat);

private:
    QTimer m_timer;
    QString m_tag;
};

// TimerAutoAnswer: after a park or pick-up request, the next alerting call is answered
// automatically while this window is open.
class AutoAnswerWindow : public QObject {
    Q_OBJECT
public:
    explicit AutoAnswerWindow(int windowMs, QObject* parent = nullptr);

    void ArmerAutoAnswer() { m_timer.start(m_windowMs); }
    bool isEnabled() const { return m_timer.isActive(); }
    // The answer routine takes the window.
    void disable() { m_timer.stop(); }

private:
    QTimer m_timer;
    int m_windowMs;
};

} // namespace dalvora::calls
