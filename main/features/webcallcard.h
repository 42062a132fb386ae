#pragma once
// The web call-back card FormFicheWebCALL: a customer asked for a call-back from a web page
// (529); the agent takes it (623) and the server places the call, or closes the card. It
// counts down its presentation like the lost-call card and keeps its caller in the same
// scratch record. The window observes this object.
#include <QObject>
#include <QString>
#include <QTimer>

namespace dalvora::foundation {
class AgentIdentity;
class ProgramLauncher;
class Texts;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::session { class ConnectionWindowSender; }
namespace dalvora::cti { class TabCom; }

namespace dalvora::features {

class CardEvents;
class CardLookups;

class WebCallCard : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 7035;
    static constexpr int kHeight = 3195;
    static constexpr int kDefaultCountdown = 20;

    struct Services {
        session::ConnectionWindowSender& window;
        CardEvents& events;
        CardLookups& lookups;
        cti::TabCom& calls;
        const foundation::AgentIdentity& identity;
        const foundation::Texts& texts;
        const foundation::Durations& durations;
        foundation::ProgramLauncher& launcher;
    };

    // soundProgram: the absolute path of the installation's sound program, empty when it
    // has none (Flag_SonWebCall).
    WebCallCard(Services services, QString soundProgram, QObject* parent = nullptr);

    // Opcode 529: loaded when it is not (the sound program started then), or made ready for
    // the new request.
    void open();
    bool isOpen() const { return m_open; }
    void close();

    void setProperty_id_webcall(const QString& value);
    void setProperty_Id(const QString& value);
    void setProperty_NameAcd(const QString& value);
    void setProperty_Numtel(const QString& value);
    void setProperty_DateCall(const QString& value);
    void setProperty_TpsPresentationWebCall(const QString& value);
    void setProperty_Comments_WebCall(const QString& value);
    void setProperty_AssosiateData_WebCall(const QString& value);
    void setProperty_NameClient(const QString& value);
    void CdeOk_Click();
    void cde_quitter_Click();
    void CdeCopy_Click();
    void setNumTelWebCallTxt(const QString& text) { m_numTel = text; }

    bool Flag_FicheWebCall() const { return m_pendingName; }
    void nameFromDecoder(const QString& nameText);

    const QString& lab_form() const { return m_title; }
    const QString& NumTelWebCallTxt() const { return m_numTel; }
    const QString& EditWebCallTxt() const { return m_comment; }
    const QString& DateWebCallTxt() const { return m_date; }
    const QString& Lab_NameClient() const { return m_name; }
    const QString& Lab_Presentation() const { return m_presentation; }
    bool presentationVisible() const { return m_presentationVisible; }
    bool okVisible() const { return !m_taken; }
    bool quitButtonVisible() const { return m_taken; }
    qint32 requestNumber() const { return m_request; }
    const QString& idText() const { return m_id; }
    int countdown() const { return m_countdown; }

Q_SIGNALS:
    void changed();
    void showRequested();
    void closeRequested();

private:
    void tick();

    Services m_s;
    QString m_soundProgram;
    QTimer m_timer;
    bool m_open = false;
    bool m_pendingName = false;
    QString m_title;
    QString m_number;
    QString m_numTel;
    qint32 m_request = 0;
    QString m_id;
    int m_countdown = 0;
    QString m_associated;
    QString m_comment;
    QString m_date;
    QString m_name;
    QString m_presentation;
    bool m_presentationVisible = true;
    bool m_taken = false;
};

} // namespace dalvora::features
