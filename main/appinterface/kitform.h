#pragma once
// The kit window's own logic: its load, the PBX-model option, the switch of the trace half
// and the layout level, and the emulation buttons of the dialler's cards.
#include <QObject>
#include <QString>

namespace dalvora::cti { class Pabx; }
namespace dalvora::foundation { class Settings; class Texts; }
namespace dalvora::session { struct AgentProfile; }

namespace dalvora::appinterface {

class AutomateCrmEvents;
class KitBubbles;
class KitData;
class KitInputs;

class KitForm : public QObject {
    Q_OBJECT
public:
    // Window sizes, in twips.
    static constexpr int kWidthWithoutTraces = 7875;
    static constexpr int kWidthWithTraces = 14595;
    static constexpr int kHeightLevel0 = 7800;
    static constexpr int kHeightLevel1 = 9000;
    static constexpr int kDesignHeight = 9600;

    // profile and events may be null: the kit then leaves the profile's switches alone and
    // its CRM buttons send nothing.
    KitForm(KitData& data, KitInputs& inputs, KitBubbles& bubbles, const foundation::Settings& settings,
            const foundation::Texts& texts, cti::Pabx& pabx, session::AgentProfile* profile,
            AutomateCrmEvents* events, QObject* parent = nullptr);

    // The window's load; runs once, on the first use of the kit.
    void load();
    // KitOuvert: the kit has been loaded; stays true for the life of the program.
    bool KitOuvert() const { return m_open; }

    bool PabxNortel() const { return m_pabxNortel; }
    void PabxNortel_Click(bool ticked);

    // The trace half: shown while the tag of CdeTraceVYL is "1".
    void CdeTraceVYL_Click();
    bool tracesShown() const { return m_tracesShown; }
    const QString& tracesToolTip() const { return m_tracesToolTip; }
    int widthTwips() const { return m_tracesShown ? kWidthWithTraces : kWidthWithoutTraces; }
    // The height set by LayoutLevel at load, and whether the ACD-emulation frame shows.
    int heightTwips() const { return m_height; }
    bool frameAcdVisible() const { return m_frameAcd; }

    void Cde_Ficheautomate_Click();
    void Cde_fichePreview_Click();
    void Cde_ResultPreview_Click();

Q_SIGNALS:
    void changed();
    // The Nortel option was ticked: the identification window shows its line name, the dial
    // pad becomes the phone window, the call windows hide redirect and filtering.
    void nortelChosen();

private:
    void applyNortel();

    KitData& m_data;
    KitInputs& m_inputs;
    KitBubbles& m_bubbles;
    const foundation::Settings& m_settings;
    const foundation::Texts& m_texts;
    cti::Pabx& m_pabx;
    session::AgentProfile* m_profile;
    AutomateCrmEvents* m_events;
    bool m_open = false;
    bool m_pabxNortel = false;
    bool m_tracesShown = false;
    QString m_tracesToolTip;
    int m_height = kDesignHeight;
    bool m_frameAcd = false;
};

} // namespace dalvora::appinterface
