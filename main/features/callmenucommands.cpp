#include "features/callmenucommands.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/ctisettings.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::features {

namespace {

using common::CommandePabx;
using foundation::sections::kVyl;


std::vector<cti::MenuEntry> entreesMenuRenvoi()
{
    std::vector<cti::MenuEntry> e{{menu::kMnuActiveRenvoi, {}, false, {}, true, true},
                                  {menu::kMnudesactiveRenvoi, {}, false, {}, true, true}};
    for (int k = 1; k <= cti::TabRenvoi::kNbSlots; ++k)
        e.push_back({cti::TabRenvoi::nomMnuRenvMatra(k), {}, false, QStringLiteral("."), false, true});
    return e;
}

// The k of an entry MnuRenvMatra(k); 0 for any other name.
int slotDeEntree(const QString& name)
{
    for (int k = 1; k <= cti::TabRenvoi::kNbSlots; ++k)
        if (name == cti::TabRenvoi::nomMnuRenvMatra(k))
            return k;
    return 0;
}

} // namespace

DialogueRenvoi dialogueRenvoi(qint16 typePabx, OuvreurRenvoi ouvreur)
{
    if (typePabx == common::pbx::kMatra || (typePabx == common::pbx::kMatraNoCallType && ouvreur == OuvreurRenvoi::Image))
        return DialogueRenvoi::Matra;
    if (typePabx == common::pbx::kWholeSetForwarding)
        return DialogueRenvoi::Pabx4004;
    return DialogueRenvoi::Poste;
}

CallMenuCommands::CallMenuCommands(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_menuRenvoi(entreesMenuRenvoi())
{
}

void CallMenuCommands::MenuClick(const QString& name)
{
    if (name == menu::kMnuRenvoi || name == menu::kMnuActiveRenvoi)
        Q_EMIT forwardingDialogRequested(dialogueRenvoi(m_s.pabx.TypePABX(), OuvreurRenvoi::Menu));
    else if (name == menu::kMnuAnnulerRenvoi)
        ImgCancelRenvoi_Click();
    else if (name == menu::kMnuRedirection)
        Q_EMIT presetsRequested();
    else if (name == menu::kMnuDndOn || name == menu::kMnuDndOff)
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, CommandePabx::nePasDeranger(name == menu::kMnuDndOn));
    else if (const int k = slotDeEntree(name); k != 0)
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX,
                                  CommandePabx::annulation(k, m_s.renvois.slot(k).Valeur));
}

void CallMenuCommands::ImgRenvoi2_Click()
{
    Q_EMIT forwardingDialogRequested(dialogueRenvoi(m_s.pabx.TypePABX(), OuvreurRenvoi::Image));
}

void CallMenuCommands::ImgCancelRenvoi_Click()
{
    if (m_s.pabx.TypePABX() == common::pbx::kMatra) {
        m_menuRenvoi.setCaption(menu::kMnuActiveRenvoi, m_s.texts.ReadString(textids::kCallForwarding));
        m_menuRenvoi.setCaption(menu::kMnudesactiveRenvoi, m_s.texts.ReadString(textids::kCancelForwarding));
        for (int k = 1; k <= cti::TabRenvoi::kNbSlots; ++k) {
            const QString name = cti::TabRenvoi::nomMnuRenvMatra(k);
            const cti::RenvoiSlot& slot = m_s.renvois.slot(k);
            m_menuRenvoi.setCaption(name, slot.Actif ? m_s.renvois.LibelleRenvoi(k) + u' ' + slot.Valeur
                                                     : QStringLiteral("."));
            m_menuRenvoi.setVisible(name, slot.Actif);
        }
        Q_EMIT forwardingMenuRequested();
        return;
    }
    annulerRenvoiClient();
    m_s.renvois.AnnulerTousRenvois();
}

void CallMenuCommands::annulerRenvoiClient()
{
    const QString ext = m_s.settings.LireParam(kVyl, cti::keys::kRenvoiVYLExt).trimmed();
    const QString interne = m_s.settings.LireParam(kVyl, cti::keys::kRenvoiVYLInt).trimmed();
    if (ext.isEmpty() && interne.isEmpty())
        return;
    m_s.settings.EcrireParam(kVyl, cti::keys::kRenvoiVYLInt, QString());
    m_s.settings.EcrireParam(kVyl, cti::keys::kRenvoiVYLExt, QString());
    if (!m_s.renvois.PremierRenvoi().isEmpty())
        return;
    setAnnulation(false, m_annulationTexte);
    m_s.menuAppel.setVisible(menu::kMnuAnnulerRenvoi, false);
    m_s.menuAppel.setVisible(menu::kMnuRenvoi, true);
}

void CallMenuCommands::afficherAnnulationRenvoi(const QString& texte)
{
    m_s.menuAppel.setCaption(menu::kMnuAnnulerRenvoi, texte);
    m_s.menuAppel.setVisible(menu::kMnuAnnulerRenvoi, true);
    m_s.menuAppel.setVisible(menu::kMnuRenvoi, false);
    setAnnulation(true, texte);
}

void CallMenuCommands::setAnnulation(bool visible, const QString& texte)
{
    m_annulationVisible = visible;
    m_annulationTexte = texte;
    Q_EMIT annulationChanged();
}

} // namespace dalvora::features
