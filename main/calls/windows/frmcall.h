#pragma once
// The incoming-call pop-up window: a borderless, topmost strip drawn from the pop-up's logic.
// Built when first shown, at the first call; its first place is given to the logic from the start.
#include "foundation/windows/builtwhenshown.h"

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

class FrmCall : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FrmCall(IncomingCallPopup& popup, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLabel* LabelTel() const { return (ensureBuilt(), m_labelTel); }
    QToolButton* toolButton(int i) const { return (ensureBuilt(), m_buttons[std::size_t(i)]); }
    QLabel* piece(int i) const { return (ensureBuilt(), m_pieces[std::size_t(i)]); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void layOut();

    IncomingCallPopup& m_popup;
    // The buttons' tips as the dictionary gave them when the window was made.
    std::array<QString, 4> m_tips;
    QLabel* m_labelTel = nullptr;
    std::array<QLabel*, 5> m_pieces{};
    std::array<QToolButton*, 4> m_buttons{};
    bool m_placing = false;
    std::optional<QPoint> m_pressPos; // a left press not yet a move
};

} // namespace dalvora::calls
