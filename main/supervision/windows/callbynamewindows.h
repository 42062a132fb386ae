#pragma once
// The colleague board's windows as long as its owner's board lives: the board's window made
// when a board is created, above the dial pad, right edges aligned, shown on top without the
// focus; its settings window opened from its tools picture, beside it.
#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::supervision {

class CallByName;
class CallByNameOwner;
class CallByNameWindow;
class ConfigCallByName;
class ConfigCallByNameWindow;

class CallByNameWindows : public QObject {
    Q_OBJECT
public:
    // dialPad: the window the board is placed above.
    CallByNameWindows(CallByNameOwner& owner, const QWidget& dialPad, const foundation::Settings& settings,
                      const foundation::Texts& texts, QObject* parent = nullptr);
    ~CallByNameWindows() override;

    CallByNameWindow* FormCallByName() const;
    ConfigCallByNameWindow* FormConfigCallByName() const;
    // Enter in the dial pad with several colleagues: the board's grid takes the focus.
    void focusBoard();
    void openSettings();

private:
    void place(CallByNameWindow& window) const;
    void closeSettings();

    CallByNameOwner& m_owner;
    const QWidget& m_dialPad;
    const foundation::Settings& m_settings;
    const foundation::Texts& m_texts;
    QPointer<CallByNameWindow> m_window;
    std::unique_ptr<ConfigCallByName> m_config;
    QPointer<ConfigCallByNameWindow> m_configWindow;
};

} // namespace dalvora::supervision
