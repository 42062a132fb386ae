#include "mailboxmessages.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "voicemailpeers.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "session/agentprofile.h"
#include "platform/numbers.h"

#include <limits>

namespace dalvora::voicemail {

namespace op = common::opcode::voicemail;

namespace {

const QString kTel = QStringLiteral("Tel");

// A count of the server's lists, read as a 16-bit number; 0 when it is no number.
qsizetype compte(const QString& field)
{
    const qint64 n = platform::valInteger(field);
    return n < 0 || n > std::numeric_limits<qint16>::max() ? 0 : qsizetype(n);
}

} // namespace

void MailboxMessages::reception(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case common::opcode::OPWS_ConfigBV: configuration(StrData); break;
    case op::kSettingsWindow: m_s.fenetres.showSettings(true); break;
    case op::kSubscribers: abonnes(StrData); break;
    case op::kHiddenSubscribers: abonnesMasques(StrData); break;
    case op::kSecretary: secretaire(StrData); break;
    case op::kSubscriberNumbers: numerosAbonnes(StrData); break;
    default: break;
    }
}

void MailboxMessages::agentTrouve(const Services& s, const QString& nom)
{
    s.profile.NomAgent = nom;
    s.profile.Tel = s.settings.LireParam(foundation::sections::kTelephone, kTel);
    s.evenements.EnvoyerEvtLogonAgent(nom, s.identity.nameBv(), s.profile.Tel);
}

// Entries of a two-digit field number, a two-digit length and the value; the value is
// never traced, since field 5 is the mailbox code.
void MailboxMessages::configuration(const QString& data)
{
    m_s.motifs.viderNbMotifsPause();
    qsizetype pos = 0;
    while (pos < data.size()) {
        const qint64 champ = platform::valInteger(QStringView(data).mid(pos, 2));
        const qint64 longueur = std::max<qint64>(platform::valInteger(QStringView(data).mid(pos + 2, 2)), 0);
        const QString valeur = data.mid(pos + 4, qsizetype(longueur));
        if (!m_s.tables.setConfigBV(int(champ), valeur))
            m_s.logs.TraceInfo(QStringLiteral(" Messagerie : paramètre %1 ignoré").arg(champ));
        pos += 4 + valeur.size();
    }
}

void MailboxMessages::abonnes(const QString& data)
{
    const QString nombre = data.left(4);
    const QString largeur = data.mid(4, 1);
    if (!MajBoite::digitsOnly(nombre) || !MajBoite::digitsOnly(largeur)) {
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : liste des abonnés illisible (nombre ") + nombre
                           + QStringLiteral(", largeur ") + largeur + QLatin1Char(')'));
        return;
    }
    const qsizetype n = nombre.toInt();
    const qsizetype w = largeur.toInt();
    QVector<AbonneRecord> liste(n);
    qsizetype pos = 5;
    qsizetype absents = 0;
    for (AbonneRecord& a : liste) {
        if (pos >= data.size()) {
            ++absents;
            continue;
        }
        a.NumeroBV = data.mid(pos, w);
        a.PosteAbo = a.NumeroBV;
        const QString lg = data.mid(pos + w, 2);
        if (!MajBoite::digitsOnly(lg)) {
            m_s.logs.TraceInfo(QStringLiteral(" Messagerie : longueur de nom illisible dans la liste des abonnés : ") + lg);
            return;
        }
        const qsizetype l = lg.toInt();
        if (l <= 0) {
            pos += w + 2;
        } else {
            a.NomAbo = data.mid(pos + w + 2, l);
            pos += w + 2 + a.NomAbo.size();
        }
        if (pos < data.size() && data.at(pos) == QLatin1Char('|')) {
            ++pos;
            const qsizetype q = data.indexOf(QLatin1Char('|'), pos);
            if (q >= 0) {
                a.MailAbo = data.mid(pos, q - pos);
                pos = q + 1;
            }
        }
    }
    if (absents > 0)
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : %1 abonnés annoncés, %2 reçus").arg(n).arg(n - absents));
    m_s.tables.replaceSubscribers(liste);
    const QString& nameBv = m_s.identity.nameBv();
    for (qsizetype i = 1; i <= m_s.tables.NbAbonnes(); ++i) {
        const AbonneRecord& a = m_s.tables.abonne(i);
        if (!a.NumeroBV.isEmpty() && a.NumeroBV == nameBv)
            agentTrouve(m_s, a.NomAbo);
    }
    if (!m_s.tables.Flag_MasquageAbonnes())
        m_s.tables.setDateListeACD(true);
}

void MailboxMessages::abonnesMasques(QString data)
{
    m_s.tables.setFlag_MasquageAbonnes();
    const qsizetype k = compte(common::ExtraireChamp(data));
    for (qsizetype i = 0; i < k && data.contains(QLatin1Char('|')); ++i) {
        const QString boite = common::ExtraireChamp(data);
        for (qsizetype j = 1; j <= m_s.tables.NbAbonnes(); ++j)
            if (m_s.tables.abonne(j).NumeroBV == boite)
                m_s.tables.abonne(j).MasqueAbo = true;
    }
    Q_EMIT m_s.tables.subscribersChanged();
    m_s.tables.setDateListeACD(true);
}

void MailboxMessages::secretaire(const QString& data)
{
    m_s.profile.Flag_Secretaire = !data.isEmpty();
    m_s.profile.Poste_Secretaire = data;
    m_s.commandes.requestConfiguration();
}

void MailboxMessages::numerosAbonnes(QString data)
{
    const qsizetype k = compte(common::ExtraireChamp(data));
    for (qsizetype i = 0; i < k && data.contains(QLatin1Char('|')); ++i) {
        const QString boite = common::ExtraireChamp(data);
        const QString numero = common::ExtraireChamp(data);
        for (qsizetype j = 1; j <= m_s.tables.NbAbonnes(); ++j) {
            if (m_s.tables.abonne(j).NumeroBV == boite) {
                m_s.tables.abonne(j).PosteAbo = numero;
                break;
            }
        }
    }
    Q_EMIT m_s.tables.subscribersChanged();
}

} // namespace dalvora::voicemail
