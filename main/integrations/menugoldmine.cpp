/*
 * Builds the list of callable numbers for the record open in GoldMine, over one DDE label that
 * serves all reads. The entry point takes the source from a client setting, opens the link and
 * hands over to one of two builders. One fills the menu from DDE items alone; the other asks DDE
 * for the account number and takes names and phones from the database. Both append a label and its
 * number together, so one index serves both lists.
 */
#include "integrations/menugoldmine.h"
#include "foundation/waits.h"

#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "integrations/odbccontacts.h"
#include "platform/dde.h"

#include <algorithm>

namespace dalvora::integrations {

QString GoldmineDdeMenu::request(const QString& item)
{
    m_lab.setLinkItem(item);
    m_lab.LinkRequest(waits::kCrmMenuRequest);
    return m_lab.Caption();
}

std::optional<calls::CrmNumberMenu> GoldmineDdeMenu::MenuGoldmine()
{
    const bool odbc = m_settings.LireClientIni(odbckeys::kSection, odbckeys::kOdbc) == crmkeys::kOui;
    m_lab.setLinkTopic(crmkeys::kTopicGoldmine);
    // Opened before either builder runs: the ODBC path reads its account number over DDE too.
    if (!m_lab.setLinkMode(waits::kCrmMenuLinkOpen, platform::DdeLink::kManual))
        return std::nullopt;
    return odbc ? menuOdbc() : menuDde();
}

calls::CrmNumberMenu GoldmineDdeMenu::menuDde()
{
    calls::CrmNumberMenu menu;
    const auto addEntry = [&menu](const QString& prefix, const QString& numberValue) {
        if (numberValue.isEmpty())
            return;
        menu.labels << prefix + numberValue;
        menu.numberList << numberValue;
    };
    // The additional contact shown in GoldMine, else the record's main contact.
    menu.nameText = request(QStringLiteral("PERPHONE->contact"));
    if (!menu.nameText.isEmpty()) {
        addEntry(QStringLiteral("Tél : "), request(QStringLiteral("PERPHONE->phone1")));
        return menu;
    }
    menu.nameText = request(QStringLiteral("&Contact"));
    // An empty field adds no entry, but the label keeps the field's number: with phone1 empty and
    // phone2 filled, the single entry reads "Tél.2: ".
    for (int i = 1; i <= 3; ++i)
        addEntry(QStringLiteral("Tél.%1: ").arg(i), request(QStringLiteral("Contact1->phone%1").arg(i)));
    return menu;
}

std::optional<calls::CrmNumberMenu> GoldmineDdeMenu::menuOdbc()
{
    const QString accountId = request(QStringLiteral("Contact1->ACCOUNTNO"));
    if (accountId.isEmpty())
        return std::nullopt;
    calls::CrmNumberMenu menu;
    QList<OdbcContacts::Contact> contacts;
    if (m_odbc.RechercheCompteODBC(accountId, menu.nameText, contacts) <= 0)
        return std::nullopt;
    // The lookup may give more contacts than the menu has places; the minimum also keeps first()
    // within the list, as it requires.
    for (const OdbcContacts::Contact& c :
         contacts.first(std::min<qsizetype>(contacts.size(), calls::CrmNumberMenu::kNumberCount))) {
        menu.labels << c.contact + QStringLiteral(" Tel : ") + c.phone;
        menu.numberList << c.phone;
    }
    return menu;
}

} // namespace dalvora::integrations
