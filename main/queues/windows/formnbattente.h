#pragma once
// The waiting-call counter's window: its picture, the number and the close picture over a
// see-through background; dragged by its picture, reopened where it was left.
#include <QWidget>

class QLabel;

namespace dalvora::queues {

class WaitingCallCounter;

class FormNBAttente final : public QWidget {
    Q_OBJECT
public:
    explicit FormNBAttente(WaitingCallCounter& counter, QWidget* parent = nullptr);

    QLabel* NbAttTxt() const { return m_text; }
    QLabel* Img_Attente() const { return m_picture; }
    QLabel* btn_close() const { return m_close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void follow();

    WaitingCallCounter& m_counter;
    QLabel* m_picture;
    QLabel* m_text;
    QLabel* m_close;
    bool m_placing = false;
};

} // namespace dalvora::queues
