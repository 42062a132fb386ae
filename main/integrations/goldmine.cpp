/*
 * Finds a caller in GoldMine by sending bracketed text commands through one DDE label, whose
 * caption carries the answers. The search tries phone1, phone2 and phone3 of Contact1, then the
 * Contsupp file, and stops at the first record whose number equals the caller's. The account found
 * there then leads to the contact and company. m_table joins search and screen-pop: it holds the
 * name of the file that openCard opens later. Commands act on GoldMine's current object, order and
 * record, so their sequence matters.
 */
#include "integrations/goldmine.h"
#include "foundation/waits.h"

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
const QString kPhoneOrder = QStringLiteral("[RecordObj (SetOrder,CONTPHON )]");
const QString kAccountOrder = QStringLiteral("[RecordObj (SetOrder,CONTACC )]");
const QString kCloseWindow = QStringLiteral("[RecordObj (CloseWindow)]");
const QString kCloseWindow2 = QStringLiteral("[RecordObj (CloseWindow )]");
const QString kAccount = QStringLiteral("Contact1->ACCOUNTNO");
const QString kAccountLabel = QStringLiteral(" GoldMine ACCOUNTNO : ");

// Seek looks its key up in the current order, so SetOrder must run first: CONTPHON for a phone,
// CONTACC for an account.
QString seek(const QString& fieldValue) { return QStringLiteral("[RecordObj (Seek,\"") + fieldValue + QStringLiteral("\")]"); }
QString gotoRecord(const QString& n) { return QStringLiteral("[RecordObj (Goto, ") + n + QStringLiteral(")]"); }
QString openUp(const QString& file) { return QStringLiteral("[Open(") + file + QStringLiteral(")]"); }
QString move(const QString& h) { return QStringLiteral("[Move(") + h + QStringLiteral(",Top)]"); }
QString close(const QString& h) { return QStringLiteral("[Close(") + h + QStringLiteral(")]"); }
// Handle 5, column PHONE2 and phone 0123 give [Search(5,"PHONE2='0123'")]. The phone sits inside
// both kinds of quote, so it must have gone through ddeValue first.
QString search(const QString& h, const QString& column, const QString& phone)
{
    return QStringLiteral("[Search(") + h + QStringLiteral(",\"") + column + QStringLiteral("='") + phone +
           QStringLiteral("'\")]");
}
QString read(const QString& h, const QString& fieldText) { return QStringLiteral("[Read(") + h + QStringLiteral(", ") + fieldText + QStringLiteral(")]"); }

} // namespace

// Callers get only the caption, not whether LinkRequest succeeded; openCard makes its opening
// request by hand because it checks both.
QString ConversationGoldMine::request(const QString& item)
{
    m_s.lab.setLinkItem(item);
    m_s.lab.LinkRequest(waits::kCrmRequest);
    return m_s.lab.Caption();
}

bool ConversationGoldMine::execute(const QString& commandText) { return m_s.lab.LinkExecute(waits::kCrmExecute, commandText); }

void ConversationGoldMine::traceLine(const QString& line)
{
    if (m_s.trace.KitOuvert() || m_s.trace.TraceGoldmine())
        m_s.trace.TraceKitEntree(line);
}

// Object 1 is selected before the file is opened, and Top then puts each search stage back at the
// first record.
QString ConversationGoldMine::openContact1()
{
    execute(kSetObject1);
    const QString h1 = request(openUp(kContact1));
    execute(kTop);
    return h1;
}

void ConversationGoldMine::shutDown(const QString& h1, const QString& h2)
{
    request(close(h1));
    request(close(h2));
}

