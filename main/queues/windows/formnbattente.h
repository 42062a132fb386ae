#pragma once
// The waiting-call counter's window: its picture, the number and the close picture over a
// see-through background; dragged by its picture, reopened where it was left.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>

class QLabel;

namespace dalvora::queues {

class WaitingCallCounter;

// Built when first shown; its place follows the counter from its load.
class FormNBAttente final : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    explicit FormNBAttente(WaitingCallCounter& counter, QWidget* parent = nullptr);

    QLabel* NbAttTxt() const { return (ensureBuilt(), m_text); }
    QLabel* Img_Attente() const { return (ensureBuilt(), m_picture); }
    QLabel* btn_close() const { return (ensureBuilt(), m_close); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void follow();

    WaitingCallCounter& m_counter;
    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_close = nullptr;
    bool m_placing = false;
};

} // namespace dalvora::queues
