#pragma once
// The windows of the server's log-off notices: FrmDelogAuto, whose warning picture blinks
// once a second while it is open, and FrmDelogbluetooth. Both are topmost, shown without
// taking the focus, with their message and one button back to ready; their texts come
// from the dictionary at each showing. Built when first shown.
#include "foundation/windows/builtwhenshown.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace dalvora::foundation {
class Texts;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::agent {

class LogOffNotice;

class LogOffNoticeWindow : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    enum class Kind { Auto, Bluetooth };

    LogOffNoticeWindow(Kind kind, LogOffNotice& notice, const foundation::Texts& texts,
                       const foundation::Durations& durations, QWidget* parent = nullptr);

    QLabel* LabMessage() const { return (ensureBuilt(), m_message); }
    QLabel* LabMessage_2() const { return (ensureBuilt(), m_message2); }
    QLabel* Image1() const { return (ensureBuilt(), m_image); }
    QPushButton* Cde_Ok() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();

    Kind m_kind;
    LogOffNotice& m_notice;
    const foundation::Texts& m_texts;
    QLabel* m_image = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_message2 = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer m_timer1;
};

} // namespace dalvora::agent
