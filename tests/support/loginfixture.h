#pragma once
// The foundation objects of one test on a temporary program folder, with helpers that
// read the logs back.
#include "tests/support/foundationstack.h"

#include <QStringList>

namespace dalvora::test {

struct FoundationFixture : FoundationStack {
    explicit FoundationFixture(const QByteArray& gestion = "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n")
        : FoundationStack(gestion)
    {
    }

    QStringList lines(const QString& path) const
    {
        QStringList out;
        for (const QString& line : readLines(path))
            out << line.mid(22); // after "dd/mm/yyyy  hh:mm:ss  "
        return out;
    }
    QStringList trace() const { return lines(logs.traceLogPath()); }
    QStringList errors() const { return lines(logs.errorLogPath()); }
    QString station(const QString& section, const QString& key) const
    {
        return settings.LireGestion(section, key);
    }
};

} // namespace dalvora::test
