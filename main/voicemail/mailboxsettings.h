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

namespace dalvora::link { struct AgentProfile; }

namespace dalvora::voicemail {

class VoiceMailCommands;
class MajBoite;

class MailboxSettings : public QObject {
    Q_OBJECT
public:
    struct Services {
        MajBoite& tables;
        const VoiceMailCommands& commandes;
        link::AgentProfile& profile; // Poste_Secretaire and Flag_Secretaire
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        foundation::UserQuestions& questions;
        const foundation::Texts& texts;
    };

    // What the settings dialog edits.
    struct Parametres {
        QString nom;         // field 2
        QString prenom;      // field 4
        bool horodatage = false;   // field 11
        bool repondeur = false;    // field 17
        bool transfert = false;    // field 35
        QString secretaire;  // field 36
    };
    // One call-out time window; the times as the boxes show them, "hh:mm".
    struct Plage {
        bool active = false;
        QString numero;
        QString debut;
        QString fin;
    };
    struct Appels {
        std::array<Plage, 4> plages;
        QString nombre;      // field 20
        QString frequence;   // field 19
        bool urgents = false; // field 23
        QString poste;       // field 24
    };
    // A refused call-out OK: the message shown and the box that takes the focus (window
    // 1 to 4, start or end).
    struct CallRefusal {
        int plage = 0;
        bool debut = true;
    };
    enum class CodeResult { Accepte, CodeFaux, ConfirmationDifferente, CodeInvalide };

    explicit MailboxSettings(Services s, QObject* parent = nullptr);

    // Flag_ProtocoleTexte: the call-out settings exist in the binary generation only.
    bool texte() const;

    // --- ConfBV ---
    // ObjConfBV.
    bool parametresOuverts() const { return m_parametres; }
    // Waitfrm: the settings were asked and have not come yet.
    bool attente() const { return m_demande; }
    // The settings asked again: fields 1 to 99 emptied, then the request of the generation.
    void demander();
    // Opcode 205 or the text reply: the settings dialog opens, the call-out dialog is
    // loaded (binary generation) or filled again from the new download.
    void telechargementTermine(bool appelsAussi);
    // Demonstration mode: both dialogs open on empty fields, nothing is asked.
    void ouvrirSansServeur();
    // The configuration command while the dialog is open: shown again.
    void reafficher() { Q_EMIT parametresChanges(); }
    QString titre() const;
    Parametres parametres() const;
    // True when field 5 holds a code, shown masked.
    bool codePresent() const;
    // OK: the fields, the secretary and the stored code, then the upload; the dialog closes.
    void valider(const Parametres& p);
    // Cancel: nothing sent; the call-out and code dialogs close too.
    void annuler();

    // --- ConfAppel ---
    bool appelsCharges() const { return m_appelsCharges; }
    bool appelsVisibles() const { return m_appelsVisibles; }
    void afficherAppels();
    // The controls as ConfigBV fills them.
    Appels appels() const;
    // OK: nullopt when stored and hidden; otherwise the refusal, its message shown.
    std::optional<CallRefusal> validerAppels(const Appels& a);
    void annulerAppels();
    // The help button's information box.
    void aideAppels(const QString& invite, const QString& titre);
    // "hh:mm" passes: two digits of at most 24, ":", two digits of at most 59.
    static bool heureValide(const QString& texte);

    // --- MotPasse ---
    bool codeOuvert() const { return m_code; }
    void ouvrirCode();
    CodeResult changerCode(const QString& actuel, const QString& nouveau, const QString& confirmation);
    void fermerCode();

    // The link closed: every dialog goes.
    void toutFermer();

Q_SIGNALS:
    void parametresChanges();
    void appelsChanges();
    void codeChange();

private:
    void fermerAppels();
    void envoyerBinaire();
    void envoyerTexte();

    Services m_s;
    bool m_parametres = false;
    bool m_appelsCharges = false;
    bool m_appelsVisibles = false;
    bool m_code = false;
    bool m_demande = false;
    // The code in field 5 came with this download or from the code change: only then is it
    // the agent's code to store.
    bool m_codeConnu = false;
};

} // namespace dalvora::voicemail