QString ConversationGoldMine::RechercheGoldmine(const QString& callPhone, QString& company, QString& contact,
                                                const GoldmineCall& callInfo)
{
    // A call already searched in vain or a blank number ends here, before m_table is cleared, so
    // the table of the last search stays in force.
    if (callInfo.CompteGoldmine == QLatin1String("-1") || callPhone.trimmed().isEmpty())
        return {};
    // The comparisons below are exact, so the number must arrive in the form GoldMine stores, such
    // as 01 23 45.
    const QString phone = ddeValue(callPhone);
    traceLine(QStringLiteral(" RechercheGoldmine :") + phone + QStringLiteral("=========================== "));
    m_table.clear();

    QString h1 = openContact1();
    if (h1.isEmpty())
        return {};
    QString h2;
    request(move(h1));
    execute(kPhoneOrder);
    traceLine(QStringLiteral(" GoldMine LinkExecute : ") + kPhoneOrder);
    execute(seek(phone));
    traceLine(QStringLiteral(" GoldMine LinkExecute : ") + seek(phone));
    const QString p1 = request(QStringLiteral("Contact1->phone1"));
    traceLine(QStringLiteral(" GoldMine Contact1->phone1 : ") + p1);

    QString a;
    QString a2;
    QString suffix;
    // The seek's own outcome is not tested: the record is accepted only when its phone reads back
    // equal to the caller's.
    if (p1.trimmed() == phone) {
        a = request(kAccount);
        m_table = kContact1;
    } else {
        // Contact1 is closed and reopened so that the PHONE2 search starts from the top, not from
        // where the phone seek ended.
        request(close(h1));
        execute(kCloseWindow);
        h1 = openContact1();
        if (h1.isEmpty())
            return {};
        QString s = search(h1, QStringLiteral("PHONE2"), phone);
        traceLine(QStringLiteral(" GoldMine LinkRequest : ") + s);
        QString r = request(s);
        traceLine(QStringLiteral(" GoldMine SeakStr$ : ") + r);
        if (!r.trimmed().isEmpty()) {
            traceLine(QStringLiteral(" GoldMine Contact1->ACCOUNTNO : ") + request(kAccount));
            traceLine(QStringLiteral(" GoldMine Contact1->phone2 : ") + request(QStringLiteral("Contact1->phone2")));
        }
        // The search answers with a record, which Goto makes current so that the Contact1-> fields
        // are read from it. The comparison of phone2 then decides whether it is the caller.
        execute(gotoRecord(ddeValue(r)));
        const QString p2 = request(QStringLiteral("Contact1->phone2")).trimmed();
        // The caller's number is the record's phone n: its account, in Contact1.
        const auto found = [&](int n, const QString& telephone) {
            // Shows which secondary number matched: a contact found by phone2 reads "Name (2)",
            // while a phone1 match keeps an empty suffix.
            suffix = QStringLiteral(" (%1)").arg(n);
            traceLine(QStringLiteral(" GoldMine Phone%1 : ").arg(n) + telephone);
            a = request(kAccount);
            traceLine(kAccountLabel + a);
            if (!a.isEmpty())
                m_table = kContact1;
        };
        if (p2 == phone) {
            found(2, p2);
        } else {
            request(close(h1));
            execute(kCloseWindow2);
            h1 = openContact1();
            if (h1.isEmpty())
                return {};
            request(move(h1));
            s = search(h1, QStringLiteral("PHONE3"), phone);
            traceLine(QStringLiteral(" GoldMine LinkRequest : ") + s);
            r = request(s);
            traceLine(QStringLiteral(" GoldMine SeakStr$ : ") + r);
            execute(gotoRecord(ddeValue(r)));
            const QString p3 = request(QStringLiteral("Contact1->phone3")).trimmed();
            if (p3 == phone) {
                found(3, p3);
            } else {
                // The additional contacts come last. On a match h2 stays open, because the
                // Contsupp branch below still reads the contact through it.
                h2 = request(openUp(kContsupp));
                request(move(h2));
                s = search(h2, QStringLiteral("PHONE"), phone);
                traceLine(QStringLiteral(" GoldMine Contact sup LinkRequest : ") + s);
                request(s);
                if (request(read(h2, QStringLiteral("PHONE    "))).trimmed() == phone) {
                    a = request(read(h2, QStringLiteral("ACCOUNTNO    ")));
                    a2 = a;
                    traceLine(kAccountLabel + a);
                    if (!a.isEmpty())
                        m_table = kContsupp;
                }
            }
        }
    }

    QString resultat;
    // An account under three characters, such as "" or "12", counts as not found: the result is
    // empty, and company and contact keep the caller's values.
    if (a.size() < 3) {
        m_table.clear();
    } else if (m_table == kContact1) {
        request(move(h1));
        traceLine(QStringLiteral("Goldmine : ") + move(h1) + u' ');
        // The key is now the account, so the order must change before the seek that makes its
        // record current for the two reads below.
        execute(kAccountOrder);
        execute(seek(ddeValue(a)));
        traceLine(QStringLiteral("Goldmine : ") + seek(ddeValue(a)));
        contact = request(QStringLiteral("Contact1->contact")) + suffix;
        traceLine(QStringLiteral("Goldmine : Contact1->contact ") + contact);
        company = request(QStringLiteral("Contact1->company"));
        traceLine(QStringLiteral("Goldmine : Contact1->company ") + company);
        resultat = a;
        shutDown(h1, h2);
    } else if (m_table == kContsupp) {
        // Account and contact are read through h2 before shutDown closes that handle.
        a2 = request(read(h2, QStringLiteral("ACCOUNTNO    ")));
        a = a2;
        contact = request(read(h2, QStringLiteral("CONTACT     "))).trimmed();
        shutDown(h1, h2);
        execute(kCloseWindow2);
        h1 = openContact1();
        if (h1.isEmpty())
            return {};
        request(move(h1));
        execute(kAccountOrder);
        execute(seek(ddeValue(a)));
        traceLine(QStringLiteral("Goldmine : ") + seek(ddeValue(a)));
        // The main contact and company are added only if the seek reached the same account, giving
        // "Name A - ( Name B)". Otherwise the additional contact stands alone and company is left
        // as it was.
        if (request(QStringLiteral("Contact1->AccountNo")) == a2) {
            contact += QStringLiteral(" - ( ") + request(QStringLiteral("Contact1->contact")) + u')';
            traceLine(QStringLiteral("Goldmine : Contact1->contact ") + contact);
            company = request(QStringLiteral("Contact1->company"));
            traceLine(QStringLiteral("Goldmine : Contact1->company ") + company);
        }
        resultat = a;
        shutDown(h1, h2);
        // The account now leads to a main record, so a later openCard opens Contact1 although the
        // number was found in Contsupp.
        m_table = kContact1;
    }
    // A search that found no account closes its handles here.
    shutDown(h1, h2);
    execute(kCloseWindow2);
    return resultat;
}

