#include "voicemailkeywords.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "voicemailpeers.h"
#include "common/fields.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "session/agentprofile.h"
#include "platform/numbers.h"

#include <QDateTime>
#include <limits>

namespace dalvora::voicemail {

namespace {

const QString kTel = QStringLiteral("Tel");

// The keys of config_vyl that are mailbox settings, with their field numbers.
struct ConfigKey {
    const char* cle;
    int champ;
};
constexpr ConfigKey kConfigKeys[] = {
    {"nom", 2}, {"prenom", 4}, {"pwd", 5}, {"greeting", 7}, {"flg_horodatage", 11},
    {"flg_mode_repondeur", 17}, {"flg_trf_secretaire", 35}, {"poste_secretaire", 36},
};

std::optional<qint16> seize(qint64 v)
{
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(v);
}

} // namespace

QStringList VoiceMailKeywords::keywords() const
{
    return {QStringLiteral("vm_end_playacc"), QStringLiteral("vm_end_recordacc"), QStringLiteral("vm_new"),
            QStringLiteral("vm_nomsg"),       QStringLiteral("vm_nbmsg"),         QStringLiteral("vm_msg_folder"),
            QStringLiteral("vm_end_play"),    QStringLiteral("vm_endrecord"),     QStringLiteral("zor_abonne"),
            QStringLiteral("zor_virtual"),    QStringLiteral("config_vyl")};
}

void VoiceMailKeywords::handle(const QString& motCle, QString& champs)
{
    if (motCle == QLatin1String("vm_end_playacc") || motCle == QLatin1String("vm_end_play")) {
        m_s.boite.fenetres.closePlayback();
    } else if (motCle == QLatin1String("vm_end_recordacc")) {
        m_s.boite.fenetres.closeGreetingRecording();
    } else if (motCle == QLatin1String("vm_new")) {
        m_s.boite.commandes.requestNbMessages(kInbox);
    } else if (motCle == QLatin1String("vm_nomsg")) {
        if (m_s.indicateur.isLoaded()) {
            m_s.indicateur.setScreenActif(false);
            m_s.indicateur.setMessageActif(0);
        }
    } else if (motCle == QLatin1String("vm_nbmsg")) {
        nbMessages(champs);
    } else if (motCle == QLatin1String("vm_msg_folder")) {
        messageDossier(champs);
    } else if (motCle == QLatin1String("vm_endrecord")) {
        // The end of a message's recording needs nothing here.
    } else if (motCle == QLatin1String("zor_abonne")) {
        abonnes(champs);
    } else if (motCle == QLatin1String("zor_virtual")) {
        abonnesVirtuels(champs);
    } else if (motCle == QLatin1String("config_vyl")) {
        configuration(champs);
    }
}

void VoiceMailKeywords::nbMessages(QString& champs)
{
    MajBoite& tables = m_s.boite.tables;
    const QString dossier = common::ExtraireChamp(champs);
    const qint64 nombre = platform::valInteger(common::ExtraireChamp(champs));
    if (dossier == kInbox) {
        if (const auto n = seize(nombre))
            tables.setNbNouveauxMessages(*n);
        else
            m_s.boite.logs.TraceInfo(QStringLiteral(" Messagerie : nombre de messages hors limites : %1").arg(nombre));
        if (tables.NbNouveauxMessages() > 0) {
            if (!m_s.indicateur.isLoaded())
                m_s.indicateur.load();
            m_s.indicateur.setScreenActif(true);
            m_s.indicateur.setMessageActif(tables.NbNouveauxMessages());
        } else if (m_s.indicateur.isLoaded()) {
            m_s.indicateur.setScreenActif(false);
            m_s.indicateur.setMessageActif(0);
        }
        return;
    }
    if (const auto n = seize(tables.NbNouveauxMessages() + nombre))
        tables.setNbNouveauxMessages(*n);
    else
        m_s.boite.logs.TraceInfo(QStringLiteral(" Messagerie : nombre de messages hors limites : %1").arg(nombre));
    tables.clearTabMessages();
    Q_EMIT tables.listsToEmpty();
}

std::pair<QString, QString> VoiceMailKeywords::dateHeure(const QString& champ)
{
    const QString t = champ.trimmed();
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "dd/MM/yyyy HH:mm:ss",
                               "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid())
            return {d.toString(QStringLiteral("yyyy-MM-dd")), d.toString(QStringLiteral("HH:mm:ss"))};
    }
    for (const char* format : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return {d.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("00:00:00")};
    }
    return {champ, champ};
}

