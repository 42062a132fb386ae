#include "integrations/goldmine.h"

#include "cti/decoderports.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "integrations/crmtrace.h"
#include "platform/dde.h"

namespace dalvora::integrations {

namespace {

const QString kSetObject1 = QStringLiteral("[RecordObj (SetObject,1 )]");
const QString kSetObject2 = QStringLiteral("[RecordObj (SetObject,2 )]");
const QString kTop = QStringLiteral("[RecordObj (Top)]");
const QString kOrdrePhone = QStringLiteral("[RecordObj (SetOrder,CONTPHON )]");
const QString kOrdreCompte = QStringLiteral("[RecordObj (SetOrder,CONTACC )]");
const QString kFermerFenetre = QStringLiteral("[RecordObj (CloseWindow)]");
const QString kFermerFenetre2 = QStringLiteral("[RecordObj (CloseWindow )]");
const QString kCompte = QStringLiteral("Contact1->ACCOUNTNO");
const QString kLibelleCompte = QStringLiteral(" GoldMine ACCOUNTNO : ");

QString seek(const QString& valeur) { return QStringLiteral("[RecordObj (Seek,\"") + valeur + QStringLiteral("\")]"); }
QString gotoRecord(const QString& n) { return QStringLiteral("[RecordObj (Goto, ") + n + QStringLiteral(")]"); }
QString ouvrir(const QString& fichier) { return QStringLiteral("[Open(") + fichier + QStringLiteral(")]"); }
QString move(const QString& h) { return QStringLiteral("[Move(") + h + QStringLiteral(",Top)]"); }
QString close(const QString& h) { return QStringLiteral("[Close(") + h + QStringLiteral(")]"); }
QString search(const QString& h, const QString& colonne, const QString& phone)
{
    return QStringLiteral("[Search(") + h + QStringLiteral(",\"") + colonne + QStringLiteral("='") + phone +
           QStringLiteral("'\")]");
}
QString read(const QString& h, const QString& champ) { return QStringLiteral("[Read(") + h + QStringLiteral(", ") + champ + QStringLiteral(")]"); }

} // namespace

QString ConversationGoldMine::demande(const QString& item)
{
    m_s.lab.setLinkItem(item);
    m_s.lab.LinkRequest();
    return m_s.lab.Caption();
}

bool ConversationGoldMine::executer(const QString& commande) { return m_s.lab.LinkExecute(commande); }

void ConversationGoldMine::tracer(const QString& ligne)
{
    if (m_s.trace.KitOuvert() || m_s.trace.TraceGoldmine())
        m_s.trace.TraceKitEntree(ligne);
}

QString ConversationGoldMine::ouvrirContact1()
{
    executer(kSetObject1);
    const QString h1 = demande(ouvrir(kContact1));
    executer(kTop);
    return h1;
}

void ConversationGoldMine::fermer(const QString& h1, const QString& h2)
{
    demande(close(h1));
    demande(close(h2));
}

QString ConversationGoldMine::RechercheGoldmine(const QString& phoneAppel, QString& company, QString& contact,
                                                const AppelGoldmine& appel)
{
    if (appel.CompteGoldmine == QLatin1String("-1") || phoneAppel.trimmed().isEmpty())
        return {};
    const QString phone = valeurDde(phoneAppel);
    tracer(QStringLiteral(" RechercheGoldmine :") + phone + QStringLiteral("=========================== "));
    m_table.clear();

    QString h1 = ouvrirContact1();
    if (h1.isEmpty())
        return {};
    QString h2;
    demande(move(h1));
    executer(kOrdrePhone);
    tracer(QStringLiteral(" GoldMine LinkExecute : ") + kOrdrePhone);
    executer(seek(phone));
    tracer(QStringLiteral(" GoldMine LinkExecute : ") + seek(phone));
    const QString p1 = demande(QStringLiteral("Contact1->phone1"));
    tracer(QStringLiteral(" GoldMine Contact1->phone1 : ") + p1);

    QString a;
    QString a2;
    QString suffixe;
    if (p1.trimmed() == phone) {
        a = demande(kCompte);
        m_table = kContact1;
    } else {
        demande(close(h1));
        executer(kFermerFenetre);
        h1 = ouvrirContact1();
        if (h1.isEmpty())
            return {};
        QString s = search(h1, QStringLiteral("PHONE2"), phone);
        tracer(QStringLiteral(" GoldMine LinkRequest : ") + s);
        QString r = demande(s);
        tracer(QStringLiteral(" GoldMine SeakStr$ : ") + r);
        if (!r.trimmed().isEmpty()) {
            tracer(QStringLiteral(" GoldMine Contact1->ACCOUNTNO : ") + demande(kCompte));
            tracer(QStringLiteral(" GoldMine Contact1->phone2 : ") + demande(QStringLiteral("Contact1->phone2")));
        }
        executer(gotoRecord(valeurDde(r)));
        const QString p2 = demande(QStringLiteral("Contact1->phone2")).trimmed();
        // The caller's number is the record's phone n: its account, in Contact1.
        const auto trouve = [&](int n, const QString& telephone) {
            suffixe = QStringLiteral(" (%1)").arg(n);
            tracer(QStringLiteral(" GoldMine Phone%1 : ").arg(n) + telephone);
            a = demande(kCompte);
            tracer(kLibelleCompte + a);
            if (!a.isEmpty())
                m_table = kContact1;
        };
        if (p2 == phone) {
            trouve(2, p2);
        } else {
            demande(close(h1));
            executer(kFermerFenetre2);
            h1 = ouvrirContact1();
            if (h1.isEmpty())
                return {};
            demande(move(h1));
            s = search(h1, QStringLiteral("PHONE3"), phone);
            tracer(QStringLiteral(" GoldMine LinkRequest : ") + s);
            r = demande(s);
            tracer(QStringLiteral(" GoldMine SeakStr$ : ") + r);
            executer(gotoRecord(valeurDde(r)));
            const QString p3 = demande(QStringLiteral("Contact1->phone3")).trimmed();
            if (p3 == phone) {
                trouve(3, p3);
            } else {
                h2 = demande(ouvrir(kContsupp));
                demande(move(h2));
                s = search(h2, QStringLiteral("PHONE"), phone);
                tracer(QStringLiteral(" GoldMine Contact sup LinkRequest : ") + s);
                demande(s);
                if (demande(read(h2, QStringLiteral("PHONE    "))).trimmed() == phone) {
                    a = demande(read(h2, QStringLiteral("ACCOUNTNO    ")));
                    a2 = a;
                    tracer(kLibelleCompte + a);
                    if (!a.isEmpty())
                        m_table = kContsupp;
                }
            }
        }
    }

    QString resultat;
    if (a.size() < 3) {
        m_table.clear();
    } else if (m_table == kContact1) {
        demande(move(h1));
        tracer(QStringLiteral("Goldmine : ") + move(h1) + u' ');
        executer(kOrdreCompte);
        executer(seek(valeurDde(a)));
        tracer(QStringLiteral("Goldmine : ") + seek(valeurDde(a)));
        contact = demande(QStringLiteral("Contact1->contact")) + suffixe;
        tracer(QStringLiteral("Goldmine : Contact1->contact ") + contact);
        company = demande(QStringLiteral("Contact1->company"));
        tracer(QStringLiteral("Goldmine : Contact1->company ") + company);
        resultat = a;
        fermer(h1, h2);
    } else if (m_table == kContsupp) {
        a2 = demande(read(h2, QStringLiteral("ACCOUNTNO    ")));
        a = a2;
        contact = demande(read(h2, QStringLiteral("CONTACT     "))).trimmed();
        fermer(h1, h2);
        executer(kFermerFenetre2);
        h1 = ouvrirContact1();
        if (h1.isEmpty())
            return {};
        demande(move(h1));
        executer(kOrdreCompte);
        executer(seek(valeurDde(a)));
        tracer(QStringLiteral("Goldmine : ") + seek(valeurDde(a)));
        if (demande(QStringLiteral("Contact1->AccountNo")) == a2) {
            contact += QStringLiteral(" - ( ") + demande(QStringLiteral("Contact1->contact")) + u')';
            tracer(QStringLiteral("Goldmine : Contact1->contact ") + contact);
            company = demande(QStringLiteral("Contact1->company"));
            tracer(QStringLiteral("Goldmine : Contact1->company ") + company);
        }
        resultat = a;
        fermer(h1, h2);
        m_table = kContact1;
    }
    fermer(h1, h2);
    executer(kFermerFenetre2);
    return resultat;
}

void ConversationGoldMine::OuvrirFiche(const AppelGoldmine& appel)
{
    const QString& a = appel.CompteGoldmine;
    if (a.isEmpty() || a == QLatin1String("-1"))
        return;
    const QString t = m_table;
    if (t == kContact1 || t == kContsupp) {
        tracer(QStringLiteral(" GoldMine Ouverture Fiche sur ") + t);
        m_s.lab.setLinkItem(ouvrir(t));
        const bool ouvert = m_s.lab.LinkRequest();
        const QString h = m_s.lab.Caption();
        if (h.isEmpty())
            return;
        if (!executer(kSetObject2) || !ouvert)
            return;
        demande(move(h));
        executer(kOrdreCompte);
        executer(seek(valeurDde(a)));
    }
    HistoriqueGoldmine(appel);
}

void ConversationGoldMine::HistoriqueGoldmine(const AppelGoldmine& appel)
{
    if (m_s.settings.LireClientIni(crmkeys::kGoldmine, crmkeys::kHisto) != crmkeys::kOui)
        return;
    const QString& compte = appel.CompteGoldmine;
    if (compte == QLatin1String("-1") || m_s.crm.AppliInformatique() != crmkeys::kGoldMine || compte.isEmpty())
        return;
    const QString sens = appel.AppelEntrant ? QStringLiteral("CI") : QStringLiteral("CO");
    demande(QStringLiteral("[InsHistory(\"") + valeurDde(compte) + QStringLiteral("\",\"") + sens +
            QStringLiteral("\",\"\")]"));
}

} // namespace dalvora::integrations
