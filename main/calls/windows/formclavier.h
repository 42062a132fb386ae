#pragma once
// The dial pad window: the number field and its buttons over the dial pad's logic, and the
// colleague board of dial-by-name above it.
#include <QWidget>
#include <memory>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace dalvora::calls {

class DialPad;

class FormClavier : public QWidget {
    Q_OBJECT
public:
    explicit FormClavier(DialPad& pad, QWidget* parent = nullptr);
    ~FormClavier() override;

    // Shows the pad and re-examines its field, as the windows that open it do.
    void showForDialling();

    QLineEdit* NumTelAppel() const { return m_numTelAppel; }
    QListWidget* ListeBVToCall() const { return m_board.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showBoard();

    DialPad& m_pad;
    QLineEdit* m_numTelAppel;
    std::unique_ptr<QListWidget> m_board; // a window of its own, above the pad
};

} // namespace dalvora::calls
