#pragma once
// The two watchdogs of the voice-mail call (the server calls the agent's set so that the
// agent can listen to or record messages) and the handling of that call's result. The
// voice-mail windows arm AttenteConnexion when they ask for the call; the dispatcher
// switches to AttenteDecrochage when the server starts it, and stops both on its result.
#include <QObject>
#include <QString>
#include <QTimer>

namespace dalvora::foundation {

class Texts;
class SocketHolder;
struct Durations;

// The voice-mail session state, owned by the voice-mail subsystem.
class VoiceMailSession {
public:
    virtual ~VoiceMailSession() = default;
    // "Message", "Accueil", "Smtp" or empty.
    virtual QString ModeSessionBV() const = 0;
    virtual void setFlag_SessionBV(bool open) = 0;
    // ObjDialogueBV: the greeting window that asked for the call.
    virtual bool hasGreetingWindow() const = 0;
    virtual void forgetGreetingWindow() = 0;
};

class VoiceMailWatch : public QObject {
    Q_OBJECT
public:
    VoiceMailWatch(const Texts& texts, const SocketHolder& socket, VoiceMailSession& session,
                   const Durations& durations, QObject* parent = nullptr);

    void startAttenteConnexion();
    void stopAttenteConnexion();
    // 35 s as designed; the text style asks for a shorter wait.
    void startAttenteDecrochage(int ms);
    void startAttenteDecrochage();
    void stopAttenteDecrochage();
    bool attenteConnexionActive() const { return m_connection.isActive(); }
    bool attenteDecrochageActive() const { return m_pickUp.isActive(); }

    // CauseAppel: "Busy", "Noanswer", "Answer" or another value.
    void ResultatAppel(const QString& cause);

Q_SIGNALS:
    // ObjAppelPoste: Info = info, CdeOk shown, and CdeAnnuler shown too when showCancel.
    void stationCallInfo(const QString& info, bool showCancel);
    // ObjDialogueBV: CdePlay, CdeRecord, LabLecture and LabRecord shown.
    void greetingControlsShown();
    void mousePointerDefault();

private:
    void attenteConnexionTick();
    void attenteDecrochageTick();
    void sendEndOfCall();

    const Texts& m_texts;
    const SocketHolder& m_socket;
    VoiceMailSession& m_session;
    const Durations& m_durations;
    QTimer m_connection;
    QTimer m_pickUp;
};

} // namespace dalvora::foundation
