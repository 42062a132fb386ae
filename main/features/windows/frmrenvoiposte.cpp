/*
 * Builds the extension forwarding dialog: a frame of radio buttons that depends on the PBX kind,
 * then the shared frames from placeForm(). A chosen option goes straight to RenvoiPoste, so OK has
 * only to call the logic's handler. The window unloads when the logic emits closeRequested.
 */
#include "features/windows/frmrenvoiposte.h"

#include "features/renvoiposte.h"
#include "features/windows/forwardingwidgets.h"
#include "foundation/texts.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace dalvora::features {

namespace {

// One radio button: the choice it sets, its object name and the id of its text.
struct Option {
    RenvoiPoste::Choice choice;
    const char* name;
    int content;
};

} // namespace

FrmRenvoiPoste::FrmRenvoiPoste(RenvoiPoste& logic, const foundation::Texts& texts,
                               const ForwardingGeometry& geometry, QWidget* parent)
    : ForwardingWindow(geometry, texts.ReadString(textids::kForwardingOK), texts.ReadString(textids::kForwardingCancel), parent), m_logic(logic)
{
    using C = RenvoiPoste::Choice;
    setObjectName(QStringLiteral("FrmRenvoiPoste"));
    setWindowTitle(texts.ReadString(textids::kExtensionForwarding));
    // placeForm() restores once more after setting the size limits, and that result is the final
    // one.
    restore();

    auto* kinds = new QGroupBox(texts.ReadString(textids::kForwarding), this);
    QVBoxLayout* kindsLayout = frameLayout(kinds);
    std::vector<Option> options;
    if (m_logic.siemens()) {
        kinds->setObjectName(QStringLiteral("FrameTypeRenvoiSiemens"));
        options = {{C::All, "OptionRenvoiAll", textids::kAllCalls}, {C::External, "OptionRenvoiExt", textids::kExternalCalls},
                   {C::Internal, "OptionRenvoiInt", textids::kInternalCalls}};
    } else {
        kinds->setObjectName(QStringLiteral("FrameRenvoiAlcatel"));
        options = {{C::Immediate, "OptionRenvoiImmediat", textids::kImmediate}};
        // Outside Siemens the frame has one option, or four when more than immediate forwarding is
        // offered.
        if (!m_logic.immediateOnly())
            options.insert(options.end(), {{C::Busy, "OptionRenvoiBusy", textids::kOnBusy},
                                           {C::InternalClient, "OptionRenvoiVYLInterne", textids::kInternalCalls},
                                           {C::ExternalClient, "OptionRenvoiVYLExterne", textids::kExternalCalls}});
    }
    for (const Option& o : options) {
        auto* option = new QRadioButton(texts.ReadString(o.content), kinds);
        option->setObjectName(QString::fromLatin1(o.name));
        // Set before the connection, so the initial state does not call setChoice(). If the
        // logic's choice is not among the options, none is checked.
        option->setChecked(o.choice == m_logic.choice());
        kindsLayout->addWidget(option);
        // Copied for the lambda, since o refers into a vector that ends with the constructor.
        const C choice = o.choice;
        connect(option, &QRadioButton::toggled, this, [this, choice](bool on) {
            // A change toggles two buttons, the old one off and the new one on; only the latter is
            // passed on.
            if (on)
                m_logic.setChoice(choice);
        });
    }

    placeForm(m_logic.form(), texts, {kinds}, RenvoiPoste::kWidth, RenvoiPoste::kMinHeight);
    // unloadWindow is protected in the base, so its address must be taken through this class.
    connect(&m_logic, &RenvoiPoste::closeRequested, this, &FrmRenvoiPoste::unloadWindow);
}

void FrmRenvoiPoste::ok() { m_logic.CdeOk_Click(); }

} // namespace dalvora::features
