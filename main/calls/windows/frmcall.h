#pragma once
// The incoming-call pop-up window: a borderless, topmost strip drawn from the pop-up's logic.
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QToolButton;

namespace dalvora::foundation {
class Texts;
}

namespace dalvora::calls {

class IncomingCallPopup;

class FrmCall : public QWidget {
    Q_OBJECT
public:
    FrmCall(IncomingCallPopup& popup, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLabel* LabelTel() const { return m_labelTel; }
    QToolButton* toolButton(int i) const { return m_buttons[std::size_t(i)]; }
    QLabel* piece(int i) const { return m_pieces[std::size_t(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void layOut();

    IncomingCallPopup& m_popup;
    QLabel* m_labelTel;
    std::array<QLabel*, 5> m_pieces{};
    std::array<QToolButton*, 4> m_buttons{};
    bool m_placing = false;
    std::optional<QPoint> m_pressPos; // a left press not yet a move
};

} // namespace dalvora::calls
