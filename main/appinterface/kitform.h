#pragma once
// The kit window's own logic: its load, the PBX-model option, the switch of the trace half
// and the layout level, and the emulation buttons of the dialler's cards.
#include <QObject>
#include <QString>

namespace dalvora::cti { class Pabx; }
namespace dalvora::foundation { class Settings; class Texts; }
namespace dalvora::link { struct AgentProfile; }

namespace dalvora::appinterface {

class AutomateCrmEvents;
class KitBulles;
class KitData;
class KitSaisie;

class KitForm : public QObject {
    Q_OBJECT
public:
    // Window sizes, in twips.
    static constexpr int kLargeurSansTraces = 7875;
    static constexpr int kLargeurAvecTraces = 14595;
    static constexpr int kHauteurNiveau0 = 7800;
    static constexpr int kHauteurNiveau1 = 9000;
    static constexpr int kHauteurConception = 9600;

    // profil and evenements may be null while their owners are not built.
    KitForm(KitData& data, KitSaisie& saisie, KitBulles& bulles, const foundation::Settings& settings,
            const foundation::Texts& texts, cti::Pabx& pabx, link::AgentProfile* profil,
            AutomateCrmEvents* evenements, QObject* parent = nullptr);

    // The window's load; runs once, on the first use of the kit.
    void Charger();
    // KitOuvert: the kit has been loaded; stays true for the life of the program.
    bool KitOuvert() const { return m_ouvert; }

    bool PabxNortel() const { return m_pabxNortel; }
    void PabxNortel_Click(bool coche);

    // The trace half: shown while the tag of CdeTraceVYL is "1".
    void CdeTraceVYL_Click();
    bool tracesAffichees() const { return m_tracesAffichees; }
    const QString& infoBulleTraces() const { return m_infoBulleTraces; }
    int largeurTwips() const { return m_tracesAffichees ? kLargeurAvecTraces : kLargeurSansTraces; }
    // The height set by Niveau at load, and whether the ACD-emulation frame shows.
    int hauteurTwips() const { return m_hauteur; }
    bool frameAcdVisible() const { return m_frameAcd; }

    void Cde_Ficheautomate_Click();
    void Cde_fichePreview_Click();
    void Cde_ResultPreview_Click();

Q_SIGNALS:
    void changed();
    // The Nortel option was ticked: the identification window shows its line name, the dial
    // pad becomes the phone window, the call windows hide redirection and filtering.
    void nortelChoisi();

private:
    void appliquerNortel();

    KitData& m_data;
    KitSaisie& m_saisie;
    KitBulles& m_bulles;
    const foundation::Settings& m_settings;
    const foundation::Texts& m_texts;
    cti::Pabx& m_pabx;
    link::AgentProfile* m_profil;
    AutomateCrmEvents* m_evenements;
    bool m_ouvert = false;
    bool m_pabxNortel = false;
    bool m_tracesAffichees = false;
    QString m_infoBulleTraces;
    int m_hauteur = kHauteurConception;
    bool m_frameAcd = false;
};

} // namespace dalvora::appinterface
