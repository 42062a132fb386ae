#pragma once
// The station set-up FrmInstallation: what the program needs before the first connection
// (the CTI server, the agent's mailbox and extension, name and first name), checked, then
// stored, marking the station as configured and due for its first log-in. The window
// edits fields and calls CdeOk_Click; the opener reads validated() once it has closed.
#include <QObject>
#include <QString>

namespace dalvora::foundation {

class Settings;
class Texts;
class UserQuestions;

struct InstallationFields {
    QString NumAbonneTxt; // mailbox, at most 6 characters
    QString NumPoste;     // extension, at most 8 characters
    QString NomTxt;
    QString PrenomTxt;
    QString IPServeur;
};

enum class InstallationField { NumAbonneTxt, NumPoste, NomTxt, PrenomTxt, IPServeur };

class FrmInstallation : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSubscriber = 6;
    static constexpr int kMaxStation = 8;

    FrmInstallation(Settings& settings, const Texts& texts, UserQuestions& questions, QObject* parent = nullptr);

    InstallationFields fields;

    // Each check shows its message and asks for the focus on its box when it fails.
    bool verification_abonne();
    // An empty extension first takes the mailbox number.
    bool verification_telephone();
    bool verification_identification();
    bool verification_serveur();

    // Validation: the checks in order up to the first failure; then the settings are
    // written and the window is marked validated. True when it was.
    bool CdeOk_Click();
    // The mark "1" of CdeOk: the agent validated the window.
    bool validated() const { return m_validated; }

Q_SIGNALS:
    void focusRequested(InstallationField field);
    // The extension box was filled from the mailbox.
    void fieldsChanged();

private:
    void fail(const QString& text, InstallationField field);

    Settings& m_settings;
    const Texts& m_texts;
    UserQuestions& m_questions;
    bool m_validated = false;
};

// Shows the set-up window modally over that form; returns once the window is hidden.
class InstallationWindow {
public:
    virtual ~InstallationWindow() = default;
    virtual void showModal(FrmInstallation& form) = 0;
};

} // namespace dalvora::foundation
