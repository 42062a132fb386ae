#pragma once
// FrmInitGoldmine: the CRM application does not answer its DDE link; the agent starts it and
// tries again, or closes the window and leaves the link unstarted.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::integrations {

class CrmDdeSetUp;

class FrmInitGoldmine final : public QWidget {
    Q_OBJECT
public:
    // kind: the CRM link's kind; textId: the dictionary text of the message.
    FrmInitGoldmine(CrmDdeSetUp& crmLink, const foundation::Texts& texts, qint16 kind, int textId,
                    QWidget* parent = nullptr);

    QPushButton& CdeEssai() const { return *m_tryAgain; }
    QPushButton& CdeOk() const { return *m_ok; }
    QLabel& LAbApplication() const { return *m_message; }

private:
    void CdeEssai_Click();

    CrmDdeSetUp& m_setUp;
    qint16 m_kind;
    QLabel* m_message;
    QPushButton* m_tryAgain;
    QPushButton* m_ok;
};

// Shows the window whenever the set-up asks for it, one at a time.
class FrmInitGoldmineHost final : public QObject {
    Q_OBJECT
public:
    FrmInitGoldmineHost(CrmDdeSetUp& crmLink, const foundation::Texts& texts, QObject* parent = nullptr);
    ~FrmInitGoldmineHost() override;

    FrmInitGoldmine* initWindow() const { return m_initWindow; }

private:
    void showFor(qint16 kind, int textId);

    CrmDdeSetUp& m_setUp;
    const foundation::Texts& m_texts;
    QPointer<FrmInitGoldmine> m_initWindow;
};

} // namespace dalvora::integrations
