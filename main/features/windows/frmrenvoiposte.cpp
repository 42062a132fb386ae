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
    : ForwardingWindow(geometry, texts.ReadString(357), texts.ReadString(358), parent), m_logic(logic)
{
    using C = RenvoiPoste::Choix;
    setObjectName(QStringLiteral("FrmRenvoiPoste"));
    setWindowTitle(texts.ReadString(350));
    restaurer();

    auto* kinds = new QGroupBox(texts.ReadString(351), this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    std::vector<Option> options;
    if (m_logic.siemens()) {
        kinds->setObjectName(QStringLiteral("FrameTypeRenvoiSiemens"));
        options = {{C::Tous, "OptionRenvoiAll", 363}, {C::Externes, "OptionRenvoiExt", 362},
                   {C::Internes, "OptionRenvoiInt", 361}};
    } else {
        kinds->setObjectName(QStringLiteral("FrameRenvoiAlcatel"));
        options = {{C::Immediat, "OptionRenvoiImmediat", 348}};
        if (!m_logic.immediatSeul())
            options.insert(options.end(), {{C::Occupation, "OptionRenvoiBusy", 349},
                                           {C::ClientInterne, "OptionRenvoiVYLInterne", 361},
                                           {C::ClientExterne, "OptionRenvoiVYLExterne", 362}});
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
