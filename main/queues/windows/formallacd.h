#pragma once
// The queue wallboard's window: one count tile and one name tile per queue with waiting calls.
#include "foundation/windows/builtwhenshown.h"
#include "queues/windows/wallboardwindow.h"

namespace dalvora::queues {

class QueueWallboard;

// Its hundred tiles are built when it is first shown; its place and its saved geometry follow
// the wallboard from the start.
class FormAllACD final : public foundation::BuiltWhenShown<WallboardWindow> {
    Q_OBJECT
public:
    FormAllACD(QueueWallboard& wallboard, const platform::Clock& clock, const foundation::Durations& durations,
               QWidget* parent = nullptr);

    // Tiles 1 to 50.
    QLabel* GC_NbAtt(int i) const { return (ensureBuilt(), m_counts[std::size_t(i - 1)]); }
    QLabel* GC_Att(int i) const { return (ensureBuilt(), m_names[std::size_t(i - 1)]); }

protected:
    void build() override;
    void layoutContent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refill();
    void setTexts();

    QueueWallboard& m_wallboard;
    std::vector<QLabel*> m_counts;
    std::vector<QLabel*> m_names;
    bool m_building = false;
};

} // namespace dalvora::queues
