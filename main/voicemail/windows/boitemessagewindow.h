#pragma once
// The mailbox window: two tabs, current and archived messages, each with its list and a
// column of six picture buttons. A thin view of BoiteMessage.
#include "foundation/windows/builtwhenshown.h"

#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace dalvora::foundation {
class HeaderSort;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class BoiteMessage;

// ObjTelephone, the keypad window, shown with its Tag cleared at that place.
class KeypadPlacement {
public:
    virtual ~KeypadPlacement() = default;
    virtual void showAt(QPoint place) = 0;
};

// The tabs, lists and buttons are built when the window is first shown or asked for; what the
// logic asks of them before is kept here and applied then.
class BoiteMessageWindow : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    enum Button { CdePlayMsg, CdeDelMsg, CdeAchiMsg, CdeSendMsg, CdeRedirigeMsg, CdeRappelMsg, kButtonCount };

    BoiteMessageWindow(BoiteMessage& mailboxNumber, const foundation::Texts& texts, KeypadPlacement& keypad,
                        QWidget* parent = nullptr);

    // Loads the window (the lists, the requests of the text generation) and shows it.
    void openWindow();

    QTabWidget* ClasseurMessage() const { return ensureBuilt(), m_folder; }
    QTreeWidget* ListView1(int i) const { return ensureBuilt(), m_lists[std::size_t(i)]; }
    QToolButton* toolButton(int tab, Button b) const
    {
        return ensureBuilt(), m_buttons[std::size_t(tab)][std::size_t(b)];
    }

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void populate();
    void showCallBack(int tab, bool visible);
    std::optional<int> selection(int i) const;
    void clickOn(int tab, Button b);

    BoiteMessage& m_mailbox;
    const foundation::Texts& m_texts;
    KeypadPlacement& m_keypad;
    QTabWidget* m_folder = nullptr;
    std::array<QTreeWidget*, 2> m_lists{};
    std::array<foundation::HeaderSort*, 2> m_sorts{};
    std::array<std::array<QToolButton*, kButtonCount>, 2> m_buttons{};
    // Each tab's call-back button, shown or not, and the list the logic last gave the focus.
    std::array<bool, 2> m_callBack{};
    std::optional<int> m_focusedList;
};

} // namespace dalvora::voicemail
