#include "features/windows/frmrenvoiposte.h"

#include "features/renvoiposte.h"
#include "features/windows/forwardingwidgets.h"
#include "foundation/texts.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace dalvora::features {

namespace {

struct Option {
    RenvoiPoste::Choix choix;
    const char* name;
    int texte;
};

} // namespace

FrmRenvoiPoste::FrmRenvoiPoste(RenvoiPoste& logic, const foundation::Texts& texts,
                               const ForwardingGeometry& geometry, QWidget* parent)
    : ForwardingWindow(geometry, texts.ReadString(textids::kForwardingOK), texts.ReadString(textids::kForwardingCancel), parent), m_logic(logic)
{
    using C = RenvoiPoste::Choix;
    setObjectName(QStringLiteral("FrmRenvoiPoste"));
    setWindowTitle(texts.ReadString(textids::kExtensionForwarding));
    restaurer();

    auto* kinds = new QGroupBox(texts.ReadString(textids::kForwarding), this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    std::vector<Option> options;
    if (m_logic.siemens()) {
        kinds->setObjectName(QStringLiteral("FrameTypeRenvoiSiemens"));
        options = {{C::Tous, "OptionRenvoiAll", textids::kAllCalls}, {C::Externes, "OptionRenvoiExt", textids::kExternalCalls},
                   {C::Internes, "OptionRenvoiInt", textids::kInternalCalls}};
    } else {
        kinds->setObjectName(QStringLiteral("FrameRenvoiAlcatel"));
        options = {{C::Immediat, "OptionRenvoiImmediat", textids::kImmediate}};
        if (!m_logic.immediatSeul())
            options.insert(options.end(), {{C::Occupation, "OptionRenvoiBusy", textids::kOnBusy},
                                           {C::ClientInterne, "OptionRenvoiVYLInterne", textids::kInternalCalls},
                                           {C::ClientExterne, "OptionRenvoiVYLExterne", textids::kExternalCalls}});
    }
    for (const Option& o : options) {
        auto* option = new QRadioButton(texts.ReadString(o.texte), kinds);
        option->setObjectName(QString::fromLatin1(o.name));
        option->setChecked(o.choix == m_logic.choix());
        kindsLayout->addWidget(option);
        const C choix = o.choix;
        connect(option, &QRadioButton::toggled, this, [this, choix](bool on) {
            if (on)
                m_logic.setChoix(choix);
        });
    }

    poserFormulaire(m_logic.form(), texts, {kinds}, RenvoiPoste::kLargeur, RenvoiPoste::kHauteurMin);
    connect(&m_logic, &RenvoiPoste::closeRequested, this, &FrmRenvoiPoste::decharger);
}

void FrmRenvoiPoste::ok() { m_logic.CdeOk_Click(); }

} // namespace dalvora::features
