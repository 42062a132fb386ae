#include "boitemessage.h"

#include "forwardingwarning.h"
#include "voicemailcommands.h"
#include "messageplayback.h"
#include "sessionbv.h"
#include "voicemailpeers.h"
#include "foundation/agentidentity.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

BoiteMessage::BoiteMessage(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    connect(&m_s.tables, &MajBoite::listesAReconstruire, this, [this] {
        if (m_charge)
            reconstruire();
    });
    connect(&m_s.tables, &MajBoite::listesAVider, this, [this] {
        if (!m_charge)
            return;
        m_lignes.clear();
        m_itemCourant.reset();
        Q_EMIT lignesChangees();
    });
    connect(&m_s.tables, &MajBoite::ligneAAjouter, this, [this](int position) {
        if (m_charge && m_s.commandes.texte())
            ajouterLigne(position);
    });
}

void BoiteMessage::reconstruire()
{
    m_lignes = m_s.tables.lignes();
    m_cleTri = 1;
    m_itemCourant.reset();
    Q_EMIT lignesChangees();
}

void BoiteMessage::ajouterLigne(int position)
{
    if (position < 1 || position > m_s.tables.NbMessages())
        return;
    if (const auto l = MajBoite::ligne(m_s.tables.message(position), position)) {
        m_lignes.append(*l);
        Q_EMIT lignesChangees();
    }
}

void BoiteMessage::charger()
{
    m_charge = true;
    m_tag = QStringLiteral("0");
    m_lignes.clear();
    m_cleTri = 1;
    m_itemCourant.reset();
    if (m_s.commandes.texte()) {
        Q_EMIT lignesChangees();
        const QString& boite = m_s.identity.nameBv();
        for (const Frame& t : texte::rafraichissement(boite))
            m_s.commandes.envoyer(t);
        return;
    }
    reconstruire();
}

void BoiteMessage::fermerParUtilisateur()
{
    if (m_s.commandes.lien()) {
        m_s.commandes.finStudio();
        platform::pumpEvents(0);
    }
    m_s.session.fermer();
    decharger();
}

void BoiteMessage::decharger()
{
    if (!m_charge)
        return;
    m_charge = false;
    m_lignes.clear();
    m_itemCourant.reset();
    Q_EMIT fermee();
}

QVector<MessageRow> BoiteMessage::lignes(int liste) const
{
    QVector<MessageRow> out;
    for (const MessageRow& l : m_lignes)
        if (l.liste == liste)
            out.append(l);
    return out;
}

bool BoiteMessage::aDesLignes(int liste) const
{
    return std::any_of(m_lignes.begin(), m_lignes.end(), [liste](const MessageRow& l) { return l.liste == liste; });
}

const MessageRow* BoiteMessage::ligneParTag(int tag) const
{
    for (const MessageRow& l : m_lignes)
        if (l.tag == tag)
            return &l;
    return nullptr;
}

const MessageRecord* BoiteMessage::messageCourant() const
{
    if (m_cleTri < 1 || m_cleTri > m_s.tables.NbMessages())
        return nullptr;
    return &m_s.tables.message(m_cleTri);
}

QString BoiteMessage::texteRetour(int id) const { return m_s.texts.ReadString(id) + kCrLf; }

void BoiteMessage::refus(int texte, int titre) { m_s.questions.message(texteRetour(texte), m_s.texts.ReadString(titre)); }

void BoiteMessage::clicItem(int, int tag)
{
    m_cleTri = tag;
    if (const MessageRow* l = ligneParTag(tag))
        m_itemCourant = *l;
}

void BoiteMessage::clicListe(int liste, std::optional<int> selection)
{
    Q_EMIT focusListe(liste);
    const MessageRow* l = selection ? ligneParTag(*selection) : nullptr;
    const bool connecte = m_s.flags.Flag_ConnexionOK() || m_s.flags.Flag_InitConnexion();
    Q_EMIT rappelVisible(liste, l && !l->colonne3.isEmpty() && connecte);
}

void BoiteMessage::jouerCourant()
{
    const MessageRecord* m = messageCourant();
    if (!m || !m_itemCourant)
        return;
    m_s.lecture.JouerMessage(m->IdMessage, m_itemCourant->colonne2, m_itemCourant->colonne3, m_cleTri);
}

bool BoiteMessage::renvoiEmpeche()
{
    if (!AvertirRenvoi(m_s.renvois, m_s.questions, m_s.texts))
        return false;
    Q_EMIT clavierDemande();
    return true;
}

