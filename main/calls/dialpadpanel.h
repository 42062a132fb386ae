#pragma once
// The dial pad's panels (FormClavier): its three fold states kept in the settings, the twenty
// speed dials, and the feature buttons of the line.
#include "calls/crmnumbers.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

namespace dalvora::foundation {
class AgentIdentity;
class Settings;
class SocketHolder;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::history { class SpeedDialStore; }

namespace dalvora::calls {

class DialPad;
class Dialler;

class DialPadPanel : public QObject {
    Q_OBJECT
public:
    enum class Pli { Ferme, Semi, Ouvert };
    static constexpr int kNbAbreges = 20;
    static constexpr int kLargeur = 5835; // twips
    static constexpr std::array<int, 3> kHauteurs{1695, 3705, 5460};
    static constexpr int kMargeCoin = 500;

    // The feature buttons that other owners serve.
    enum class Fonction {
        NePasDeranger,        // ImgDnd
        Deranger,             // ImgNotDnd
        AnnulerRenvoi,        // ImgCancelRenvoi
        Renvoi,               // ImgRenvoi2
        Historique,           // Cde_Historique
        Annuaire,             // ImgAnnuaire
        Filtrage,             // ImgRedirection
        Parcage,              // Cde_Unpark
        kNbFonctions
    };

    struct Abrege {
        QString legende; // LabAbrégé(i).Caption: the label's first 20 characters
        QString numero;  // LabAbrégé(i).Tag
        QString bulle;   // the label's tooltip
    };

    struct Peers {
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        history::SpeedDialStore& store;
        DialPad& pad;
        Dialler& dialler;
        const foundation::SocketHolder& socket; // the park request goes straight to the server
        const foundation::AgentIdentity& identity;
        NumerosCrm& crm; // the paste's number menu with GoldMine
    };

    explicit DialPadPanel(Peers peers, QObject* parent = nullptr);

    history::SpeedDialStore& store() { return m_p.store; }

    // The fold state of the settings Clavier and Clavier2 ("ON" only is on).
    void Form_Load();
    Pli pli() const { return m_pli; }
    bool clavier2() const { return m_clavier2; }
    int hauteur() const { return kHauteurs[std::size_t(m_pli)]; }
    // The arrows and the speed dials 11 and 16 of the state.
    bool ImgUp() const { return m_pli != Pli::Ferme; }
    bool ImgDown() const { return m_pli == Pli::Ferme; }
    bool ImgUp2() const { return m_pli == Pli::Ouvert || (m_pli == Pli::Ferme && m_clavier2); }
    bool ImgDown2() const { return !ImgUp2(); }
    bool abregeVisible(int i) const;
    void ImgDown_Click();
    void ImgUp_Click();
    void ImgDown2_Click();
    void ImgUp2_Click();

    // Speed dial i (1..20).
    const Abrege& abrege(int i) const;
    // A press on entry i: the right button opens the editor and stops the click that follows.
    void abregePresse(int i, bool droit);
    void abregeClic(int i);

    // ImgColler: the clipboard's text goes into the number field as it is; with GoldMine, the
    // number menu of the record open there is asked for instead.
    void coller(const QString& texte);
    // The number menu last read from the CRM.
    const MenuNumerosCrm& MnuGoldmine() const { return m_menuGoldmine; }
    // MnuDial(k), k from 1: its number goes into the number field.
    void MnuDial_Click(int k);
    // A feature button: the park request is sent here, the others go to their owners.
    void fonction(Fonction f);
    // Which feature buttons the line's state shows (hidden at first, but the history and the
    // directory).
    bool fonctionVisible(Fonction f) const { return m_visibles[std::size_t(f)]; }
    void setFonctionVisible(Fonction f, bool visible);
    // A tooltip the line's state gives a feature button (the cancel button's names the
    // forwarding); none: the dictionary's.
    const std::optional<QString>& fonctionBulle(Fonction f) const { return m_bulles[std::size_t(f)]; }
    void setFonctionBulle(Fonction f, const QString& bulle);

    // Label3: the web address the pad shows and opens, the setting LienClavier of the
    // per-user file, the program's site when it is blank.
    QUrl lienWeb() const;
    void Label3_Click();

Q_SIGNALS:
    void pliChanged();
    void abregeChanged(int i);
    // The speed-dial editor for entry i, prefilled with its whole stored label and its number.
    void editeurRequested(int i);
    // A speed dial was dialled: the pad hides.
    void hideRequested();
    void fonctionRequested(calls::DialPadPanel::Fonction fonction);
    void fonctionsChanged();
    void lienWebRequested(const QUrl& url);
    // MnuGoldmine is to pop up at the pointer.
    void menuGoldmineRequested();

private:
    void lireAbrege(int i);
    void setPli(Pli pli);

    Peers m_p;
    std::array<bool, std::size_t(Fonction::kNbFonctions)> m_visibles{false, false, false, false, true, true, false, false};
    std::array<std::optional<QString>, std::size_t(Fonction::kNbFonctions)> m_bulles{};
    Pli m_pli = Pli::Ferme;
    bool m_clavier2 = false;
    bool m_pressionDroite = false;
    std::array<Abrege, kNbAbreges + 1> m_abreges; // index 0 unused
    Abrege m_vide;
    MenuNumerosCrm m_menuGoldmine;
};

} // namespace dalvora::calls
