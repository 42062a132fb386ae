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
    connect(&m_s.tables, &MajBoite::listsToRebuild, this, [this] {
        if (m_loaded)
            rebuild();
    });
    connect(&m_s.tables, &MajBoite::listsToEmpty, this, [this] {
        if (!m_loaded)
            return;
        m_rows.clear();
        m_itemCourant.reset();
        Q_EMIT rowsChanged();
    });
    connect(&m_s.tables, &MajBoite::rowToAdd, this, [this](int position) {
        if (m_loaded && m_s.commandes.textProtocol())
            appendRow(position);
    });
}

void BoiteMessage::rebuild()
{
    m_rows = m_s.tables.rows();
    m_sortKey = 1;
    m_itemCourant.reset();
    Q_EMIT rowsChanged();
}

void BoiteMessage::appendRow(int position)
{
    if (position < 1 || position > m_s.tables.NbMessages())
        return;
    if (const auto l = MajBoite::rowFor(m_s.tables.message(position), position)) {
        m_rows.append(*l);
        Q_EMIT rowsChanged();
    }
}

void BoiteMessage::load()
{
    m_loaded = true;
    m_tag = QStringLiteral("0");
    m_rows.clear();
    m_sortKey = 1;
    m_itemCourant.reset();
    if (m_s.commandes.textProtocol()) {
        Q_EMIT rowsChanged();
        const QString& boite = m_s.identity.nameBv();
        for (const Frame& t : textProtocol::rafraichissement(boite))
            m_s.commandes.transmit(t);
        return;
    }
    rebuild();
}

void BoiteMessage::closeByUser()
{
    if (m_s.commandes.linked()) {
        m_s.commandes.endStudio();
        platform::pumpEvents(0);
    }
    m_s.session.closeWindow();
    unload();
}

void BoiteMessage::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_rows.clear();
    m_itemCourant.reset();
    Q_EMIT fermee();
}

QVector<MessageRow> BoiteMessage::rows(int liste) const
{
    QVector<MessageRow> out;
    for (const MessageRow& l : m_rows)
        if (l.liste == liste)
            out.append(l);
    return out;
}

bool BoiteMessage::hasRows(int liste) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [liste](const MessageRow& l) { return l.liste == liste; });
}

const MessageRow* BoiteMessage::rowByTag(int tag) const
{
    for (const MessageRow& l : m_rows)
        if (l.tag == tag)
            return &l;
    return nullptr;
}

const MessageRecord* BoiteMessage::messageCourant() const
{
    if (m_sortKey < 1 || m_sortKey > m_s.tables.NbMessages())
        return nullptr;
    return &m_s.tables.message(m_sortKey);
}

QString BoiteMessage::returnText(int id) const { return m_s.texts.ReadString(id) + kCrLf; }

void BoiteMessage::refus(int textProtocol, int title) { m_s.questions.message(returnText(textProtocol), m_s.texts.ReadString(title)); }

void BoiteMessage::itemClick(int, int tag)
{
    m_sortKey = tag;
    if (const MessageRow* l = rowByTag(tag))
        m_itemCourant = *l;
}

void BoiteMessage::listClick(int liste, std::optional<int> selection)
{
    Q_EMIT focusListe(liste);
    const MessageRow* l = selection ? rowByTag(*selection) : nullptr;
    const bool connecte = m_s.flags.Flag_ConnexionOK() || m_s.flags.Flag_InitConnexion();
    Q_EMIT callBackVisible(liste, l && !l->colonne3.isEmpty() && connecte);
}

void BoiteMessage::playCurrent()
{
    const MessageRecord* m = messageCourant();
    if (!m || !m_itemCourant)
        return;
    m_s.lecture.JouerMessage(m->IdMessage, m_itemCourant->colonne2, m_itemCourant->colonne3, m_sortKey);
}

bool BoiteMessage::renvoiEmpeche()
{
    if (!AvertirRenvoi(m_s.renvois, m_s.questions, m_s.texts))
        return false;
    Q_EMIT keypadRequested();
    return true;
}

