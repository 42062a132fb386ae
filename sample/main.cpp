// Kitdemo: shows a business application how to drive the running program through the
// component's control.
#include "exempleappli.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    dalvora::sample::ExempleAppli fenetre(
        QDBusConnection::sessionBus(),
        {[&](const QString& texte) { QMessageBox::information(nullptr, QString(), texte, QMessageBox::Ok); },
         [] { std::exit(0); }});
    fenetre.charger();
    return app.exec();
}