void VoiceMailKeywords::messageDossier(QString& champs)
{
    MessageRecord r;
    r.DossierMessage = common::ExtraireChamp(champs);
    r.IdMessage = common::ExtraireChamp(champs);
    const QString quand = common::ExtraireChamp(champs);
    r.NumeroAppelant = common::ExtraireChamp(champs);
    r.InfoMessage = common::ExtraireChamp(champs);
    const QString lu = common::ExtraireChamp(champs);
    if (r.IdMessage.size() > kMaxIdMessage) {
        m_s.boite.logs.TraceInfo(QStringLiteral(" Messagerie : identifiant de message trop long (%1 caractères) ignoré")
                                     .arg(r.IdMessage.size()));
        return;
    }
    std::tie(r.DateMessage, r.HeureMessage) = dateHeure(quand);
    if (lu == QLatin1String("False"))
        r.EtatMessage = QStringLiteral("1");
    else if (lu == QLatin1String("True") && r.DossierMessage == kInbox)
        r.EtatMessage = QStringLiteral("2");
    else
        r.EtatMessage = QStringLiteral("3");
    MajBoite& tables = m_s.boite.tables;
    if (!tables.addMessage(r)) {
        m_s.boite.logs.TraceInfo(QStringLiteral(" Messagerie : liste des messages pleine, message ") + r.IdMessage
                                 + QStringLiteral(" ignoré"));
        return;
    }
    Q_EMIT tables.rowToAdd(int(tables.NbMessages()));
}

qsizetype VoiceMailKeywords::compteAnnonce(const QString& champ, const QString& motCle) const
{
    const qint64 n = platform::valInteger(champ);
    if (n < 0 || n > MajBoite::kMaxSubscribers) {
        m_s.boite.logs.TraceInfo(QStringLiteral(" Messagerie : ") + motCle
                                 + QStringLiteral(" annonce %1 abonnés, %2 au plus gardés").arg(n).arg(MajBoite::kMaxSubscribers));
        return n < 0 ? 0 : MajBoite::kMaxSubscribers;
    }
    return qsizetype(n);
}

void VoiceMailKeywords::abonnes(QString& champs)
{
    MailboxMessages::Services& s = m_s.boite;
    s.profile.Tel = s.settings.LireParam(foundation::sections::kTelephone, kTel);
    const qsizetype n = compteAnnonce(common::ExtraireChamp(champs), QStringLiteral("zor_abonne"));
    QVector<AbonneRecord> liste(n);
    qsizetype absents = 0;
    for (AbonneRecord& a : liste) {
        if (!champs.contains(QLatin1Char('|')))
            ++absents;
        a.NumeroBV = common::ExtraireChamp(champs);
        a.NomAbo = common::ExtraireChamp(champs);
        a.PrenomAbo = common::ExtraireChamp(champs);
        a.PosteAbo = common::ExtraireChamp(champs);
        a.MailAbo = common::ExtraireChamp(champs);
        a.NomCompletAbo = a.NomAbo + QLatin1Char(' ') + a.PrenomAbo;
    }
    if (absents > 0)
        s.logs.TraceInfo(QStringLiteral(" Messagerie : %1 abonnés annoncés, %2 reçus").arg(n).arg(n - absents));
    s.tables.replaceSubscribers(liste);
    for (qsizetype i = 1; i <= s.tables.NbAbonnes(); ++i) {
        const AbonneRecord& a = s.tables.abonne(i);
        if (!a.NumeroBV.isEmpty() && a.NumeroBV == s.identity.nameBv())
            MailboxMessages::agentTrouve(s, a.NomCompletAbo);
    }
}

void VoiceMailKeywords::abonnesVirtuels(QString& champs)
{
    MajBoite& tables = m_s.boite.tables;
    const qsizetype n = std::min(compteAnnonce(common::ExtraireChamp(champs), QStringLiteral("zor_virtual")),
                                 MajBoite::kMaxSubscribers - tables.NbAbonnes());
    QVector<AbonneRecord> liste(n);
    for (AbonneRecord& a : liste) {
        a.NumeroBV = common::ExtraireChamp(champs);
        a.NomAbo = common::ExtraireChamp(champs);
        a.MasqueAbo = true;
    }
    tables.addSubscribers(liste);
    tables.setDateListeACD(true);
}

// Other keys of the message are the profile's; the code (pwd) is kept in memory only.
void VoiceMailKeywords::configuration(QString& champs)
{
    for (;;) {
        const QString cle = common::ExtraireChamp(champs).trimmed();
        if (cle.isEmpty())
            break;
        const QString valeur = common::ExtraireChamp(champs).trimmed();
        for (const ConfigKey& c : kConfigKeys)
            if (cle == QLatin1String(c.cle))
                m_s.boite.tables.setConfigBV(c.champ, valeur);
    }
    m_s.boite.fenetres.showSettings(false);
}

} // namespace dalvora::voicemail
