// Kitdemo: shows a business application how to drive the running program through the
// component's control.
#include "exempleappli.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    dalvora::sample::ExempleAppli window(
        QDBusConnection::sessionBus(),
        {[&](const QString& text) { QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok); },
         [] { std::exit(0); }});
    window.load();
    return app.exec();
}
