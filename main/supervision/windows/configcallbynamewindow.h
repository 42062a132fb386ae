#pragma once
// FormConfigCallByName: the colleague board's settings window, its zoom buttons, its state
// column box, OK and Cancel over the settings' logic.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::supervision {

class ConfigCallByName;

class ConfigCallByNameWindow : public QWidget {
    Q_OBJECT
public:
    ConfigCallByNameWindow(ConfigCallByName& config, const foundation::Texts& texts, QWidget* parent = nullptr);

    QToolButton& Cde_zoom_moins() { return *m_minus; }
    QToolButton& cmd_zoom_plus() { return *m_plus; }
    QCheckBox& CheckColEtat() { return *m_check; }
    QPushButton& Cde_Ok() { return *m_ok; }
    QPushButton& Cde_Annuler() { return *m_cancel; }

Q_SIGNALS:
    // OK or Cancel: the window is to unload.
    void unloadRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ConfigCallByName& m_config;
    QLabel* m_title;
    QToolButton* m_minus;
    QToolButton* m_plus;
    QCheckBox* m_check;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace dalvora::supervision
