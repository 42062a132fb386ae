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
    enum class Fold { Closed, Half, Open };
    static constexpr int kSpeedDialCount = 20;
    static constexpr int kPadWidth = 5835; // twips
    static constexpr std::array<int, 3> kHeights{1695, 3705, 5460};
    static constexpr int kCornerMargin = 500;

    // The feature buttons that other owners serve.
    enum class Feature {
        DoNotDisturb,            // ImgDnd
        Disturb,                 // ImgNotDnd
        CancelForwarding,        // ImgCancelRenvoi
        Forwarding,              // ImgRenvoi2
        History,                 // Cde_Historique
        Directory,               // ImgAnnuaire
        Filtering,               // ImgRedirection
        Park,                    // Cde_Unpark
        kFeatureCount
    };

    struct SpeedDial {
        QString caption;     // LabAbrégé(i).Caption: the label's first 20 characters
        QString numberValue; // LabAbrégé(i).Tag
        QString tooltip;     // the label's tooltip
    };

    struct Peers {
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        history::SpeedDialStore& store;
        DialPad& pad;
        Dialler& dialler;
        const foundation::SocketHolder& socket; // the park request goes straight to the server
        const foundation::AgentIdentity& identity;
        CrmNumbers& crm; // the paste's number menu with GoldMine
    };

    explicit DialPadPanel(Peers peers, QObject* parent = nullptr);

    history::SpeedDialStore& store() { return m_p.store; }

    // The fold state of the settings Clavier and Clavier2 ("ON" only is on).
    void Form_Load();
    Fold fold() const { return m_fold; }
    bool clavier2() const { return m_clavier2; }
    int heightValue() const { return kHeights[std::size_t(m_fold)]; }
    // The arrows and the speed dials 11 and 16 of the state.
    bool ImgUp() const { return m_fold != Fold::Closed; }
    bool ImgDown() const { return m_fold == Fold::Closed; }
    bool ImgUp2() const { return m_fold == Fold::Open || (m_fold == Fold::Closed && m_clavier2); }
    bool ImgDown2() const { return !ImgUp2(); }
    bool speedDialVisible(int i) const;
    void ImgDown_Click();
    void ImgUp_Click();
    void ImgDown2_Click();
    void ImgUp2_Click();

    // Speed dial i (1..20).
    const SpeedDial& speedDial(int i) const;
    // A press on entry i: the right button opens the editor and stops the click that follows.
    void speedDialPress(int i, bool isRight);
    void speedDialClick(int i);

    // ImgColler: the clipboard's text goes into the number field as it is; with GoldMine, the
    // number menu of the record open there is asked for instead.
    void paste(const QString& content);
    // The number menu last read from the CRM.
    const CrmNumberMenu& MnuGoldmine() const { return m_menuGoldmine; }
    // MnuDial(k), k from 1: its number goes into the number field.
    void MnuDial_Click(int k);
    // A feature button: the park request is sent here, the others go to their owners.
    void feature(Feature f);
    // Which feature buttons the line's state shows (hidden at first, but the history and the
    // directory).
    bool featureVisible(Feature f) const { return m_visibleFlags[std::size_t(f)]; }
    void setFeatureVisible(Feature f, bool visible);
    // A tooltip the line's state gives a feature button (the cancel button's names the
    // forwarding); none: the dictionary's.
    const std::optional<QString>& featureTooltip(Feature f) const { return m_tooltips[std::size_t(f)]; }
    void setFeatureTooltip(Feature f, const QString& tooltip);

    // Label3: the web address the pad shows and opens, the setting LienClavier of the
    // per-user file, the program's site when it is blank.
    QUrl webLink() const;
    void Label3_Click();

Q_SIGNALS:
    void foldChanged();
    void speedDialChanged(int i);
    // The speed-dial editor for entry i, prefilled with its whole stored label and its number.
    void editorRequested(int i);
    // A speed dial was dialled: the pad hides.
    void hideRequested();
    void featureRequested(calls::DialPadPanel::Feature feature);
    void featuresChanged();
    void webLinkRequested(const QUrl& url);
    // MnuGoldmine is to pop up at the pointer.
    void menuGoldmineRequested();

private:
    void readSpeedDial(int i);
    void setFold(Fold fold);

    Peers m_p;
    std::array<bool, std::size_t(Feature::kFeatureCount)> m_visibleFlags{false, false, false, false, true, true, false, false};
    std::array<std::optional<QString>, std::size_t(Feature::kFeatureCount)> m_tooltips{};
    Fold m_fold = Fold::Closed;
    bool m_clavier2 = false;
    bool m_rightPress = false;
    std::array<SpeedDial, kSpeedDialCount + 1> m_speedDials; // index 0 unused
    SpeedDial m_empty;
    CrmNumberMenu m_menuGoldmine;
};

} // namespace dalvora::calls
