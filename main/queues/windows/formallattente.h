#pragma once
// The waiting-call list's window: per line the waiting time, the queue and the caller, with
// a splitter between the last two columns.
#include "foundation/windows/builtwhenshown.h"
#include "queues/windows/wallboardwindow.h"

#include <vector>

namespace dalvora::queues {

class WaitingCallList;

// Its hundred and fifty labels are built when it is first shown; its place, its saved geometry
// and the splitter's saved place follow the list from the start.
class FormAllAttente final : public foundation::BuiltWhenShown<WallboardWindow> {
    Q_OBJECT
public:
    FormAllAttente(WaitingCallList& list, const platform::Clock& clock, const foundation::Durations& durations,
                   QWidget* parent = nullptr);

    // Lines 1 to 50.
    QLabel* GC_NbAtt(int i) const { return (ensureBuilt(), m_times[std::size_t(i - 1)]); }
    QLabel* GC_Name(int i) const { return (ensureBuilt(), m_labels[std::size_t(i - 1)]); }
    QLabel* GC_Att(int i) const { return (ensureBuilt(), m_callers[std::size_t(i - 1)]); }
    QLabel* Curseur_img() const { return (ensureBuilt(), m_cursor); }

protected:
    void build() override;
    void layoutContent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void placeCursor();
    void setTexts();
    void refill();
    void placeLines();
    void dragCursor(int x);

    WaitingCallList& m_list;
    QLabel* m_title = nullptr;
    QLabel* m_cursor = nullptr;
    std::vector<QLabel*> m_times;
    std::vector<QLabel*> m_labels;
    std::vector<QLabel*> m_callers;
    bool m_cursorDrag = false;
    int m_cursorGrabX = 0;
    bool m_building = false;
};

} // namespace dalvora::queues
