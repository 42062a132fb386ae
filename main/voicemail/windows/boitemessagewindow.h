#pragma once
// The mailbox window: two tabs, current and archived messages, each with its list and a
// column of six picture buttons. A thin view of BoiteMessage.
#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace dalvora::foundation { class Texts; }

namespace dalvora::voicemail {

class BoiteMessage;

// ObjTelephone, the keypad window, shown with its Tag cleared at that place.
class KeypadPlacement {
public:
    virtual ~KeypadPlacement() = default;
    virtual void showAt(QPoint place) = 0;
};

class BoiteMessageWindow : public QWidget {
    Q_OBJECT
public:
    enum Button { CdePlayMsg, CdeDelMsg, CdeAchiMsg, CdeSendMsg, CdeRedirigeMsg, CdeRappelMsg, kButtonCount };

    BoiteMessageWindow(BoiteMessage& mailboxNumber, const foundation::Texts& texts, KeypadPlacement& keypad,
                        QWidget* parent = nullptr);

    // Loads the window (the lists, the requests of the text generation) and shows it.
    void openWindow();

    QTabWidget* ClasseurMessage() const { return m_folder; }
    QTreeWidget* ListView1(int i) const { return m_lists[std::size_t(i)]; }
    QToolButton* toolButton(int tab, Button b) const { return m_buttons[std::size_t(tab)][std::size_t(b)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void populate();
    std::optional<int> selection(int i) const;
    void clickOn(int tab, Button b);

    BoiteMessage& m_mailbox;
    KeypadPlacement& m_keypad;
    QTabWidget* m_folder;
    std::array<QTreeWidget*, 2> m_lists{};
    std::array<std::array<QToolButton*, kButtonCount>, 2> m_buttons{};
};

} // namespace dalvora::voicemail
