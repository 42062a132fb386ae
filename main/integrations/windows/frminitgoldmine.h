#pragma once
// FrmInitGoldmine: the CRM application does not answer its DDE link; the agent starts it and
// tries again, or closes the window and leaves the link unstarted.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::integrations {

class LiaisonCrmDde;

class FrmInitGoldmine final : public QWidget {
    Q_OBJECT
public:
    // kind: the CRM link's kind; texteId: the dictionary text of the message.
    FrmInitGoldmine(LiaisonCrmDde& liaison, const foundation::Texts& texts, qint16 kind, int texteId,
                    QWidget* parent = nullptr);

    QPushButton& CdeEssai() const { return *m_essai; }
    QPushButton& CdeOk() const { return *m_ok; }
    QLabel& LAbApplication() const { return *m_message; }

private:
    void CdeEssai_Click();

    LiaisonCrmDde& m_liaison;
    qint16 m_kind;
    QLabel* m_message;
    QPushButton* m_essai;
    QPushButton* m_ok;
};

// Shows the window whenever the set-up asks for it, one at a time.
class FrmInitGoldmineHote final : public QObject {
    Q_OBJECT
public:
    FrmInitGoldmineHote(LiaisonCrmDde& liaison, const foundation::Texts& texts, QObject* parent = nullptr);
    ~FrmInitGoldmineHote() override;

    FrmInitGoldmine* fenetre() const { return m_fenetre; }

private:
    void afficher(qint16 kind, int texteId);

    LiaisonCrmDde& m_liaison;
    const foundation::Texts& m_texts;
    QPointer<FrmInitGoldmine> m_fenetre;
};

} // namespace dalvora::integrations
