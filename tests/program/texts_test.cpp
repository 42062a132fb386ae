// The shipped dictionary in the running program: with the interface trace on and an
// application registered, calls, commands and the kit's events in each of the five
// languages leave no missing-text line in the logs and no "#<n>" in any file or kit list.
#include "demoprogram.h"
#include "loggedinprogram.h"
#include "socketclient.h"

#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "calls/windows/frmcall.h"
#include "cti/comrecord.h"
#include "cti/tabcom.h"
#include "foundation/texts.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;
namespace menu = dalvora::agent::menu;

namespace {

// A command frame of the local command port: "C", the payload's length in three digits, the payload.
QByteArray commandFrame(const QByteArray& payload)
{
    return "C" + QByteArray::number(payload.size()).rightJustified(3, '0') + payload;
}

// Phone 1 of the kit calls the agent, the agent answers in the pop-up, phone 1 hangs up.
void callCycle(test::DemoProgram& d)
{
    test::ProgramScript& p = d.script;
    d.click(d.kitChild(QStringLiteral("CdeTel1")));
    ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); })) << qPrintable(d.describe());
    QToolButton* answer = p.read<QToolButton*>([&] { return p.windows().frmCall.toolButton(0); });
    p.post([answer] { QTest::mouseClick(answer, Qt::LeftButton, {}, answer->rect().center()); });
    ASSERT_TRUE(p.waitFor([&] {
        const cti::TabCom& t = p.windows().calls;
        return t.PremiereCom() != 0 && t[t.PremiereCom()].Etat == cti::etat::kCommunication;
    })) << qPrintable(d.describe());
    d.click(d.kitChild(QStringLiteral("CdeTel1")));
    ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.PremiereCom() == 0; })) << qPrintable(d.describe());
}

// The kit's three dialler buttons send events 25, 26 and 27 with the text of their fields.
void diallerEvents(test::DemoProgram& d)
{
    const std::pair<const char*, const char*> buttons[] = {{"Cde_Ficheautomate", "emu_ficheAutomate"},
                                                           {"Cde_fichePreview", "emu_fichePreview"},
                                                           {"Cde_ResultPreview", "emu_resultPreview"}};
    for (const auto& [button, field] : buttons) {
        auto* edit = qobject_cast<QLineEdit*>(d.kitChild(QString::fromLatin1(field)));
        ASSERT_NE(edit, nullptr) << field;
        d.script.gui([edit] { edit->setText(QStringLiteral("Campagne Relance|0145453030|")); });
        d.click(d.kitChild(QString::fromLatin1(button)));
    }
}

// "#<n>" where a text is missing, and the error-log line of a missing text, line by line.
QStringList missingTexts(const QString& where, const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("(^|[^0-9A-Za-z*#])#[0-9]+\\b"));
    QStringList found;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QLatin1String("ReadString$")) || placeholder.match(lines[i]).hasMatch())
            found << where + u':' + QString::number(i + 1) + QStringLiteral(": ") + lines[i].trimmed().left(160);
    return found;
}

TEST(ProgramTexts, EveryLanguageTracesCallsCommandsAndEventsWithNoMissingText)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p, "TraceCTI=Oui\r\n");
        ASSERT_TRUE(d.start());

        // A business application on the local sockets, at the level that hears the CSTA events.
        const auto [commandPort, eventPort] = test::applicationPorts(p);
        QTcpSocket commands;
        QTcpSocket events;
        commands.connectToHost(QHostAddress::LocalHost, commandPort);
        ASSERT_TRUE(commands.waitForConnected(5000));
        events.connectToHost(QHostAddress::LocalHost, eventPort);
        ASSERT_TRUE(events.waitForConnected(5000));
        ASSERT_TRUE(test::waitApplicationRegistered(harness.folder().path()));
        QByteArray received;
        commands.write(commandFrame("3|0|1|"));
        ASSERT_TRUE(commands.waitForBytesWritten(5000));
        ASSERT_TRUE(test::waitForAnswer(events, received, "2001T\r\n")) << received.constData();

        // The commands whose trace lines are labelled by the dictionary.
        const QByteArray traced[] = {"2|4711|Dupont|Jean|Velmor|", "18|lundi|09:00|12:00|",
                                     "19|Vente|", "20|Relance|mardi|14:00|18:00|Sortant|"};
        const QString entries[] = {menu::kMnuEnglish, menu::kMnuGerman, menu::kMnuCatalan, menu::kMnuEspagnol,
                                   menu::kMnuFrench};
        for (int round = 0; round <= int(std::size(entries)); ++round) {
            const int language = round == 0 ? 1 : (round % 5) + 1;
            if (round > 0) {
                QAction* entry = p.read<QAction*>([&] { return p.windows().connectWindow.action(entries[round - 1]); });
                ASSERT_NE(entry, nullptr) << qPrintable(entries[round - 1]);
                p.post([entry] { entry->trigger(); });
                ASSERT_TRUE(p.waitFor([&] { return p.windows().texts.language() == language; })) << language;
            }
            callCycle(d);
            for (const QByteArray& c : traced) {
                commands.write(commandFrame(c));
                ASSERT_TRUE(commands.waitForBytesWritten(5000));
                received.clear();
                EXPECT_TRUE(test::waitForAnswer(events, received, "2001")) << c.constData();
            }
            diallerEvents(d);
            // The last event of the round is in the trace before the next language.
            EXPECT_TRUE(p.waitFor([&] {
                return harness.folder()
                    .read(QStringLiteral("Interface Informatique_101.doc"))
                    .count("Campagne Relance|0145453030|") >= 3 * (round + 1);
            }, 8000)) << language;
        }
        commands.disconnectFromHost();

        QStringList found;
        QDirIterator files(harness.folder().path(), QDir::Files, QDirIterator::Subdirectories);
        int traceFiles = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            const QString name = QFileInfo(path).fileName();
            // The dictionary itself holds the keys; the history database and its journal files
            // are not text.
            if (name == QLatin1String("VYL.lg") || name == QLatin1String("language.txt") || name.endsWith(".db")
                || name.endsWith(".db-wal") || name.endsWith(".db-shm"))
                continue;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
            found << missingTexts(path.mid(harness.folder().path().size() + 1), QString::fromLatin1(f.readAll()));
            traceFiles += name.startsWith(QLatin1String("Interface Informatique_")) ? 1 : 0;
        }
        EXPECT_EQ(traceFiles, 1) << "the interface trace was written";
        for (const char* list : {"TraceInfoVYL", "TraceVYLInfo"}) {
            auto* l = qobject_cast<QListWidget*>(d.kitChild(QString::fromLatin1(list)));
            ASSERT_NE(l, nullptr) << list;
            found << missingTexts(QString::fromLatin1(list), p.read<QString>([l] {
                QStringList items;
                for (int i = 0; i < l->count(); ++i)
                    items << l->item(i)->text();
                return items.join(u'\n');
            }));
        }
        EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(u'\n'));
        // Each language labelled the incoming calls' caller in the trace.
        const QByteArray trace = harness.folder().read(QStringLiteral("Interface Informatique_101.doc"));
        for (const char* caller : {"\tAppelant : ", "\tCaller: ", "\tAnrufer: ", "\tTrucador: ", "\tLlamante: "})
            EXPECT_TRUE(trace.contains(caller)) << caller;
    });
}

} // namespace
