#pragma once
// The tray call icon (SystrayCall): shown while the tray call window is loaded, its tooltip the
// latest caller; its clicks go to the icon's logic.
#include <QObject>
#include <functional>

class QSystemTrayIcon;

namespace dalvora::foundation { class Texts; }
namespace dalvora::cti { class TrayCallWindow; }

namespace dalvora::calls {

class SystrayCall;

class SystrayCallIcon : public QObject {
    Q_OBJECT
public:
    SystrayCallIcon(cti::TrayCallWindow& window, SystrayCall& clicks, const foundation::Texts& texts,
                    QObject* parent = nullptr);
    ~SystrayCallIcon() override;

    QSystemTrayIcon* icon() const { return m_icon; }

private:
    // Runs the change once the events being handled are done.
    void later(const std::function<void()>& change);

    cti::TrayCallWindow& m_window;
    const foundation::Texts& m_texts;
    QSystemTrayIcon* m_icon;
};

} // namespace dalvora::calls
