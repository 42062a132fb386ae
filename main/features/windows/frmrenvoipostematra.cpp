/*
 * Builds the Matra forwarding dialog from two frames of radio buttons, one for when to forward and
 * one for which calls. optionsFrame() reports a choice as its position in the list, which the
 * constructor's lambdas cast to the logic's enums. Nothing here ties the logic to unloadWindow(),
 * so OK leaves the window open until the second button, labelled with kClose, or the close box
 * unloads it.
 */
#include "features/windows/frmrenvoipostematra.h"

#include "features/renvoipostematra.h"
#include "features/windows/forwardingwidgets.h"
#include "foundation/texts.h"

#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

namespace dalvora::features {

namespace {

// One frame of options; each option, when chosen, calls choose with its index.
QGroupBox* optionsFrame(QWidget* parent, const foundation::Texts& texts, const char* name, int titleText,
                        std::initializer_list<std::pair<const char*, int>> options, int chosen,
                        const std::function<void(int)>& choose)
{
    auto* frameWidget = new QGroupBox(texts.ReadString(titleText), parent);
    frameWidget->setObjectName(QString::fromLatin1(name));
    QVBoxLayout* layout = frameLayout(frameWidget);
    int i = 0;
    for (const auto& [optionName, content] : options) {
        auto* option = new QRadioButton(texts.ReadString(content), frameWidget);
        option->setObjectName(QString::fromLatin1(optionName));
        // Checked before connecting, so building the frame calls nothing; a chosen index outside
        // the list leaves every option off.
        option->setChecked(i == chosen);
        layout->addWidget(option);
        // Both captures are copies: choose refers to the caller's temporary, and i goes on
        // counting.
        QObject::connect(option, &QRadioButton::toggled, frameWidget, [choose, i](bool on) {
            if (on)
                choose(i);
        });
        ++i;
    }
    return frameWidget;
}

} // namespace

FrmRenvoiPosteMatra::FrmRenvoiPosteMatra(RenvoiPosteMatra& logic, const foundation::Texts& texts,
                                         const ForwardingGeometry& geometry, QWidget* parent)
    : ForwardingWindow(geometry, texts.ReadString(textids::kForwardingOK), texts.ReadString(textids::kClose), parent), m_logic(logic)
{
    setObjectName(QStringLiteral("FrmRenvoiPosteMatra"));
    setWindowTitle(texts.ReadString(textids::kExtensionForwarding));
    restore();
    // The list order must match the values of When: picking OptionRenvoiBusy, the second entry,
    // calls setWhen(When(1)).
    QGroupBox* time = optionsFrame(
        this, texts, "FrameRenvoiMatraType", textids::kForwarding,
        {{"OptionRenvoiImmediat", textids::kImmediate}, {"OptionRenvoiBusy", textids::kOnBusy}, {"OptionRenvoiNoAnswer", textids::kOnNoAnswer}},
        int(m_logic.time()), [this](int i) { m_logic.setWhen(RenvoiPosteMatra::When(i)); });
    // The same rule ties this order to CallType: all 0, external 1, internal 2.
    QGroupBox* type = optionsFrame(
        this, texts, "FrameRenvoiMatraTypeAppel", textids::kForwardingCallKind,
        {{"OptionRenvoiAll", textids::kAllCalls}, {"OptionRenvoiExt", textids::kExternalCalls}, {"OptionRenvoiInt", textids::kInternalCalls}}, int(m_logic.callType()),
        [this](int i) { m_logic.setCallType(RenvoiPosteMatra::CallType(i)); });
    // A frame hidden explicitly stays hidden when the window is shown, and the layout gives it no
    // room.
    type->setVisible(m_logic.callTypeVisible());

    placeForm(m_logic.form(), texts, {time, type}, RenvoiPosteMatra::kWidth, RenvoiPosteMatra::kMinHeight);
}

void FrmRenvoiPosteMatra::ok() { m_logic.CdeOk_Click(); }

} // namespace dalvora::features
