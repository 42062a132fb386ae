#include "studiodialogs.h"

#include "boitemessage.h"
#include "voicemailcommands.h"
#include "sessionbv.h"
#include "studiopeers.h"
#include "frames.h"
#include "foundation/durations.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

StudioDialogs::StudioDialogs(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    m_sonde.setInterval(m_s.durations.voiceMailDialogPoll);
    connect(&m_sonde, &QTimer::timeout, this, &StudioDialogs::sonder);
}

const QString& StudioDialogs::NAMEBV() const { return m_s.commandes.NAMEBV(); }

void StudioDialogs::suivreSession()
{
    const bool ouvert = m_lecture.charge || m_enregistrement.charge || m_envoi.charge || m_accueil.charge;
    if (ouvert && !m_sonde.isActive())
        m_sonde.start();
    else if (!ouvert)
        m_sonde.stop();
}

// Each dialog's timer: once the session has dropped it unloads, sending nothing.
void StudioDialogs::sonder()
{
    if (m_s.session.ouverte())
        return;
    if (m_lecture.charge)
        fermerLecture();
    if (m_enregistrement.charge)
        fermerEnregistrement(false);
    if (m_envoi.charge)
        fermerEnvoi();
    if (m_accueil.charge)
        fermerEnregistrementAccueil();
}

void StudioDialogs::toutFermer()
{
    const qint32 session = m_s.session.Flag_SessionBV;
    // Nothing is sent while the whole set closes.
    m_s.session.Flag_SessionBV = 0;
    sonder();
    m_s.session.Flag_SessionBV = session;
}

// --- PlayAccueilFrm ---

void StudioDialogs::afficherLecture(const std::optional<QString>& commentaires)
{
    ouvrirLecture();
    if (commentaires)
        setCommentairesMsg(*commentaires);
}

void StudioDialogs::ouvrirLecture()
{
    if (!m_lecture.charge) {
        m_lecture = {};
        m_lecture.charge = true;
        if (m_s.accueil.ouverte()) {
            m_s.accueil.setVisible(false);
            m_lecture.Labecoute = m_s.texts.ReadString(textids::kPlayingGreeting);
        } else if (m_s.boite.charge()) {
            m_s.boite.activer(false);
            m_lecture.Labecoute = m_s.texts.ReadString(textids::kPlayingMessage);
        } else if (m_s.session.ModeSessionBV == kModeSmtp) {
            m_lecture.Labecoute = m_s.texts.ReadString(textids::kPlayingMessage);
        }
        suivreSession();
    }
    Q_EMIT lectureChangee();
}

void StudioDialogs::setCommentairesMsg(const QString& valeur)
{
    m_lecture.Comments = valeur.isEmpty() ? m_s.texts.ReadString(textids::kPlay)
                                          : QLatin1Char(' ') + m_s.texts.ReadString(textids::kMessage) + QLatin1Char(' ') + valeur;
    Q_EMIT lectureChangee();
}

void StudioDialogs::lectureStop()
{
    if (m_s.commandes.texte()) {
        m_s.commandes.envoyer(texte::arreterLecture(NAMEBV()));
    } else {
        if (m_s.accueil.ouverte())
            m_s.commandes.envoyer(binaire::arreterAccueil());
        if (m_s.boite.charge())
            m_s.commandes.envoyer(binaire::arreterLecture());
    }
    fermerLecture();
}

void StudioDialogs::fermerLecture()
{
    if (!m_lecture.charge)
        return;
    m_lecture.charge = false;
    if (m_s.accueil.ouverte())
        m_s.accueil.setVisible(true);
    if (m_s.boite.charge())
        m_s.boite.activer(true);
    suivreSession();
    Q_EMIT lectureChangee();
}

// --- RecordFrm ---

bool StudioDialogs::ouvrirEnvoi(const QString& destinataire)
{
    ouvrirEnregistrement(destinataire);
    return true;
}

void StudioDialogs::ouvrirEnregistrement(const QString& destinataire)
{
    if (m_s.boite.charge())
        m_s.boite.activer(false);
    m_enregistrement = {};
    m_enregistrement.charge = true;
    m_enregistrement.Info = m_s.texts.ReadString(textids::kClickRecordAndSpeakAfter) + kCrLf + m_s.texts.ReadString(textids::kMessageThenStop);
    m_enregistrement.Destinataire = destinataire;
    suivreSession();
    Q_EMIT enregistrementChange();
}

void StudioDialogs::enregistrementOk()
{
    if (!m_enregistrement.charge)
        return;
    if (m_s.commandes.texte()) {
        m_s.commandes.envoyer(texte::enregistrer(NAMEBV()));
    } else {
        const QString destinataire = m_enregistrement.Destinataire.trimmed();
        m_s.commandes.envoyer(destinataire.isEmpty() ? binaire::reenregistrer()
                                                     : binaire::enregistrerPour(m_enregistrement.Destinataire));
    }
    m_enregistrement.Info = m_s.texts.ReadString(textids::kRecording);
    m_enregistrement.CdeOk = false;
    m_enregistrement.CdeAnnuler = false;
    m_enregistrement.CdeStop = true;
    Q_EMIT enregistrementChange();
}

