#pragma once
// The about box frmAbout over its logic: not modal, the grey band background, the web
// address shown as a link.
#include <QDialog>

class QLabel;
class QPushButton;

namespace dalvora::foundation {

class AboutBox;
class Texts;

class FrmAbout final : public QDialog {
    Q_OBJECT
public:
    FrmAbout(AboutBox& logic, const Texts& texts, QWidget* parent = nullptr);

    QLabel& lblVersion() { return *m_version; }
    QLabel& Label3() { return *m_link; }
    QPushButton& cmdOK() { return *m_ok; }
    QPushButton& cmdSysInfo() { return *m_sysInfo; }
    QPushButton& CdeAff() { return *m_aff; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AboutBox& m_logic;
    QLabel* m_version;
    QLabel* m_link;
    QPushButton* m_ok;
    QPushButton* m_sysInfo;
    QPushButton* m_aff;
};

} // namespace dalvora::foundation
