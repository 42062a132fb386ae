// What a client that builds its calls from introspection finds on the running program's bus
// objects before anybody has called them: every member the README lists for application
// writers, with its signature, asked with gdbus as such a client does.
#include "loggedinbinary.h"
#include "tests/support/testpaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <optional>

using namespace dalvora;

namespace {

// The signature of one member as D-Bus type letters run together, so two strings are enough to
// compare it. A signal has no answer: its arguments all go into in, and out stays empty.
struct Member {
    QString in;
    QString out;
    bool signal = false;
};

// interface name -> member name -> its signature.
using Introspection = QMap<QString, QMap<QString, Member>>;

// Reads the XML in one pass, keeping the interface and member last opened, to which the following
// elements belong. End tags need no handling, since the next start tag replaces the name.
Introspection parse(const QByteArray& xml)
{
    Introspection found;
    QXmlStreamReader r(xml);
    QString interface;
    QString member;
    bool signal = false;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = r.attributes().value(QStringLiteral("name")).toString();
        if (r.name() == QLatin1String("interface")) {
            interface = name;
        } else if (r.name() == QLatin1String("method") || r.name() == QLatin1String("signal")) {
            member = name;
            signal = r.name() == QLatin1String("signal");
            // Creates the entry even when no argument follows, so that a member such as Ping() is
            // found with two empty signatures.
            found[interface][member].signal = signal;
        } else if (r.name() == QLatin1String("arg")) {
            Member& m = found[interface][member];
            const QString type = r.attributes().value(QStringLiteral("type")).toString();
            // Only an explicit "out" on a method counts as an answer. The direction may be left
            // out, and a method's argument is then an input.
            if (signal || r.attributes().value(QStringLiteral("direction")) != QLatin1String("out"))
                m.in += type;
            else
                m.out += type;
        }
    }
    return found;
}

