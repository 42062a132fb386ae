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

class Accueils;

class ExempleAccueilDialogue : public QDialog {
    Q_OBJECT
public:
    ExempleAccueilDialogue(const foundation::Texts& texts, const foundation::Settings& settings,
                           QWidget* parent = nullptr);
    QTextEdit* SampleTxt() const { return m_texte; }
    // Loads AppPath/mv.rtf again; a missing file leaves the box empty.
    void charger();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const foundation::Settings& m_settings;
    QTextEdit* m_texte;
    QPushButton* m_quitter;
};

class AideAccueilDialogue : public QDialog {
    Q_OBJECT
public:
    AideAccueilDialogue(const foundation::Texts& texts, ExempleAccueilDialogue& exemple, QWidget* parent = nullptr);
    QPushButton* CdeExemple() const { return m_exemple; }

private:
    QPushButton* m_exemple;
};

class AccueilFenetre : public QDialog {
    Q_OBJECT
public:
    AccueilFenetre(Accueils& accueils, const foundation::Texts& texts, AideAccueilDialogue& aide,
                   QWidget* parent = nullptr);
    QRadioButton* NumMessageAccueil(int i) const { return m_numeros.at(std::size_t(i)); }
    QLineEdit* LabAccueil(int i) const { return m_noms.at(std::size_t(i)); }
    QToolButton* CdePlay() const { return m_play; }
    QToolButton* CdeRecord() const { return m_record; }
    QPushButton* Cde_Ok() const { return m_ok; }

protected:
    void reject() override;

private:
    void afficher();
    void nommer();

    Accueils& m_accueils;
    std::array<QRadioButton*, 10> m_numeros{};
    std::array<QLineEdit*, 10> m_noms{};
    QToolButton* m_play;
    QToolButton* m_record;
    QLabel* m_labLecture;
    QLabel* m_labRecord;
    QPushButton* m_ok;
    bool m_chargee = false;
};

class AccueilChoixDialogue : public QDialog {
    Q_OBJECT
public:
    AccueilChoixDialogue(Accueils& accueils, const foundation::Texts& texts, QWidget* parent = nullptr);
    // Loaded afresh and shown, modeless.
    void ouvrir();
    QRadioButton* NumMessageAccueil(int i) const { return m_numeros.at(std::size_t(i)); }
    QPushButton* Cde_Ok() const { return m_ok; }

private:
    Accueils& m_accueils;
    std::array<QRadioButton*, 10> m_numeros{};
    QPushButton* m_ok;
};

} // namespace dalvora::voicemail
