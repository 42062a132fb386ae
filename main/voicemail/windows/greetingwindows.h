#pragma once
// The greeting windows: the greeting window (AccueilForm) with its nine numbers, names and
// the play and record pictures, the choice of the active greeting (AccueilSelectForm), and
// the help window (FrmAideMsgAccueil) with its sample text (FormSampleAccueil). Each builds its
// widgets when first shown or asked for.
#include "foundation/windows/builtwhenshown.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class Greetings;

class GreetingSampleDialog : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    GreetingSampleDialog(const foundation::Texts& texts, const foundation::Settings& settings,
                           QWidget* parent = nullptr);
    QTextEdit* SampleTxt() const { return (ensureBuilt(), m_textProtocol); }
    // Loads AppPath/mv.rtf again; a missing file leaves the box empty.
    void load();

protected:
    void build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(QSize size);
    const foundation::Texts& m_texts;
    const foundation::Settings& m_settings;
    QTextEdit* m_textProtocol = nullptr;
    QPushButton* m_quit = nullptr;
};

class GreetingHelpDialog : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    GreetingHelpDialog(const foundation::Texts& texts, GreetingSampleDialog& sample, QWidget* parent = nullptr);
    QPushButton* CdeExemple() const { return (ensureBuilt(), m_sample); }

protected:
    void build() override;

private:
    const foundation::Texts& m_texts;
    GreetingSampleDialog& m_sampleDialog;
    QPushButton* m_sample = nullptr;
};

class GreetingWindow : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    GreetingWindow(Greetings& greetings, const foundation::Texts& texts, GreetingHelpDialog& help,
                   QWidget* parent = nullptr);
    QRadioButton* NumMessageAccueil(int i) const { return (ensureBuilt(), m_numbers.at(std::size_t(i))); }
    QLineEdit* LabAccueil(int i) const { return (ensureBuilt(), m_names.at(std::size_t(i))); }
    QToolButton* CdePlay() const { return (ensureBuilt(), m_play); }
    QToolButton* CdeRecord() const { return (ensureBuilt(), m_record); }
    QPushButton* Cde_Ok() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;
    void reject() override;

private:
    void display();
    void name();
    void showCommands();

    Greetings& m_greetings;
    const foundation::Texts& m_texts;
    GreetingHelpDialog& m_help;
    std::array<QRadioButton*, 10> m_numbers{};
    std::array<QLineEdit*, 10> m_names{};
    QToolButton* m_play = nullptr;
    QToolButton* m_record = nullptr;
    QLabel* m_labPlay = nullptr;
    QLabel* m_labRecord = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_isLoaded = false;
    // The play and record commands as the logic last said; shown until it says otherwise.
    bool m_commands = true;
};

class GreetingChoiceDialog : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    GreetingChoiceDialog(Greetings& greetings, const foundation::Texts& texts, QWidget* parent = nullptr);
    // Loaded afresh and shown, modeless.
    void openWindow();
    QRadioButton* NumMessageAccueil(int i) const { return (ensureBuilt(), m_numbers.at(std::size_t(i))); }
    QPushButton* Cde_Ok() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;

private:
    Greetings& m_greetings;
    const foundation::Texts& m_texts;
    std::array<QRadioButton*, 10> m_numbers{};
    QPushButton* m_ok = nullptr;
};

} // namespace dalvora::voicemail
