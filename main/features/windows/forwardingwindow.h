#pragma once
// What the three forwarding dialogs' windows share: the geometry kept in the shared section
// (restored at load, saved at every resize, OK and Cancel) and the OK and Cancel buttons.
#include <QWidget>

class QPushButton;

namespace dalvora::features {

class ForwardingGeometry;

class ForwardingWindow : public QWidget {
    Q_OBJECT
public:
    QPushButton* CdeOk() const { return m_ok; }
    QPushButton* CdeAnnuler() const { return m_annuler; }

Q_SIGNALS:
    // The window unloaded itself (OK that closes, Cancel, the close box).
    void unloaded();

protected:
    ForwardingWindow(const ForwardingGeometry& geometry, const QString& okText, const QString& cancelText,
                     QWidget* parent);
    // OK: the logic's own handler, after the geometry is saved.
    virtual void ok() = 0;
    void restaurer();
    void decharger();
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const ForwardingGeometry& m_geometry;
    QPushButton* m_ok;
    QPushButton* m_annuler;
    bool m_restaure = false;
};

} // namespace dalvora::features