void ConversationGoldMine::openCard(const GoldmineCall& callInfo)
{
    const QString& a = callInfo.CompteGoldmine;
    if (a.isEmpty() || a == QLatin1String("-1"))
        return;
    const QString t = m_table;
    // Without a known table no card is opened, but the history entry is still attempted. Once
    // inside this branch, a failed opening returns before the history.
    if (t == kContact1 || t == kContsupp) {
        traceLine(QStringLiteral(" GoldMine Ouverture Fiche sur ") + t);
        m_s.lab.setLinkItem(openUp(t));
        const bool opened = m_s.lab.LinkRequest(waits::kCrmOpenRequest);
        const QString h = m_s.lab.Caption();
        if (h.isEmpty())
            return;
        // SetObject,2 stands first in the test, so it is sent even when the opening request
        // reported failure. The card uses object 2, the searches object 1.
        if (!execute(kSetObject2) || !opened)
            return;
        request(move(h));
        execute(kAccountOrder);
        execute(seek(ddeValue(a)));
    }
    HistoriqueGoldmine(callInfo);
}

void ConversationGoldMine::HistoriqueGoldmine(const GoldmineCall& callInfo)
{
    if (m_s.settings.LireClientIni(crmkeys::kGoldmine, crmkeys::kHisto) != crmkeys::kOui)
        return;
    const QString& accountId = callInfo.CompteGoldmine;
    // The account is tested again because this method is public and can be called without
    // openCard.
    if (accountId == QLatin1String("-1") || m_s.crm.AppliInformatique() != crmkeys::kGoldMine || accountId.isEmpty())
        return;
    // An incoming call on account A12 sends [InsHistory("A12","CI","")].
    const QString side = callInfo.AppelEntrant ? QStringLiteral("CI") : QStringLiteral("CO");
    request(QStringLiteral("[InsHistory(\"") + ddeValue(accountId) + QStringLiteral("\",\"") + side +
            QStringLiteral("\",\"\")]"));
}

} // namespace dalvora::integrations
