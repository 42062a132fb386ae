#pragma once
// The statistics window's logic (StatVYL): the six figures of the agent's work since the
// last log-in, as the window shows them, and FormatTemps, their duration format. The tray's
// statistics entry opens it with fresh figures; while it is open the agent state's
// counters rewrite them. The window observes this object.
#include <QObject>
#include <QString>
#include <array>

namespace dalvora::agent {

class ConnectFRM;
class StatusBar;

// Seconds as "HH:MM:SS", hours on two digits at least and never cut.
QString FormatTemps(qint64 seconds);

class StatVyl : public QObject {
    Q_OBJECT
public:
    // NbAppel, MoyCom, CumulCom, MoyAppel, CumulAppel, CumulIndispo.
    static constexpr int kFigures = 6;
    static constexpr int kCumulIndispo = 5;

    StatVyl(const ConnectFRM& agent, const StatusBar& bar, QObject* parent = nullptr);

    bool exists() const { return m_exists; }
    // The tray menu's entry: the figures written, the window shown (one window at most).
    void MnuStat_Click();
    // The window's unload.
    void shutDown();

    const QString& figure(int index) const { return m_figures.at(std::size_t(index)); }

Q_SIGNALS:
    void shown();
    void closed();
    void figuresChanged();

private:
    void writeAll();
    void writeIndispo();

    const ConnectFRM& m_agent;
    const StatusBar& m_bar;
    std::array<QString, kFigures> m_figures;
    bool m_exists = false;
};

} // namespace dalvora::agent
