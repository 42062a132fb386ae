#pragma once
// What the three forwarding dialogs' windows share: the geometry kept in the shared section
// (restored at load, saved at every resize, OK and Cancel) and the OK and Cancel buttons.
#include <QWidget>

#include <initializer_list>

class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class ForwardingForm;
class ForwardingGeometry;

class ForwardingWindow : public QWidget {
    Q_OBJECT
public:
    QPushButton* CdeOk() const { return m_ok; }
    QPushButton* CdeAnnuler() const { return m_cancel; }

Q_SIGNALS:
    // The window unloaded itself (OK that closes, Cancel, the close box).
    void unloaded();

protected:
    ForwardingWindow(const ForwardingGeometry& geometry, const QString& okText, const QString& cancelText,
                     QWidget* parent);
    // OK: the logic's own handler, after the geometry is saved.
    virtual void ok() = 0;
    void restore();
    // Lays the dialog's own frames out above the destination, the pause option and OK and
    // Cancel, sizes the window and restores its stored place.
    void placeForm(ForwardingForm& form, const foundation::Texts& texts, std::initializer_list<QWidget*> frameWidgets,
                         int frameWidth, int minHeight);
    void unloadWindow();
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const ForwardingGeometry& m_geometry;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_restored = false;
};

} // namespace dalvora::features
