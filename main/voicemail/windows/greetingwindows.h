#pragma once
// The greeting windows: the greeting window (AccueilForm) with its nine numbers, names and
// the play and record pictures, the choice of the active greeting (AccueilSelectForm), and
// the help window (FrmAideMsgAccueil) with its sample text (FormSampleAccueil).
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

class GreetingSampleDialog : public QDialog {
    Q_OBJECT
public:
    GreetingSampleDialog(const foundation::Texts& texts, const foundation::Settings& settings,
                           QWidget* parent = nullptr);
    QTextEdit* SampleTxt() const { return m_textProtocol; }
    // Loads AppPath/mv.rtf again; a missing file leaves the box empty.
    void load();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const foundation::Settings& m_settings;
    QTextEdit* m_textProtocol;
    QPushButton* m_quit;
};

class GreetingHelpDialog : public QDialog {
    Q_OBJECT
public:
    GreetingHelpDialog(const foundation::Texts& texts, GreetingSampleDialog& sample, QWidget* parent = nullptr);
    QPushButton* CdeExemple() const { return m_sample; }

private:
    QPushButton* m_sample;
};

class GreetingWindow : public QDialog {
    Q_OBJECT
public:
    GreetingWindow(Greetings& greetings, const foundation::Texts& texts, GreetingHelpDialog& help,
                   QWidget* parent = nullptr);
    QRadioButton* NumMessageAccueil(int i) const { return m_numbers.at(std::size_t(i)); }
    QLineEdit* LabAccueil(int i) const { return m_names.at(std::size_t(i)); }
    QToolButton* CdePlay() const { return m_play; }
    QToolButton* CdeRecord() const { return m_record; }
    QPushButton* Cde_Ok() const { return m_ok; }

protected:
    void reject() override;

private:
    void display();
    void name();

    Greetings& m_greetings;
    std::array<QRadioButton*, 10> m_numbers{};
    std::array<QLineEdit*, 10> m_names{};
    QToolButton* m_play;
    QToolButton* m_record;
    QLabel* m_labLecture;
    QLabel* m_labRecord;
    QPushButton* m_ok;
    bool m_isLoaded = false;
};

class GreetingChoiceDialog : public QDialog {
    Q_OBJECT
public:
    GreetingChoiceDialog(Greetings& greetings, const foundation::Texts& texts, QWidget* parent = nullptr);
    // Loaded afresh and shown, modeless.
    void openWindow();
    QRadioButton* NumMessageAccueil(int i) const { return m_numbers.at(std::size_t(i)); }
    QPushButton* Cde_Ok() const { return m_ok; }

private:
    Greetings& m_greetings;
    std::array<QRadioButton*, 10> m_numbers{};
    QPushButton* m_ok;
};

} // namespace dalvora::voicemail
