#pragma once
// The configuration dialog drawn over its logic: a modeless window with six tabs, the OK,
// Cancel and About buttons below them. Its controls carry their names as object names; each
// edit goes to the logic's controls and each change of those is drawn again.
#include "foundation/configvyl.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dalvora::foundation {

class Texts;
class WindowWaits;

// The ring sound's file-open dialog, a box of the configuration window that opens it.
class WavFileDialog final : public SoundFileChooser {
public:
    std::optional<QString> chooseWav(const QString& description) override;
};

class ConfigVylWindow final : public QWidget {
    Q_OBJECT
public:
    ConfigVylWindow(ConfigVYL& logic, const Texts& texts, QWidget* parent = nullptr);

    QTabWidget* TabConfig() const { return m_tabs; }
    // The dialog's place in twips, as the position button stores it.
    QPoint positionTwips() const;
    // The dialog unloads: the file dialog or box its sound button opened goes first, unanswered,
    // and the window hides.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* serverPage(const Texts& t);
    QWidget* identityPage(const Texts& t);
    QWidget* displayPage(const Texts& t);
    QWidget* crmPage(const Texts& t);
    QWidget* warningsPage(const Texts& t);
    QWidget* queuesPage(const Texts& t);
    QCheckBox* check(const QString& name, const QString& text, CheckState& state);
    QLineEdit* box(const QString& name, QString& text);
    void refresh();

    ConfigVYL& m_logic;
    WindowWaits* m_waits = nullptr;
    QTabWidget* m_tabs = nullptr;
    // Drawn again from the controls.
    QLineEdit* m_nameServeur = nullptr;
    QLineEdit* m_numSocket = nullptr;
    QLineEdit* m_numTelephone = nullptr;
    QCheckBox* m_checkIdentification = nullptr;
    QLabel* m_labNameBoite = nullptr;
    QLineEdit* m_nameBoite = nullptr;
    QLabel* m_labMotPasse = nullptr;
    QLineEdit* m_motPasse = nullptr;
    QLabel* m_labConfirm = nullptr;
    QLineEdit* m_confirm = nullptr;
    QLabel* m_labConnectPause = nullptr;
    QComboBox* m_comboConnecttype = nullptr;
    QLineEdit* m_fileWav = nullptr;
    QPushButton* m_cdeFileSon = nullptr;
    QComboBox* m_listeInterfaceInfo = nullptr;
    QPushButton* m_cdeDetails = nullptr;
    QWidget* m_editor = nullptr;
    QLineEdit* m_txtDetailUrl = nullptr;
    QCheckBox* m_checkCodeClient = nullptr;
    QRadioButton* m_selectAcd = nullptr;
    QRadioButton* m_allAcd = nullptr;
    QRadioButton* m_filtreAcd = nullptr;
    QPushButton* m_cdeFiltre = nullptr;
    std::vector<std::pair<QCheckBox*, CheckState*>> m_checks;
};

} // namespace dalvora::foundation
