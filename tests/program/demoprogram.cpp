/*
 * Prepares a demonstration run of the program and reads its state back for the tests. The
 * constructor writes the station and agent files, so both exist before start() launches the script
 * and waits for the kit window. Readings of live objects and windows run inside script.read, while
 * clicks are queued with script.post. The history takes another path: it is queried from the
 * SQLite file in the harness folder.
 */
#include "demoprogram.h"

#include "appinterface/kitdemo.h"
#include "appinterface/windows/kit.h"
#include "appinterface/windows/kithost.h"
#include "cti/tabcom.h"
#include "tests/support/stationlogin.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace dalvora::test {

namespace {
// Demonstration mode connects nothing: any port will do.
constexpr quint16 kNoServerPort = 9;
} // namespace

DemoProgram::DemoProgram(ProgramHarness& h, ProgramScript& s, const QByteArray& agentMore,
                         const QByteArray& stationMore)
    : harness(h), script(s)
{
    harness.folder().write(QStringLiteral("file/gestion.txt"),
                           stationFile(kNoServerPort, "Demo=Oui\r\n" + stationMore));
    harness.folder().write(QStringLiteral("file/101.txt"), agentFile("InfoAppelEntrant=Oui\r\n" + agentMore));
}

bool DemoProgram::start()
{
    if (!script.start()) {
        ADD_FAILURE() << "the program ended at once";
        return false;
    }
    return waitForKit();
}

bool DemoProgram::waitForKit()
{
    // window() can be null, so the condition tests the pointer before the visibility. It gives up
    // after 15000 ms and records a test failure.
    if (!script.waitFor([this] {
            const appinterface::Kit* kit = script.windows().kit.window();
            return kit != nullptr && kit->isVisible();
        }, 15000)) {
        ADD_FAILURE() << "the kit window did not show";
        return false;
    }
    return true;
}

std::vector<DemoCall> DemoProgram::calls()
{
    return script.read<std::vector<DemoCall>>([this] {
        std::vector<DemoCall> v;
        const cti::TabCom& t = script.windows().calls;
        // UsedComs yields positions in the table, not call references; the reference comes from
        // the entry's own RefCom.
        for (const qint32 i : t.UsedComs())
            v.push_back({t[i].RefCom, t[i].Etat, t[i].Numero});
        return v;
    });
}

DemoKitLine DemoProgram::kitLine(int index)
{
    // The line and its segments are copied in one read, so they belong together and the reference
    // l does not outlive it.
    return script.read<DemoKitLine>([this, index] {
        appinterface::KitDemo& kit = script.windows().kitDemo;
        const appinterface::KitLigneRecord& l = kit.data().line(index);
        DemoKitLine line{l.Etat, l.RefCom, l.Numero, {}};
        // Segments count from 1 and the vector from 0: segment 1 lands in segments[0].
        for (int s = 1; s <= appinterface::KitView::segmentCount(index); ++s)
            line.segments.push_back(kit.view().segmentVisible(index, s));
        return line;
    });
}

QString DemoProgram::kitNumber(int telephone)
{
    return script.read<QString>([this, telephone] { return script.windows().kitDemo.inputs().Tel(telephone); });
}

QWidget* DemoProgram::kitChild(const QString& name)
{
    QWidget* w = script.read<QWidget*>([this, &name]() -> QWidget* {
        const appinterface::Kit* kit = script.windows().kit.window();
        return kit ? kit->findChild<QWidget*>(name) : nullptr;
    });
    // ADD_FAILURE does not end the test, so callers go on with null: kitToolTip then returns an
    // empty string and click does nothing.
    if (!w)
        ADD_FAILURE() << "no " << qPrintable(name) << " in the kit window";
    return w;
}

QString DemoProgram::kitToolTip(const QString& name)
{
    QWidget* w = kitChild(name);
    return w ? script.read<QString>([w] { return w->toolTip(); }) : QString();
}

void DemoProgram::click(QWidget* w)
{
    if (w)
        script.post([w] { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); });
}

std::vector<DemoHistoryRow> DemoProgram::historyRows()
{
    // Gives each call its own connection name: the first is kit-history-check-0, the next
    // kit-history-check-1.
    static QAtomicInt counter;
    const QString connection = QStringLiteral("kit-history-check-%1").arg(counter.fetchAndAddRelaxed(1));
    std::vector<DemoHistoryRow> rows;
    {
        // The inner block destroys q and db before removeDatabase, which needs a connection no
        // longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(harness.folder().filePath(QStringLiteral("file/Vyl101.db")));
        // The busy timeout lets a query wait up to 2000 ms for a lock held on the file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT Tel, TypeCall, Ref, DateCom FROM Historique ORDER BY RefHisto")))
                while (q.next())
                    rows.push_back({q.value(0).toString(), q.value(1).toString(),
                                    q.value(2).isNull() ? -1 : q.value(2).toLongLong(),
                                    !q.value(3).isNull() && !q.value(3).toString().isEmpty()});
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

QString DemoProgram::describe()
{
    QString text = QStringLiteral("calls:");
    for (const DemoCall& c : calls())
        text += QStringLiteral(" [ref %1 state %2 number %3]").arg(c.refCom).arg(c.etat).arg(c.numberValue);
    text += QStringLiteral("; kit lines:");
    // Each line is a separate read, so the text may mix successive moments. Three segments with
    // the middle one hidden print as 101.
    for (int i = 1; i <= 4; ++i) {
        const DemoKitLine l = kitLine(i);
        QString segments;
        for (const bool s : l.segments)
            segments += s ? u'1' : u'0';
        text += QStringLiteral(" [%1: state %2 ref %3 segments %4]").arg(i).arg(l.etat).arg(l.refCom).arg(segments);
    }
    return text;
}

} // namespace dalvora::test
