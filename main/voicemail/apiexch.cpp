#include "apiexch.h"

#include "forwardingwarning.h"
#include "voicemailcommands.h"
#include "messageplayback.h"
#include "majboite.h"
#include "voicemailkeys.h"
#include "sessionbv.h"
#include "voicemailpeers.h"
#include "calls/clearcall.h"
#include "common/agentstates.h"
#include "common/opcodes.h"
#include "common/phonenumbers.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace dalvora::voicemail {

namespace {
// The client is told a call set up as 0; the other states pass as the studio reports them.
constexpr qint32 kCallState = 0;
// The result of a call given up before dialling.
constexpr qint32 kAbandonResult = 4;
} // namespace

ApiExch::ApiExch(VoiceMail m, Calls a, Foundation f, QObject* parent)
    : QObject(parent), m_m(m), m_a(a), m_f(f)
{
}

ApiExch::~ApiExch() = default;

bool ApiExch::Connexion(std::unique_ptr<ClientExch> client)
{
    m_client = std::move(client);
    return true;
}

void ApiExch::PlayMessageExch(const QString& IdMsgExch)
{
    const qsizetype position = m_m.tables.ChercherMessageRef(IdMsgExch);
    if (position != 0 && m_m.commandes.transmit(binary::playMessage(m_m.tables.message(position).IdMessage)))
        return;
    // The client is never left waiting for a message that will not play.
    if (m_client)
        m_client->EvtFinPlay();
}

void ApiExch::RecordMessage(const QString& AddrExchDestinataire, std::function<void(bool)> fin)
{
    if (AddrExchDestinataire.isEmpty()) {
        fin(m_m.commandes.transmit(binary::reenregistrer()));
        return;
    }
    const auto startRecording = [this, adresse = AddrExchDestinataire] {
        const QString boite = m_m.tables.NomAbonne(adresse);
        return !boite.isEmpty() && m_m.commandes.transmit(binary::recordFor(boite));
    };
    if (!m_m.tables.NomAbonne(AddrExchDestinataire).isEmpty()) {
        fin(startRecording());
        return;
    }
    m_m.tables.setDateListeACD(false);
    m_m.commandes.requestSubscriberList();
    attendre([this] { return m_m.tables.DateListeACD(); }, m_f.durations.subscriberListWait,
             [startRecording, fin = std::move(fin)](bool recue) { fin(recue && startRecording()); });
}

bool ApiExch::StopRecordMessage() { return m_m.commandes.transmit(binary::stopRecording()); }

bool ApiExch::ReplayRecord() { return m_m.commandes.transmit(binary::replayRecording()); }

bool ApiExch::ValiderRecordMessage() { return m_m.commandes.transmit(binary::sendRecording()); }

bool ApiExch::AbortRecordMessage() { return m_m.commandes.transmit(binary::abandonRecording()); }

void ApiExch::ConnexionStudio(std::function<void()> fin)
{
    linkEstablished([this, fin = std::move(fin)](bool etabli) {
        if (etabli && m_a.connexion.connectionWindow() && m_m.commandes.linked())
            m_m.commandes.callStudio();
        else
            reportState(studiostate::kEnd);
        fin();
    });
}

void ApiExch::Quit()
{
    m_client.reset();
    if (m_a.connexion.connectionWindow())
        m_m.commandes.endStudio();
}

void ApiExch::StopPlay() { m_m.commandes.transmit(binary::stopPlaying()); }

void ApiExch::AppelTelephonique(const QString& NumBerTel, std::function<void(const QString&)> fin)
{
    const auto abandon = [this, NumBerTel, fin] {
        m_a.evenements.EnvoyerResultatAppel(NumBerTel, kAbandonResult);
        fin(NumBerTel);
    };
    const auto dial = [this, NumBerTel, fin] {
        const QString numero = common::NumeroInternational(NumBerTel, m_a.PrefixeCountry);
        m_a.dialler.ComposerNumero(numero);
        fin(numero);
    };
    linkEstablished([this, abandon, dial](bool etabli) {
        if (!etabli) {
            abandon();
            return;
        }
        if (m_a.connexion.AgentACD() != common::agentstate::kIndisponible) {
            dial();
            return;
        }
        m_m.commandes.transmit(Frame{common::opcode::OPWS_VYL_CSTA_ASK_LIBRE, {}});
        attendre([this] { return m_a.connexion.AgentACD() == common::agentstate::kLibre; },
                 m_f.durations.mailClientWait, [abandon, dial](bool libre) { libre ? dial() : abandon(); });
    });
}

