#pragma once
// sample/: kitdemo, the sample client that shows a business application how to drive the
// program through the component's control. Its one window, ExempleAppli, is a library so that
// tests can drive it; nothing else depends on this folder.
//
// The window's buttons call the control's members by DISPID, its labels show what the
// control's events report.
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
    struct Actions {
        std::function<void(const QString&)> message; // a plain box with an OK button
        std::function<void()> quit;                   // ends the program at once
    };
    ExempleAppli(QDBusConnection bus, Actions actions, component::DurationsVYL durations = {},
                 QWidget* parent = nullptr);
    ~ExempleAppli() override;

    // Load: shows the window, then registers the control with the program.
    void load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QVariant call(component::Member member, const QVariantList& args = {});
    void receive(qint32 dispid, const QVariantList& p);
    QLabel* valueLabel(const QString& name);
    // A call button and its text box, on a row of the frame.
    QLineEdit* cstaRow(QVBoxLayout* frame, const QString& buttonName, const QString& caption, const QString& boxName);

    Actions m_actions;
    component::ModuleVYL m_module;
    component::ApiVYLBusFactory m_factory;
    component::ControlVYL* m_vyl;
    QLabel* m_linkState;
    QLabel* m_caller;
    QLabel* m_clientId;
    QLabel* m_called;
    QLabel* m_callResult;
    QLabel* m_agentState;
    QLineEdit* m_clientPhone;
    QLineEdit* m_answer = nullptr;
    QLineEdit* m_redirect = nullptr;
    QLineEdit* m_redirectDestination = nullptr;
};

} // namespace dalvora::sample
