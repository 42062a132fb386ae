#pragma once
// The queue wallboard's window: one count tile and one name tile per queue with waiting calls.
#include "queues/windows/wallboardwindow.h"

namespace dalvora::queues {

class QueueWallboard;

class FormAllACD final : public WallboardWindow {
    Q_OBJECT
public:
    FormAllACD(QueueWallboard& wallboard, const platform::Clock& clock, const foundation::Durations& durations,
               QWidget* parent = nullptr);

    // Tiles 1 to 50.
    QLabel* GC_NbAtt(int i) const { return m_counts[std::size_t(i - 1)]; }
    QLabel* GC_Att(int i) const { return m_names[std::size_t(i - 1)]; }

protected:
    void layoutContent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refill();

    QueueWallboard& m_wallboard;
    std::vector<QLabel*> m_counts;
    std::vector<QLabel*> m_names;
};

} // namespace dalvora::queues