// The introspection of that object, asked with gdbus: nothing once the program does not
// answer it within the time.
std::optional<Introspection> introspect(const QString& bus, const QString& service, const QString& path)
{
    // Covers all the tries together and is looked at only between them, so one started just before
    // the end may still take its own 10 seconds.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"), {QStringLiteral("introspect"), QStringLiteral("--address"), bus,
                                             QStringLiteral("--dest"), service, QStringLiteral("--object-path"), path,
                                             QStringLiteral("--xml")});
        // A failed run is expected while the program is still starting and has not taken its name,
        // so it leads to another try and not to an error.
        if (gdbus.waitForFinished(10000) && gdbus.exitCode() == 0) {
            const QByteArray xml = gdbus.readAllStandardOutput();
            // The program's name may be owned a moment before its last object is exported.
            if (xml.contains("<interface name=\"org.dalvora."))
                return parse(xml);
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

// A member as the README writes it, "Name(t label, t label) → t", read into its name and
// signature.
std::pair<QString, Member> readmeMember(const QString& form)
{
    // Captures the name, all that stands between the parentheses, and the one type letter after
    // the arrow, which may be missing.
    static const QRegularExpression syntax(QStringLiteral("^(\\w+)\\(([^)]*)\\)(?: → (\\w))?$"));
    const QRegularExpressionMatch m = syntax.match(form);
    // The empty name tells the caller that the form could not be read.
    if (!m.hasMatch())
        return {};
    Member member;
    // Keeps the first word of each argument, the type, and drops the label, even one of several
    // words: "s caller, s called mailbox" becomes "ss". Empty parts are skipped, so "()" gives an
    // empty signature.
    for (const QString& argument : m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        member.in += argument.trimmed().section(QLatin1Char(' '), 0, 0);
    member.out = m.captured(3);
    return {m.captured(1), member};
}

// One bus object and the members expected on it, filled in by position in the table below. The
// underscore in signals_ is needed because Qt defines signals as a macro.
struct Object {
    const char* service;
    const char* path;
    const char* interface;
    QStringList methods;
    QStringList signals_;
};

TEST(DalvoraBusIntrospection, EveryMemberOfTheReadmeIsThereBeforeAnyCall)
{
    QFile readmeFile(test::sourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(readmeFile.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(readmeFile.readAll());

    // Each form is searched in the README between backquotes, so it must match the text there to
    // the letter, labels and arrow included.
    const Object objects[] = {
        {"org.dalvora.VYLCTI", "/API", "org.dalvora.VYLCTI.API",
         {"ConnexionInformatique(o callback) → i", "DeconnexionInformatique(i slot) → b", "MessageOCXVYL(s command) → b"},
         {}},
        {"org.dalvora.VYLCTI", "/DIAL", "org.dalvora.VYLCTI.DIAL",
         {"Dialing(s number) → s",
          "CRM_Identification(i reference, s name, s first name, s company, s id1, s id2, s id3)"},
         {}},
        {"org.dalvora.VYLCTI", "/AppliClientCls", "org.dalvora.VYLCTI.AppliClientCls",
         {"AffichageIndicationAppel(s caller, s called mailbox)"},
         {}},
        {"org.dalvora.VYLCTI", "/APIEXCH", "org.dalvora.VYLCTI.APIEXCH",
         {"Connexion(v) → b", "PlayMessageExch(s reference)", "RecordMessage(s mail address) → b",
          "StopRecordMessage() → b", "ReplayRecord() → b", "ValiderRecordMessage() → b", "AbortRecordMessage() → v",
          "ConnexionStudio()", "Quit()", "StopPlay()", "AppelTelephonique(s number) → s", "FinAppelTelephonique()",
          "EndConnexionStudio()", "NumeroPoste(s name) → s", "ListenMessage(s message)"},
         {"EvtEtatStudio(i state)", "EvtFinPlay()", "EvtAppelTel(i result)"}},
        {"org.dalvora.DDE.dalvora", "/LiaisonCSTA", "org.dalvora.DDE.Topic",
         {"Ping()", "Execute(s command) → b", "Request(s item) → s", "Poke(s item, s data) → b"},
         {}},
    };

    test::LoggedIn s;
    ASSERT_TRUE(s.program.start(s.folder.path(), {}));
    // Introspection starts only after the program has connected to the test's server, while none
    // of its bus members has been called yet.
    ASSERT_TRUE(s.server.waitForConnection(15000)) << s.program.output().constData();
    for (const Object& o : objects) {
        const std::optional<Introspection> found =
            introspect(s.program.busAddress(), QLatin1String(o.service), QLatin1String(o.path));
        ASSERT_TRUE(found) << o.path << "\n" << s.program.output().constData();
        const QMap<QString, Member> members = found->value(QLatin1String(o.interface));
        // An ASSERT inside the lambda leaves only the lambda: a missing member fails the test, but
        // the remaining ones are still checked.
        const auto check = [&](const QString& form, bool signal) {
            EXPECT_TRUE(readme.contains(u'`' + form + u'`')) << "the README lists " << qPrintable(form);
            const auto [name, expected] = readmeMember(form);
            ASSERT_FALSE(name.isEmpty()) << qPrintable(form);
            ASSERT_TRUE(members.contains(name)) << o.path << " " << qPrintable(name);
            // On a const map operator[] returns a copy, which this reference keeps alive. For a
            // missing key it would be an empty Member, hence the check before it.
            const Member& got = members[name];
            EXPECT_EQ(got.signal, signal) << qPrintable(name);
            EXPECT_EQ(got.in, expected.in) << qPrintable(name);
            EXPECT_EQ(got.out, expected.out) << qPrintable(name);
        };
        for (const QString& form : o.methods)
            check(form, false);
        for (const QString& form : o.signals_)
            check(form, true);
    }
    // A client that builds its calls from the introspection reaches the members whose
    // arguments are an object path and a variant.
    const auto call = [&](const char* path, const char* method, const char* argument) {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"),
                    {QStringLiteral("call"), QStringLiteral("--address"), s.program.busAddress(), QStringLiteral("--dest"),
                     QStringLiteral("org.dalvora.VYLCTI"), QStringLiteral("--object-path"), QLatin1String(path),
                     QStringLiteral("--method"), QLatin1String(method), QLatin1String(argument)});
        gdbus.waitForFinished(20000);
        return QString::fromUtf8(gdbus.readAllStandardOutput() + gdbus.readAllStandardError()).trimmed();
    };
    // gdbus prints an answer as a tuple, so "(2,)" is the single integer 2. In the next call <'x'>
    // is the text form of a variant holding a string.
    EXPECT_EQ(call("/API", "org.dalvora.VYLCTI.API.ConnexionInformatique", "/x"), QStringLiteral("(2,)"));
    EXPECT_EQ(call("/APIEXCH", "org.dalvora.VYLCTI.APIEXCH.Connexion", "<'x'>"), QStringLiteral("(true,)"));
    // QtDBus tells on the program's output of each slot it could not export.
    EXPECT_FALSE(s.program.output().contains("Unregistered")) << s.program.output().constData();
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}

} // namespace
