#pragma once
// The identification window Utilisateur: who logs on at this station. It pre-fills the
// mailbox, extension and line name from the active settings file and the start parameters,
// finds a mailbox from part of a subscriber's name, and checks the entry. It writes no
// setting: the opener reads the fields once the window has hidden itself with its mark set.
#include <QObject>
#include <QString>
#include <QTimer>

namespace dalvora::foundation {

class Logs;
class Settings;
class Texts;
class UserQuestions;
struct Durations;

// What the window reads of the program while it is open.
class UtilisateurContext {
public:
    virtual ~UtilisateurContext() = default;
    virtual qint16 TypePABX() const = 0;
    virtual int Niveau_Configuration() const = 0;
    virtual bool Flag_ProtocoleTexte() const = 0;
    // TabAbonnes, records 0 to NbAbonnes() - 1.
    virtual qsizetype NbAbonnes() const = 0;
    virtual QString NomAbonne(qsizetype index) const = 0;
    virtual QString NomCompletAbonne(qsizetype index) const = 0;
    virtual QString BoiteAbonne(qsizetype index) const = 0;
};

// The agent closing the window from its frame ends the program.
class UtilisateurClosing {
public:
    virtual ~UtilisateurClosing() = default;
    virtual void EnvoyerEvtVYLQuit() = 0;
    // ObjFrmWinsock's socket, when the connection window exists.
    virtual void closeCtiSocket() = 0;
    // Ends the program at once, without asking its other windows.
    virtual void endProgram() = 0;
};

// The start parameters the window reads; startFlag (ParamLigneCde4) is emptied once acted on.
struct StartParameters {
    QString mailbox;   // ParamLigneCde1
    QString extension; // ParamLigneCde2
    QString code;      // ParamLigneCde3: never traced
    QString startFlag; // ParamLigneCde4
    QString lineName;  // ParamLigneCde5
};

class Utilisateur : public QObject {
    Q_OBJECT
public:
    enum class Field { NameUser, NameBv, MotPasse, NumtelAgent, TxtLineName };
    static constexpr int kMaxNumtelAgent = 8; // what the agent may type in the extension box
    static constexpr int kSearchMinimum = 3;

    struct Services {
        const Settings& settings;
        const Logs& logs;
        const Texts& texts;
        UserQuestions& questions;
        const Durations& durations;
        const UtilisateurContext& context;
        UtilisateurClosing& closing;
        StartParameters& start;
    };

    explicit Utilisateur(Services services, QObject* parent = nullptr);

    // The pre-fill of the window's load.
    void load();

    // The boxes as the agent or an application changes them.
    void setNameUser(const QString& text); // runs the name search
    void setNameBv(const QString& text);   // traced
    void setMotPasse(const QString& text) { m_motPasse = text; }
    void setNumtelAgent(const QString& text) { m_numtelAgent = text; }
    void setTxtLineName(const QString& text) { m_txtLineName = text; }

    QString NameUser() const { return m_nameUser; }
    QString NameUserIdentifie() const { return m_nameUserIdentifie; }
    QString NameBv() const { return m_nameBv; }
    QString MotPasse() const { return m_motPasse; }
    QString NumtelAgent() const { return m_numtelAgent; }
    QString TxtLineName() const { return m_txtLineName; }
    bool lineNameVisible() const { return m_lineNameVisible; }
    bool numtelAgentEnabled() const { return m_numtelAgentEnabled; }
    bool autoStartPending() const { return m_timerStart.isActive(); }

    // Shows LabLineName and TxtLineName (the PBX model became 106).
    void showLineName();

    // Validation: true when the mark is set and the window asked to be hidden.
    bool CdeOk_Click();
    // The mark "1" of CdeOk.
    bool validated() const { return m_validated; }

    // The agent closed the window from its frame: the program ends.
    void closedByAgent();

Q_SIGNALS:
    // A box's text or visibility changed from the logic's side.
    void changed();
    void focusRequested(Field field);
    // Validated: the window hides, which ends the opener's modal show.
    void hideRequested();

private:
    void readSettings();
    void traceFields() const;
    void search();

    Services m_s;
    QString m_nameUser;
    QString m_nameUserIdentifie;
    QString m_nameBv;
    QString m_motPasse;
    QString m_numtelAgent;
    QString m_txtLineName;
    bool m_lineNameVisible = false;
    bool m_numtelAgentEnabled = true;
    bool m_validated = false;
    QTimer m_timerStart;
};

} // namespace dalvora::foundation
