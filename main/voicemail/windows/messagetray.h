#pragma once
// The message-waiting indication on the desktop: the voice-mail tray icon with its menu,
// blinking red and yellow while new messages wait, and the new-message notice (AvertirMsgFrm).
#include "foundation/windows/builtwhenshown.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::voicemail {

class MessageWindow;

class MessageTray : public QObject {
    Q_OBJECT
public:
    MessageTray(MessageWindow& messages, const foundation::Texts& texts, QObject* parent = nullptr);
    // Where the desktop has no notification area: the icon, its blink, its tooltip with the
    // count and its menu show beside that window (the status bar), as a small picture of its
    // own that follows it. The first call makes the picture for that host; it is hidden while
    // a notification area holds the icon again (returnToTray()).
    void fallBackTo(QWidget& host);
    void returnToTray();
    // The picture beside the host; nullptr until the first fall-back.
    QLabel* fallback() const { return m_fallback.data(); }
    QSystemTrayIcon& icon() { return m_icon; }
    QMenu& MnuGenerale() { return m_menu; }
    QAction* MnuMessage() const { return m_message; }
    QAction* MnuSelectAccueil() const { return m_greetingChoice; }
    QAction* MnuEnrAccueil() const { return m_greetingRecord; }
    QAction* MnuConfiguration() const { return m_settingsDialogs; }
    // IcoMsgNormal (yellow) or IcoMsgActif (red).
    static QIcon image(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void display();
    void placeFallback(QWidget& host);
    void placeBesideHost();
    void applyTexts();
    MessageWindow& m_messages;
    const foundation::Texts& m_texts;
    QSystemTrayIcon m_icon;
    QMenu m_menu;
    QMenu* m_greeting;
    // Owned by its host, which may go first at the program's end.
    QPointer<QLabel> m_fallback;
    bool m_fallsBack = false;
    QAction* m_message;
    QAction* m_greetingChoice;
    QAction* m_greetingRecord;
    QAction* m_settingsDialogs;
};

// Built the first time the logic shows it or one of its widgets is asked for.
class AvertirMsgWindow : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    AvertirMsgWindow(MessageWindow& messages, const foundation::Texts& texts, QWidget* parent = nullptr);
    QLabel* LabMessage() const { return (ensureBuilt(), m_message); }
    QCheckBox* CheckAvertir() const { return (ensureBuilt(), m_checked); }
    QPushButton* CdeLireMessage() const { return (ensureBuilt(), m_read); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QPushButton* btn_close() const { return (ensureBuilt(), m_close); }

protected:
    void build() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void display();
    // The count and the box as the logic holds them.
    void fill();
    MessageWindow& m_messages;
    const foundation::Texts& m_texts;
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QCheckBox* m_checked = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace dalvora::voicemail
