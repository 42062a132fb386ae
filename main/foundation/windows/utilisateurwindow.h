#pragma once
// The identification window Utilisateur drawn over its logic: captions from the dictionary,
// the grey band background, centred on the screen. Closing it from its frame ends the
// program; the logic's validation and the program's unload hide it.
#include "foundation/utilisateur.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dalvora::foundation {

class Texts;
class WindowWaits;

class UtilisateurWindow final : public QDialog {
    Q_OBJECT
public:
    UtilisateurWindow(Utilisateur& logic, const Texts& texts, QWidget* parent = nullptr);

    // The program unloads the window: the box that its OK opened goes first, unanswered, and the
    // modal show ends without the mark.
    void unload();

    QLineEdit& NameUser() { return *m_nameUser; }
    QLabel& NameUserIdentifie() { return *m_nameUserIdentifie; }
    QLineEdit& NameBv() { return *m_nameBv; }
    QLineEdit& MotPasse() { return *m_motPasse; }
    QLineEdit& NumtelAgent() { return *m_numtelAgent; }
    QLineEdit& TxtLineName() { return *m_txtLineName; }
    QLabel& LabLineName() { return *m_labLineName; }
    QPushButton& CdeOk() { return *m_cdeOk; }

    void reject() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    // OK, or Return in a box: the logic's check, whose refusal opens a box of the window.
    void validate();
    QLineEdit* field(Utilisateur::Field which);

    Utilisateur& m_logic;
    WindowWaits* m_waits;
    QLineEdit* m_nameUser;
    QLabel* m_nameUserIdentifie;
    QLineEdit* m_nameBv;
    QLineEdit* m_motPasse;
    QLineEdit* m_numtelAgent;
    QLabel* m_labLineName;
    QLineEdit* m_txtLineName;
    QPushButton* m_cdeOk;
};

} // namespace dalvora::foundation