void BoiteMessage::demanderSession()
{
    m_s.session.ModeSessionBV = kModeMessage;
    m_s.commandes.appelStudio();
    m_s.minuterie.startAttenteConnexion();
}

void BoiteMessage::doubleClic(int)
{
    if (m_s.session.ouverte()) {
        jouerCourant();
        return;
    }
    if (renvoiEmpeche())
        return;
    const MessageRecord* m = messageCourant();
    m_s.session.MessageEnCours = m && m_itemCourant ? m->IdMessage + QLatin1Char('|') + m_itemCourant->colonne2
                                                          + QLatin1Char('|') + m_itemCourant->colonne3
                                                          + QLatin1Char('|') + QString::number(m_cleTri)
                                                          + QLatin1Char('|')
                                                    : QString();
    demanderSession();
    m_tag = QStringLiteral("0");
}

void BoiteMessage::jouer(int liste, std::optional<int> selection)
{
    if (!aDesLignes(liste))
        return;
    if (m_s.session.ouverte()) {
        if (!selection)
            return;
        if (const MessageRow* l = ligneParTag(*selection))
            m_itemCourant = *l;
        jouerCourant();
        return;
    }
    doubleClic(liste);
}

void BoiteMessage::archiver(int liste)
{
    if (!aDesLignes(liste))
        return;
    if (const MessageRecord* m = messageCourant()) {
        if (m->EtatMessage == QLatin1String("1"))
            refus(textids::kUnheardCannotBeArchived, textids::kCannotArchive);
        else
            m_s.commandes.archiver(*m);
    }
    Q_EMIT focusListe(liste);
}

void BoiteMessage::supprimer(int liste)
{
    if (!aDesLignes(liste))
        return;
    if (const MessageRecord* m = messageCourant()) {
        if (m->EtatMessage == QLatin1String("1")) {
            refus(textids::kUnheardCannotBeDeleted, textids::kCannotDelete);
        } else if (m_s.questions.questionOuiNon(texteRetour(textids::kDeleteMessageQuestion), m_s.texts.ReadString(textids::kDeletingMessage))) {
            // The question pumps events: the list may have changed meanwhile.
            if (const MessageRecord* encore = messageCourant())
                m_s.commandes.supprimer(*encore);
        }
    }
    Q_EMIT focusListe(liste);
}

void BoiteMessage::rediriger(int liste)
{
    if (!aDesLignes(liste))
        return;
    const MessageRecord* m = messageCourant();
    if (!m)
        return;
    if (m->EtatMessage == QLatin1String("1")) {
        refus(textids::kUnheardCannotBeRedirected, textids::kCannotRedirect);
        return;
    }
    const MessageRecord message = *m;
    m_s.session.NumeroRappelBV = m_s.identity.nameBv();
    m_s.session.NumeroRappelBV = m_s.choix.choisir(m_s.session.NumeroRappelBV);
    if (!m_s.session.NumeroRappelBV.isEmpty())
        m_s.commandes.rediriger(message, m_s.session.NumeroRappelBV);
    Q_EMIT focusListe(liste);
}

void BoiteMessage::envoyer(int)
{
    if (m_s.profile.Flag_Supervision) {
        m_s.questions.message(m_s.texts.ReadString(textids::kVoiceMailIsNotAvailable), m_s.texts.ReadString(textids::kMainCaption));
        return;
    }
    m_s.session.NumeroRappelBV.clear();
    m_s.session.NumeroRappelBV = m_s.choix.choisir(QString());
    if (m_s.session.NumeroRappelBV.isEmpty())
        return;
    if (m_s.session.ouverte()) {
        if (m_s.fenetres.ouvrirEnvoi(m_s.session.NumeroRappelBV))
            Q_EMIT enabledChanged(false);
    } else {
        if (renvoiEmpeche())
            return;
        demanderSession();
    }
    m_tag = QStringLiteral("1");
}

// The caller's number is the record's own, not the text of the row, which a number with a
// "." would cut short.
void BoiteMessage::rappeler(int liste, std::optional<int> selection)
{
    if (!aDesLignes(liste) || !selection)
        return;
    const MessageRow* l = ligneParTag(*selection);
    if (!l)
        return;
    m_itemCourant = *l;
    if (l->tag < 1 || l->tag > m_s.tables.NbMessages())
        return;
    const QString numero = m_s.tables.message(l->tag).NumeroAppelant;
    if (numero.isEmpty())
        return;
    if (m_s.commandes.lien()) {
        m_s.commandes.finStudio();
        platform::pumpEvents(0);
    }
    m_s.session.fermer();
    m_s.dialler.ComposerNumero(numero);
}

} // namespace dalvora::voicemail
