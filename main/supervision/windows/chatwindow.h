#pragma once
// A conversation window, FormChatVYL or FormChatSUP (one design): its own title bar, the
// conversation box written by runs, the typing box that Enter sends, the send and close
// buttons, and the minimise picture. Its tag is its slot; what is sent and the close go to
// its owner through the signals.
#include "supervision/chatruns.h"
#include "supervision/windows/chatframe.h"

#include <QTextCharFormat>

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::supervision {

class ChatWindow : public ChatFrame {
    Q_OBJECT
public:
    struct Design {
        const char* name;          // FormChatVYL, FormChatSUP
        QString section;           // where the position is kept
        QString comments;          // LabComments' caption
        bool closePicture = false; // Img_Close, beside the minimise picture
    };
    static Design agentDesign();
    static Design supervisorDesign();

    // The load: captions, the width kept, the saved position (or the first-use one written).
    ChatWindow(const Design& design, int slot, const foundation::Settings& settings, const foundation::Texts& texts,
               QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    void setTitle(const QString& title);
    // On top, shown, and the typing box given the focus.
    void showOnTop();
    // The typing box's insertion point at 0; description (not empty) then CRLF and a blank go
    // in, then "Question" underlined and " : ".
    void prefixQuestion(const QString& description = {});
    void append(const ChatRun& run);
    // The supervisor closed the conversation: no more typing nor sending.
    void lock();
    void restore();

    QTextEdit& conversation() const { return *m_from; }
    QTextEdit& typingBox() const { return *m_to; }
    QPushButton& sendButton() const { return *m_send; }
    QPushButton& quitButton() const { return *m_quit; }

Q_SIGNALS:
    // The typing box's text was sent (Cde_send, or Enter without Shift, Ctrl or Alt); the box
    // has been emptied, the owner puts the text back when it was not sent.
    void sendRequested(const QString& text);
    // The window goes (Cde_Quit, Img_Close or any other close); its position is saved.
    void closing(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void send();

    Design m_design;
    int m_tag;
    const foundation::Settings& m_settings;
    QTextCharFormat m_runFormat; // what the runs leave set for the next ones
    QToolButton* m_minimise;
    QToolButton* m_closeImage = nullptr;
    QTextEdit* m_from;
    QLabel* m_comments;
    QTextEdit* m_to;
    QPushButton* m_send;
    QPushButton* m_quit;
};

} // namespace dalvora::supervision
