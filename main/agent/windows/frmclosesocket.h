#pragma once
// The lost-link window: the notice (text 509), the question (text 510) and its two
// buttons, topmost and shown without taking the focus.
#include <QWidget>

class QLabel;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::agent {

class LostLinkPrompt;

class FrmCloseSocket : public QWidget {
    Q_OBJECT
public:
    FrmCloseSocket(LostLinkPrompt& prompt, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }
    QPushButton* CdeOk() const { return m_ok; }
    QPushButton* Cde_Annuler() const { return m_cancel; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();

    LostLinkPrompt& m_prompt;
    const foundation::Texts& m_texts;
    QLabel* m_label1;
    QLabel* m_label2;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace dalvora::agent
