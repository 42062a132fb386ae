/*
 * Gives a queue test everything a queues::QueueServices needs, with the outside world replaced by
 * recorders. Code under test receives services; what it sends through the holder or serverSend
 * ends in sink and is read with frames(), what it asks of the applications ends in events, and
 * what it logs comes back through the line helpers. A test steers it through the fakes' public
 * fields, param() and the clock.
 */
#pragma once
// The queue displays' logic over the foundation stack of agent 101: the frames that would go
// straight to the link, the identification requests through the sender, a directory and the
// business applications' events as fakes, and a clock moved by hand.
#include "cti/correspondentports.h"
#include "foundation/durations.h"
#include "foundation/serversend.h"
#include "platform/cp1252.h"
#include "queues/identificationreferences.h"
#include "queues/queueports.h"
#include "tests/support/foundationstack.h"
#include "tests/support/manualclock.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace dalvora::test {

class FakeDirectory final : public cti::CorrespondentDirectory {
public:
    // A number that is not in names gives an empty string.
    QString RechercheRépertoire(const QString& numberValue) const override { return names.value(numberValue); }
    QString LibelleAbonne(const QString&) const override { return {}; }
    QMap<QString, QString> names;
};

// Application event 3 as "3|<ref>|<caller>|<called>|".
class RecordedApplications final : public cti::IdentificationRequests {
public:
    void EnvoyerRequestIdentification(qint32 ref, const QString& caller, const QString& called) override
    {
        // The first arg() fills %1 alone; the second fills both others in one pass, so a "%3"
        // inside the caller's text is not taken for a placeholder.
        events << QStringLiteral("3|%1|%2|%3|").arg(ref).arg(caller, called);
    }
    void CrmIdentification(qint32, const QString&, const QString&) override {}
    QStringList events;
};

// Starts with the wallboard off and the waiting display on; a test changes the fields directly.
class FakeMode final : public queues::QueueDisplayMode {
public:
    bool Flag_AttenteACD() const override { return wallboard; }
    bool AffAttente() const override { return affAttente; }
    bool wallboard = false;
    bool affAttente = true;
};

class FixedScreen final : public queues::ScreenArea {
public:
    QSize screenTwips() const override { return size; }
    // At 15 twips a pixel this is 1024 by 768.
    QSize size{15360, 11520};
};

class QueuesFixture : public ::testing::Test {
protected:
    QueuesFixture()
    {
        // The agent's name is set first, then the parameter file of the same agent is chosen, so
        // param() works on the file of agent 101.
        stack.identity.setNameBv(QStringLiteral("101"));
        stack.settings.ChoisirFichierParam(QStringLiteral("101"), 0);
        // serverSend and services were built on the holder, not on the sink, so attaching it here
        // is enough for both.
        holder.sink = &sink;
    }

    // Every frame that reached the link, as "<opcode> <text>".
    QStringList frames() const
    {
        QStringList out;
        for (const auto& [opcode, text] : sink.frames)
            out << QStringLiteral("%1 %2").arg(opcode).arg(text);
        return out;
    }
    QString errorLog() const { return platform::fromCp1252(readAll(stack.logs.errorLogPath())); }
    QStringList errorLines() const
    {
        QStringList out;
        // Skips the date and the time, each followed by two spaces. Double spaces in the message
        // itself survive: "dd/mm/yyyy  hh:mm:ss  a  b" gives "a  b".
        for (const QString& line : readLines(stack.logs.errorLogPath()))
            out << line.section(QStringLiteral("  "), 2);
        return out;
    }
    QStringList traceLines() const
    {
        QStringList out;
        for (const QString& line : readLines(stack.logs.traceLogPath()))
            out << line.section(QStringLiteral("  "), 2);
        return out;
    }
    void param(const QString& section, const QString& key, const QString& value)
    {
        stack.settings.EcrireParam(section, key, value);
    }
    QString param(const QString& section, const QString& key) const { return stack.settings.LireParam(section, key); }

    FoundationStack stack{QByteArray("[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n")};
    RecordingSink sink;
    SinkHolder holder;
    foundation::ServerSend serverSend{stack.settings, holder, nullptr};
    ManualClock clock;
    foundation::Durations durations;
    FakeDirectory directory;
    RecordedApplications applications;
    queues::IdentificationReferences references;
    // Declared last because it is built from the members above.
    queues::QueueServices services{stack.settings, stack.logs,     clock,     durations,    serverSend,
                                   holder,         stack.identity, directory, applications, references};
};

} // namespace dalvora::test
