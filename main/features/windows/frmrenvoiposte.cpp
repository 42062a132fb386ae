#include "features/windows/frmrenvoiposte.h"

#include "features/renvoiposte.h"
#include "features/windows/forwardingwidgets.h"
#include "foundation/texts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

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

    ForwardingForm& form = m_logic.form();
    auto* destination = new DestinationBox(form.destination(), &form.grille(), texts, this);
    connect(destination, &DestinationBox::subscriberChosen, &form, &ForwardingForm::SpreadBV_DblClick);
    auto* pause = new PauseBox(form.pauseAdministrative(), texts, this);
    connect(pause, &PauseBox::administrativeChanged, &form, &ForwardingForm::setPauseAdministrative);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CdeOk());
    buttons->addWidget(CdeAnnuler());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addWidget(destination, 1);
    layout->addWidget(pause);
    layout->addLayout(buttons);
    imposerTaille(*this, RenvoiPoste::kLargeur, RenvoiPoste::kHauteurMin);
    // Without a stored place the window opens at the height its contents ask for.
    resize(width(), std::max(minimumHeight(), sizeHint().height()));
    restaurer();
    connect(&m_logic, &RenvoiPoste::closeRequested, this, &FrmRenvoiPoste::decharger);
}

void FrmRenvoiPoste::ok() { m_logic.CdeOk_Click(); }

} // namespace dalvora::features
