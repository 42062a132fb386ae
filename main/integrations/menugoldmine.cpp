#include "integrations/menugoldmine.h"

#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "integrations/odbccontacts.h"
#include "platform/dde.h"

#include <algorithm>

namespace dalvora::integrations {

QString MenuGoldmineDde::demande(const QString& item)
{
    m_lab.setLinkItem(item);
    m_lab.LinkRequest();
    return m_lab.Caption();
}

std::optional<calls::MenuNumerosCrm> MenuGoldmineDde::MenuGoldmine()
{
    const bool odbc = m_settings.LireClientIni(odbckeys::kSection, odbckeys::kOdbc) == crmkeys::kOui;
    m_lab.setLinkTopic(crmkeys::kTopicGoldmine);
    if (!m_lab.setLinkMode(platform::DdeLink::kManuel))
        return std::nullopt;
    return odbc ? menuOdbc() : menuDde();
}

calls::MenuNumerosCrm MenuGoldmineDde::menuDde()
{
    calls::MenuNumerosCrm menu;
    const auto ajouter = [&menu](const QString& prefixe, const QString& numero) {
        if (numero.isEmpty())
            return;
        menu.libelles << prefixe + numero;
        menu.numeros << numero;
    };
    // The additional contact shown in GoldMine, else the record's main contact.
    menu.nom = demande(QStringLiteral("PERPHONE->contact"));
    if (!menu.nom.isEmpty()) {
        ajouter(QStringLiteral("Tél : "), demande(QStringLiteral("PERPHONE->phone1")));
        return menu;
    }
    menu.nom = demande(QStringLiteral("&Contact"));
    for (int i = 1; i <= 3; ++i)
        ajouter(QStringLiteral("Tél.%1: ").arg(i), demande(QStringLiteral("Contact1->phone%1").arg(i)));
    return menu;
}

std::optional<calls::MenuNumerosCrm> MenuGoldmineDde::menuOdbc()
{
    const QString compte = demande(QStringLiteral("Contact1->ACCOUNTNO"));
    if (compte.isEmpty())
        return std::nullopt;
    calls::MenuNumerosCrm menu;
    QList<OdbcContacts::Contact> contacts;
    if (m_odbc.RechercheCompteODBC(compte, menu.nom, contacts) <= 0)
        return std::nullopt;
    for (const OdbcContacts::Contact& c :
         contacts.first(std::min<qsizetype>(contacts.size(), calls::MenuNumerosCrm::kNbNumeros))) {
        menu.libelles << c.contact + QStringLiteral(" Tel : ") + c.phone;
        menu.numeros << c.phone;
    }
    return menu;
}

} // namespace dalvora::integrations
