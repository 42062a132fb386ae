#pragma once
// The studio session: the call the server places to the agent's own set so that the agent
// hears or records messages and greetings on the handset. This is the client side of it:
// the server's progress messages 250 to 272, the answer with the extension, the studio
// dialog (AppelPosteFRM) that shows the progress with its retry and give-up buttons, and the
// hand-over to the mailbox window, the greeting window and the dialogs of the open session.
#include "session/dispatchhandlers.h"

#include <QObject>
#include <QString>

namespace dalvora::foundation {
class Settings;
class Texts;
class VoiceMailWatch;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class BoiteMessage;
class StudioClient;
class VoiceMailCommands;
class StudioDialogs;
class GreetingView;
struct SessionBV;

class Studio : public QObject, public session::BinaryMessageHandler {
    Q_OBJECT
public:
    struct Services {
        SessionBV& session;
        const VoiceMailCommands& commandSet;
        foundation::VoiceMailWatch& watch;
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        const foundation::Durations& durations;
        StudioClient& client;
        BoiteMessage& mailboxNumber;
        StudioDialogs& dialogs;
        GreetingView& greeting;
    };
    explicit Studio(Services s, QObject* parent = nullptr);

    // 250, 251, 253 to 255, 258, 266 and 272; any other opcode is not the studio's.
    void reception(int Opcode, QString& StrData) override;

    // AppelPosteFRM: ObjAppelPoste holds it; its buttons are hidden until a failure.
    bool isLoaded() const { return m_loaded; }
    const QString& Info() const { return m_info; }
    bool CdeOkVisible() const { return m_ok; }
    bool CdeAnnulerVisible() const { return m_cancel; }

    // Retry: the session is asked again, in the same mode.
    void CdeOk();
    // Give up: the session ends, the greeting window with it.
    void CdeAnnuler();
    // Unload by code: the server's 255, the ringing under the text style, the link's close.
    void unload();

Q_SIGNALS:
    void stationCallChanged();

private:
    void load(const QString& info);
    void showButtonsFor(const QString& info);
    // The watchdogs' texts: CdeOk shown, CdeAnnuler too when cancel is true.
    void watchdog(const QString& info, bool cancel);
    void callInfo();
    void finish();
    void busy();
    void noAnswer();
    // Busy or no answer: the studio call ends, the session's mode says what else, and the
    // dialog shows the text with its buttons.
    void unanswered(int state, const QString& result, int text);
    void answered();

    Services m_s;
    bool m_loaded = false;
    QString m_info;
    bool m_ok = false;
    bool m_cancel = false;
};

} // namespace dalvora::voicemail