void StudioDialogs::enregistrementStop()
{
    if (!m_enregistrement.charge)
        return;
    m_s.commandes.envoyer(m_s.commandes.texte() ? texte::arreterEnregistrement(NAMEBV())
                                                : binaire::arreterEnregistrement());
    platform::pumpEvents(0);
    ouvrirEnvoiPour(m_s.session.NumeroRappelBV);
    fermerEnregistrement(true);
    if (m_s.boite.charge())
        m_s.boite.activer(false);
}

void StudioDialogs::enregistrementAnnuler() { fermerEnregistrement(true); }

void StudioDialogs::fermerEnregistrement(bool rappelerEnvoi)
{
    if (!m_enregistrement.charge)
        return;
    m_enregistrement.charge = false;
    if (!m_s.boite.charge()) {
        if (rappelerEnvoi) {
            if (!m_envoi.charge)
                ouvrirEnvoiPour(m_s.session.NumeroRappelBV);
            m_envoi.active = true;
            Q_EMIT envoiChange();
        }
    } else {
        m_s.boite.activer(true);
    }
    suivreSession();
    Q_EMIT enregistrementChange();
}

// --- SendFrm ---

void StudioDialogs::ouvrirEnvoiPour(const QString& destinataire)
{
    m_envoi = {};
    m_envoi.charge = true;
    m_envoi.destinataire = destinataire;
    suivreSession();
    Q_EMIT envoiChange();
}

void StudioDialogs::fermerEnvoi()
{
    if (!m_envoi.charge)
        return;
    m_envoi.charge = false;
    if (m_s.boite.charge())
        m_s.boite.activer(true);
    suivreSession();
    Q_EMIT envoiChange();
}

void StudioDialogs::envoiRejouer()
{
    m_s.commandes.envoyer(m_s.commandes.texte() ? texte::reecouterEnregistrement(NAMEBV())
                                                : binaire::reecouterEnregistrement());
}

void StudioDialogs::envoiReenregistrer()
{
    fermerEnvoi();
    ouvrirEnregistrement(QString());
}

void StudioDialogs::envoiEnvoyer()
{
    if (!m_envoi.charge)
        return;
    m_s.commandes.envoyer(m_s.commandes.texte() ? texte::envoyerEnregistrement(NAMEBV(), m_envoi.destinataire)
                                                : binaire::envoyerEnregistrement());
    fermerEnvoi();
}

void StudioDialogs::envoiAbandonner()
{
    if (!m_envoi.charge)
        return;
    if (!m_s.questions.questionOuiNon(m_s.texts.ReadString(textids::kDiscardMessageQuestion) + kCrLf, m_s.texts.ReadString(textids::kDiscardMessage)))
        return;
    // The discard has one opcode in both generations.
    m_s.commandes.envoyer(binaire::abandonnerEnregistrement());
    fermerEnvoi();
    if (m_s.boite.charge())
        m_s.boite.activer(true);
}

// --- RecordAccueil ---

void StudioDialogs::ouvrirEnregistrementAccueil()
{
    m_accueil = {};
    m_accueil.charge = true;
    m_accueil.Info = m_s.texts.ReadString(textids::kPickUpAndClickOK) + kCrLf + m_s.texts.ReadString(textids::kGreetingThenStop);
    suivreSession();
    Q_EMIT enregistrementAccueilChange();
}

void StudioDialogs::accueilOk()
{
    if (!m_accueil.charge)
        return;
    m_accueil.CdeOk = false;
    m_accueil.CdeAnnuler = false;
    m_accueil.Info = m_s.texts.ReadString(textids::kRecordingGreeting);
    const int numero = m_s.accueil.numero();
    if (m_s.commandes.texte()) {
        m_s.commandes.envoyer(texte::enregistrerAccueil(NAMEBV(), numero));
    } else if (m_s.commandes.envoyer(binaire::choisirAccueil(numero))) {
        m_s.commandes.envoyer(binaire::enregistrerAccueil());
    }
    m_accueil.enCours = true;
    m_accueil.CdeStop = true;
    Q_EMIT enregistrementAccueilChange();
}

void StudioDialogs::accueilStop()
{
    if (!m_accueil.charge)
        return;
    if (m_s.commandes.texte()) {
        m_s.commandes.envoyer(texte::arreterEnregistrementAccueil(NAMEBV()));
    } else {
        m_s.commandes.envoyer(binaire::arreterEnregistrementAccueil());
        platform::pumpEvents(0);
    }
    // The stop was sent: the unload does not send it a second time.
    m_accueil.enCours = false;
    m_s.accueil.setEnabled(true);
    fermerEnregistrementAccueil();
}

void StudioDialogs::accueilAnnuler()
{
    m_s.accueil.setEnabled(true);
    fermerEnregistrementAccueil();
}

void StudioDialogs::fermerEnregistrementAccueil()
{
    if (!m_accueil.charge)
        return;
    m_accueil.charge = false;
    // A recording still running when the dialog goes is stopped, once.
    if (m_accueil.enCours && m_s.session.ouverte() && m_s.commandes.envoyer(binaire::arreterEnregistrementAccueil()))
        platform::pumpEvents(0);
    m_accueil.enCours = false;
    suivreSession();
    Q_EMIT enregistrementAccueilChange();
}

} // namespace dalvora::voicemail
