#pragma once
// The program's class API as the component sees it, and the callback object the program
// pushes its events to.
#include <QtDBus/qtdbusglobal.h>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace dalvora::component {

class ModuleVYL;

// One registration's callback. The program holds it through its client table; it is deleted
// when the program releases it, which clears the process's link flag.
class ClassVYL : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.dalvora.VYLCTI.ClassVYL")
public:
    explicit ClassVYL(ModuleVYL& module);
    ~ClassVYL() override;

public Q_SLOTS:
    // Hands the event text to the object that last ran StartMode; never fails.
    void SendOCX(const QString& msg);
    // The program has dropped this client.
    Q_NOREPLY void Release();

private:
    ModuleVYL& m_module;
};

// An API object of the running program.
class ApiVYL {
public:
    virtual ~ApiVYL() = default;
    // The client number (0: not accepted), or none with the error's description.
    virtual std::optional<qint32> ConnexionInformatique(ClassVYL& callback, QString& error) = 0;
    // False when the call itself failed.
    virtual bool MessageOCXVYL(const QString& message) = 0;
    virtual void DeconnexionInformatique(qint32 client) = 0;
};

// Creates the API object: none, with the error's description, when the program is absent.
class ApiVYLFactory {
public:
    virtual ~ApiVYLFactory() = default;
    virtual std::unique_ptr<ApiVYL> create(QString& error) = 0;
};

} // namespace dalvora::component
