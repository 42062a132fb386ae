#pragma once
// The dial pad's number menu from the record open in GoldMine: read over the DDE label, or,
// on a site that reads GoldMine through ODBC, the contacts of the record's account.
#include "calls/crmnumbers.h"

namespace dalvora::platform { class DdeLink; }
namespace dalvora::foundation { class Settings; }

namespace dalvora::integrations {

class OdbcContacts;

class GoldmineDdeMenu final : public calls::CrmNumbers {
public:
    GoldmineDdeMenu(platform::DdeLink& lab, const foundation::Settings& settings, const OdbcContacts& odbc)
        : m_lab(lab), m_settings(settings), m_odbc(odbc)
    {
    }

    // None when GoldMine does not answer, and on an ODBC site when the record has no account
    // or the account no contact.
    std::optional<calls::CrmNumberMenu> MenuGoldmine() override;

private:
    QString request(const QString& item);
    calls::CrmNumberMenu menuDde();
    std::optional<calls::CrmNumberMenu> menuOdbc();

    platform::DdeLink& m_lab;
    const foundation::Settings& m_settings;
    const OdbcContacts& m_odbc;
};

} // namespace dalvora::integrations
