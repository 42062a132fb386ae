#pragma once
// The dial pad window: a borderless pad of three fold states, its number field and buttons
// over the dial pad's logic, the twenty speed dials and the line's feature buttons. The
// colleague board of dial-by-name is a window of the supervision, placed above it.
#include "calls/dialpadpanel.h"
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::calls {

class DialPad;

// Built when first shown: its load (settings, speed dials, fold, place) runs at start, the
// widgets wait until the agent opens the pad.
class FormClavier : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormClavier(DialPad& pad, DialPadPanel& panel, const foundation::Texts& texts, QWidget* parent = nullptr);
    ~FormClavier() override;

    // The pad unloaded and loaded again, as the connection does once the agent's settings are
    // in force: hidden (with its colleague board), its fold and speed dials read again and
    // its place back in the corner. Its number and its line's buttons are the logic's, and
    // stay.
    void reload();
    // Shows the pad and re-examines its field, as the windows that open it do.
    void showForDialling();
    // The speed-dial editor of entry i, at the pad's top-left corner.
    void openEditor(int i);
    // The pad's forwarding popup at the pointer.
    void showMenu(QMenu& menu);

    QLineEdit* NumTelAppel() const { return (ensureBuilt(), m_numTelAppel); }
    DialPadPanel& panel() { return m_panel; }
    QToolButton* CdeAppelAbrege(int i) const { return (ensureBuilt(), m_speedDialButtons[std::size_t(i)]); }
    QLabel* LabAbrege(int i) const { return (ensureBuilt(), m_speedDialLabels[std::size_t(i)]); }
    QLabel* Label3() const { return (ensureBuilt(), m_label3); }
    QToolButton* toolButton(const QString& name) const;
    // The CRM number popup, filled from the panel's last menu.
    QMenu& MnuGoldmine() const { return (ensureBuilt(), *m_mnuGoldmine); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The fold and the speed dials of the settings in force, and the corner of the screen.
    void load();
    // The dictionary's texts of the pad: at its load, and again at a language switch.
    void applyTexts();
    void applyFold();
    void showFold();
    void drawSpeedDial(int i);
    void drawFeatures();
    void showGoldmineMenu();
    QToolButton* addEntry(const char* name, const QRect& twips, const QString& glyph, const QString& tip);

    DialPad& m_pad;
    DialPadPanel& m_panel;
    const foundation::Texts& m_texts;
    QLineEdit* m_numTelAppel = nullptr;
    QLabel* m_formLabel = nullptr;
    std::array<QToolButton*, DialPadPanel::kSpeedDialCount + 1> m_speedDialButtons{};
    std::array<QLabel*, DialPadPanel::kSpeedDialCount + 1> m_speedDialLabels{};
    std::array<QToolButton*, std::size_t(DialPadPanel::Feature::kFeatureCount)> m_features{};
    std::array<QString, std::size_t(DialPadPanel::Feature::kFeatureCount)> m_dictionaryTooltips;
    QLabel* m_label3 = nullptr;
    QToolButton* m_imgDown = nullptr;
    QToolButton* m_imgUp = nullptr;
    QToolButton* m_imgDown2 = nullptr;
    QToolButton* m_imgUp2 = nullptr;
    QMenu* m_mnuGoldmine = nullptr;
};

} // namespace dalvora::calls
