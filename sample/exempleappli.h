#pragma once
// The sample client's one window: buttons call the control's members by DISPID, labels show
// what its events report.
#include "component/apivylbus.h"
#include "component/control/controlvyl.h"

#include <QDBusConnection>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace dalvora::sample {

class ExempleAppli : public QWidget {
    Q_OBJECT
public:
    struct Host {
        std::function<void(const QString&)> message; // a plain box with an OK button
        std::function<void()> terminer;               // ends the program at once
    };
    ExempleAppli(QDBusConnection bus, Host host, component::DurationsVYL durees = {}, QWidget* parent = nullptr);
    ~ExempleAppli() override;

    // Load: shows the window, then registers the control with the program.
    void charger();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QVariant appeler(component::Member member, const QVariantList& args = {});
    void recevoir(qint32 dispid, const QVariantList& p);
    QLabel* valeur(const QString& name);
    // A call button and its text box, on a row of the frame.
    QLineEdit* ligneCsta(QVBoxLayout* cadre, const QString& nomBouton, const QString& legende, const QString& nomBoite);

    Host m_hote;
    component::ModuleVYL m_module;
    component::ApiVYLBusFactory m_fabrique;
    component::ControlVYL* m_vyl;
    QLabel* m_etatLiaison;
    QLabel* m_appelant;
    QLabel* m_idClient;
    QLabel* m_appele;
    QLabel* m_resultAppel;
    QLabel* m_etatAgent;
    QLineEdit* m_telClient;
    QLineEdit* m_answer = nullptr;
    QLineEdit* m_redirect = nullptr;
    QLineEdit* m_redirectDestination = nullptr;
};

} // namespace dalvora::sample
