#pragma once
// The mailbox settings that the voice server keeps, edited in memory and uploaded: the
// settings dialog (ConfBV) with its names, flags and secretary, the call-out notification
// windows (ConfAppel, binary generation only) and the mailbox code change (MotPasse). The
// settings live in ConfigBV; only the settings dialog's OK sends them, in the generation in
// force. The mailbox code is held only in ConfigBV field 5 and the protected stored code.
#include <QObject>
#include <QString>
#include <array>
#include <optional>

namespace dalvora::foundation {
class Logs;
class Settings;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::session { struct AgentProfile; }

namespace dalvora::voicemail {

class VoiceMailCommands;
class MajBoite;

class MailboxSettings : public QObject {
    Q_OBJECT
public:
    struct Services {
        MajBoite& tables;
        const VoiceMailCommands& commandSet;
        session::AgentProfile& profile; // Poste_Secretaire and Flag_Secretaire
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        foundation::UserQuestions& questions;
        const foundation::Texts& texts;
    };

    // What the settings dialog edits.
    struct Parameters {
        QString nameText;              // field 2
        QString firstName;             // field 4
        bool timestamped = false;      // field 11
        bool answeringMachine = false; // field 17
        bool transfer = false;         // field 35
        QString secretary;             // field 36
    };
    // One call-out time window; the times as the boxes show them, "hh:mm".
    struct TimeWindow {
        bool active = false;
        QString numberValue;
        QString beginning;
        QString finish;
    };
    struct Calls {
        std::array<TimeWindow, 4> ranges;
        QString count;       // field 20
        QString frequency;   // field 19
        bool urgent = false; // field 23
        QString station;       // field 24
    };
    // A refused call-out OK: the message shown and the box that takes the focus (window
    // 1 to 4, start or end).
    struct CallRefusal {
        int range = 0;
        bool beginning = true;
    };
    enum class CodeResult { Accepted, WrongCode, ConfirmationDiffers, InvalidCode };

    explicit MailboxSettings(Services s, QObject* parent = nullptr);

    // Flag_ProtocoleTexte: the call-out settings exist in the binary generation only.
    bool textProtocol() const;

    // --- ConfBV ---
    // ObjConfBV.
    bool parametersOpen() const { return m_parameters; }
    // Waitfrm: the settings were asked and have not come yet.
    bool awaiting() const { return m_requested; }
    // The settings asked again: fields 1 to 99 emptied, then the request of the generation.
    void request();
    // Opcode 205 or the text reply: the settings dialog opens, the call-out dialog is
    // loaded (binary generation) or filled again from the new download.
    void downloadFinished(bool callsToo);
    // Demonstration mode: both dialogs open on empty fields, nothing is asked.
    void openWithoutServer();
    // The configuration command while the dialog is open: shown again.
    void redisplay() { Q_EMIT parametersChanged(); }
    QString title() const;
    Parameters parameters() const;
    // True when field 5 holds a code, shown masked.
    bool codePresent() const;
    // OK: the fields, the secretary and the stored code, then the upload; the dialog closes.
    void validate(const Parameters& p);
    // Cancel: nothing sent; the call-out and code dialogs close too.
    void cancel();

    // --- ConfAppel ---
    bool callsLoaded() const { return m_callsLoaded; }
    bool callsVisible() const { return m_callsVisible; }
    void showCalls();
    // The controls as ConfigBV fills them.
    Calls callList() const;
    // OK: nullopt when stored and hidden; otherwise the refusal, its message shown.
    std::optional<CallRefusal> validateCalls(const Calls& a);
    void cancelCalls();
    // The help button's information box.
    void showCallHelp(const QString& prompt, const QString& title);
    // "hh:mm" passes: two digits of at most 24, ":", two digits of at most 59.
    static bool isValidTime(const QString& textProtocol);

    // --- MotPasse ---
    bool codeOpen() const { return m_code; }
    void openCode();
    CodeResult changeCode(const QString& current, const QString& newEntry, const QString& confirmation);
    void closeCode();

    // The link closed: every dialog goes.
    void closeAll();

Q_SIGNALS:
    void parametersChanged();
    void callsChanged();
    void codeChanged();

private:
    void closeCalls();
    void sendBinary();
    void sendText();

    Services m_s;
    bool m_parameters = false;
    bool m_callsLoaded = false;
    bool m_callsVisible = false;
    bool m_code = false;
    bool m_requested = false;
    // The code in field 5 came with this download or from the code change: only then is it
    // the agent's code to store.
    bool m_codeKnown = false;
};

} // namespace dalvora::voicemail
