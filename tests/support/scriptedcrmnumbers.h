#pragma once
// The CRM's number menu as the test sets it, counting the times the dial pad asks for it.
#include "calls/crmnumbers.h"

namespace dalvora::test {

class ScriptedCrmNumbers final : public calls::CrmNumbers {
public:
    std::optional<calls::CrmNumberMenu> MenuGoldmine() override
    {
        ++asked;
        return menu;
    }
    std::optional<calls::CrmNumberMenu> menu;
    int asked = 0;
};

} // namespace dalvora::test