void BoiteMessage::requestSession()
{
    m_s.session.ModeSessionBV = kModeMessage;
    m_s.commandes.callStudio();
    m_s.watchdog.startAttenteConnexion();
}

void BoiteMessage::doubleClick(int)
{
    if (m_s.session.isOpen()) {
        playCurrent();
        return;
    }
    if (renvoiEmpeche())
        return;
    const MessageRecord* m = messageCourant();
    m_s.session.MessageEnCours = m && m_itemCourant ? m->IdMessage + QLatin1Char('|') + m_itemCourant->colonne2
                                                          + QLatin1Char('|') + m_itemCourant->colonne3
                                                          + QLatin1Char('|') + QString::number(m_sortKey)
                                                          + QLatin1Char('|')
                                                    : QString();
    requestSession();
    m_tag = QStringLiteral("0");
}

void BoiteMessage::play(int liste, std::optional<int> selection)
{
    if (!hasRows(liste))
        return;
    if (m_s.session.isOpen()) {
        if (!selection)
            return;
        if (const MessageRow* l = rowByTag(*selection))
            m_itemCourant = *l;
        playCurrent();
        return;
    }
    doubleClick(liste);
}

void BoiteMessage::archive(int liste)
{
    if (!hasRows(liste))
        return;
    if (const MessageRecord* m = messageCourant()) {
        if (m->EtatMessage == QLatin1String("1"))
            refus(textids::kUnheardCannotBeArchived, textids::kCannotArchive);
        else
            m_s.commandes.archive(*m);
    }
    Q_EMIT focusListe(liste);
}

void BoiteMessage::remove(int liste)
{
    if (!hasRows(liste))
        return;
    if (const MessageRecord* m = messageCourant()) {
        if (m->EtatMessage == QLatin1String("1")) {
            refus(textids::kUnheardCannotBeDeleted, textids::kCannotDelete);
        } else if (m_s.questions.questionOuiNon(returnText(textids::kDeleteMessageQuestion), m_s.texts.ReadString(textids::kDeletingMessage))) {
            // The question pumps events: the list may have changed meanwhile.
            if (const MessageRecord* encore = messageCourant())
                m_s.commandes.remove(*encore);
        }
    }
    Q_EMIT focusListe(liste);
}

void BoiteMessage::redirect(int liste)
{
    if (!hasRows(liste))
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
    m_s.session.NumeroRappelBV = m_s.choix.choose(m_s.session.NumeroRappelBV);
    if (!m_s.session.NumeroRappelBV.isEmpty())
        m_s.commandes.redirect(message, m_s.session.NumeroRappelBV);
    Q_EMIT focusListe(liste);
}

void BoiteMessage::transmit(int)
{
    if (m_s.profile.Flag_Supervision) {
        m_s.questions.message(m_s.texts.ReadString(textids::kVoiceMailIsNotAvailable), m_s.texts.ReadString(textids::kMainCaption));
        return;
    }
    m_s.session.NumeroRappelBV.clear();
    m_s.session.NumeroRappelBV = m_s.choix.choose(QString());
    if (m_s.session.NumeroRappelBV.isEmpty())
        return;
    if (m_s.session.isOpen()) {
        if (m_s.fenetres.openSend(m_s.session.NumeroRappelBV))
            Q_EMIT enabledChanged(false);
    } else {
        if (renvoiEmpeche())
            return;
        requestSession();
    }
    m_tag = QStringLiteral("1");
}

// The caller's number is the record's own, not the text of the row, which a number with a
// "." would cut short.
void BoiteMessage::callBack(int liste, std::optional<int> selection)
{
    if (!hasRows(liste) || !selection)
        return;
    const MessageRow* l = rowByTag(*selection);
    if (!l)
        return;
    m_itemCourant = *l;
    if (l->tag < 1 || l->tag > m_s.tables.NbMessages())
        return;
    const QString numero = m_s.tables.message(l->tag).NumeroAppelant;
    if (numero.isEmpty())
        return;
    if (m_s.commandes.linked()) {
        m_s.commandes.endStudio();
        platform::pumpEvents(0);
    }
    m_s.session.closeWindow();
    m_s.dialler.ComposerNumero(numero);
}

} // namespace dalvora::voicemail