void ApiExch::FinAppelTelephonique()
{
    const qint32 i = m_a.calls.ChercherComParEtat(cti::etat::kAppelEnCours);
    if (i == 0)
        return;
    calls::LibererAppel(m_a.softphone, m_a.sender, m_a.calls[i]);
}

void ApiExch::EndConnexionStudio()
{
    m_m.commandes.endStudio();
    reportState(studiostate::kEnd);
}

QString ApiExch::NumeroPoste(const QString& NamePoste) const
{
    QStringView nom(NamePoste);
    while (nom.startsWith(u' '))
        nom = nom.mid(1);
    while (nom.endsWith(u' '))
        nom.chop(1);
    for (qsizetype i = 1; i <= m_m.tables.NbAbonnes(); ++i)
        if (m_m.tables.abonne(i).NomAbo == nom)
            return m_m.tables.abonne(i).NumeroBV;
    return {};
}

void ApiExch::ListenMessage(const QString& NumMessage)
{
    SessionBV& session = m_m.session;
    if (session.isOpen()) {
        session.IdMessageSmtp = NumMessage;
        if (!NumMessage.isEmpty())
            m_m.lecture.JouerMessage(NumMessage, {}, {}, 1);
        return;
    }
    if (AvertirRenvoi(m_m.renvois, m_f.questions, m_f.texts)) {
        Q_EMIT keypadRequested();
        return;
    }
    session.ModeSessionBV = kModeSmtp;
    m_m.commandes.callStudio();
    m_m.watchdog.startAttenteConnexion();
    session.IdMessageSmtp = NumMessage;
}

void ApiExch::forgetClient() { m_client.reset(); }

bool ApiExch::NotifierEtatStudio(int etatStudio)
{
    if (!m_client)
        return false;
    if (etatStudio != studiostate::kCall) {
        m_client->EvtEtatStudio(etatStudio);
        return true;
    }
    const QString poste = m_f.settings.LireParam(foundation::sections::kTelephone, keys::kTel);
    reportState(m_m.commandes.transmit(binary::posteStudio(poste)) ? kCallState : studiostate::kEnd);
    return true;
}

bool ApiExch::NotifierFinPlay()
{
    if (!m_client)
        return false;
    if (const std::optional<QString> erreur = m_client->EvtFinPlay())
        m_f.logs.TraceInfo(QStringLiteral(" Send OCX  EvtFinPlay Err : ") + *erreur);
    else
        m_f.logs.TraceInfo(QStringLiteral(" Send OCX  EvtFinPlay "));
    return true;
}

void ApiExch::EvtAppelTel(qint32 resultat)
{
    if (m_client)
        m_client->EvtAppelTel(resultat);
}

void ApiExch::reportState(qint32 etatStudio)
{
    if (m_client)
        m_client->EvtEtatStudio(etatStudio);
}

void ApiExch::attendre(std::function<bool()> condition, int delaiMs, std::function<void(bool)> suite)
{
    if (condition()) {
        suite(true);
        return;
    }
    // A child of this object: a wait still running when the class goes ends with it.
    auto* regard = new QTimer(this);
    connect(regard, &QTimer::timeout, this,
            [regard, limite = QDeadlineTimer(delaiMs), condition = std::move(condition), suite = std::move(suite)] {
                const bool atteinte = condition();
                if (!atteinte && !limite.hasExpired())
                    return;
                regard->stop();
                regard->deleteLater();
                suite(atteinte);
            });
    regard->start(m_f.durations.mailClientPoll);
}

void ApiExch::linkEstablished(std::function<void(bool)> suite)
{
    if (m_a.connexion.Flag_CnxAcceptee()) {
        suite(true);
        return;
    }
    m_a.connexion.armerTimerConnect();
    attendre([this] { return m_a.connexion.Flag_CnxAcceptee(); }, m_f.durations.mailClientWait, std::move(suite));
}

} // namespace dalvora::voicemail
