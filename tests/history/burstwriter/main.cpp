// Writes the history of one call after another into the agent database of the program
// folder given as its argument, printing each call's reference once all its writes have
// returned, until it is killed.
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "history/agentdb.h"
#include "history/historyjournal.h"
#include "platform/clock.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace dalvora;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    foundation::AgentIdentity identity;
    identity.setNameBv(QStringLiteral("2001"));
    foundation::Logs logs(folder, identity);
    platform::RegistryStore registry(QDir(folder).filePath(QStringLiteral("registry.ini")));
    platform::DataProtection protection(QDir(folder).filePath(QStringLiteral("protection.key")));
    foundation::Settings settings(folder, logs, identity, registry, protection);
    foundation::Durations durations;
    history::AgentDb db(settings, identity, logs, durations);
    db.InitBaseDonnees();
    platform::SteadyClock clock;
    history::HistoryJournal journal(db, settings, logs, clock);
    for (qint32 ref = 1;; ++ref) {
        const QString number = QStringLiteral("06%1").arg(ref, 8, 10, QLatin1Char('0'));
        journal.AjouterComHisto(QStringLiteral("IN"), ref, number, QStringLiteral("Durand"), 4);
        journal.AjouterComHisto(QStringLiteral("IN"), ref, QString(), QString(), 3);
        journal.FinHistorique(ref, 3);
        std::printf("%d\n", ref);
        std::fflush(stdout);
    }
}
