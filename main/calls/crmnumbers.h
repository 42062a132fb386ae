#pragma once
// The dial pad's CRM number menu: the name of the record open in the CRM and its numbers, as
// the CRM's integration reads them.
#include <QString>
#include <QStringList>
#include <optional>

namespace dalvora::calls {

struct MenuNumerosCrm {
    static constexpr int kNbNumeros = 4; // MnuDial(1..4)
    QString nom;          // MnuName
    QStringList libelles; // MnuDial(k).Caption, in menu order
    QStringList numeros;  // the number behind each caption
};

class NumerosCrm {
public:
    virtual ~NumerosCrm() = default;
    // The menu of the record open in GoldMine; none: no menu is shown.
    virtual std::optional<MenuNumerosCrm> MenuGoldmine() = 0;
};

} // namespace dalvora::calls
