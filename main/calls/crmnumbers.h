#pragma once
// The dial pad's CRM number menu: the name of the record open in the CRM and its numbers, as
// the CRM's integration reads them.
#include <QString>
#include <QStringList>
#include <optional>

namespace dalvora::calls {

struct CrmNumberMenu {
    static constexpr int kNumberCount = 4; // MnuDial(1..4)
    QString nameText;       // MnuName
    QStringList labels;     // MnuDial(k).Caption, in menu order
    QStringList numberList; // the number behind each caption
};

class CrmNumbers {
public:
    virtual ~CrmNumbers() = default;
    // The menu of the record open in GoldMine; none: no menu is shown.
    virtual std::optional<CrmNumberMenu> MenuGoldmine() = 0;
};

} // namespace dalvora::calls
