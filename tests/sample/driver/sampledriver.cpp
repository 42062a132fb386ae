// The sample client in a process of its own, for the end-to-end tests: it opens its window on
// the bus given as first argument and speaks line by line.
//   stdin:  "GET <name>" answers "<name>=<text>" (a label or a text box), "CLICK <name>"
//           answers "CLICKED <name>" once the button's action has run, "PLACE <name>" answers
//           "<name>=<x>,<y>,<width>,<height>,<shown>" (the control's place in the window's client
//           area, shown 1 or 0), "SHOT <file>" waits until the screen shows the window as it
//           renders itself, saves its client area and answers "SHOT done", "WHOLE" answers
//           "WHOLE ok" when every shown label and button with a text draws it whole on the last
//           shot, else "WHOLE " and what is cut, "QUIT".
//   stdout: "MESSAGE <text>" for every message box.
#include "sample/exempleappli.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), QStringLiteral("sample"));
    if (!bus.isConnected())
        return 3;
    dalvora::sample::ExempleAppli window(bus, {[](const QString& t) { say(QStringLiteral("MESSAGE ") + t); },
                                               [] { std::exit(0); }},
                                         dalvora::component::DurationsVYL{500});
    window.move(700, 40);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QImage lastShot;
    const auto handle = [&](const QString& line) {
        const QString arg = line.section(u' ', 1);
        if (line == QLatin1String("QUIT")) {
            input.setEnabled(false);
            app.quit();
        } else if (line.startsWith(QLatin1String("GET "))) {
            QString text;
            if (auto* l = window.findChild<QLabel*>(arg))
                text = l->text();
            else if (auto* e = window.findChild<QLineEdit*>(arg))
                text = e->text();
            say(arg + u'=' + text);
        } else if (line.startsWith(QLatin1String("CLICK "))) {
            if (auto* b = window.findChild<QPushButton*>(arg))
                b->click();
            say(QStringLiteral("CLICKED ") + arg);
        } else if (line.startsWith(QLatin1String("SET "))) {
            if (auto* e = window.findChild<QLineEdit*>(arg.section(u' ', 0, 0)))
                e->setText(arg.section(u' ', 1));
            say(QStringLiteral("SET done"));
        } else if (line.startsWith(QLatin1String("PLACE "))) {
            const auto* w = window.findChild<QWidget*>(arg);
            const QRect r = w ? QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) : QRect();
            say(QStringLiteral("%1=%2,%3,%4,%5,%6")
                    .arg(arg)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(w && w->isVisible() ? 1 : 0));
        } else if (line.startsWith(QLatin1String("SHOT "))) {
            // The lines that come while the events run wait for the answer.
            input.setEnabled(false);
            dalvora::test::DrawnWindows drawn({&window});
            if (!drawn.waitDrawn())
                say(QStringLiteral("SHOT undrawn: ") + drawn.state());
            else {
                lastShot = drawn.picture(&window);
                say(lastShot.save(arg) ? QStringLiteral("SHOT done") : QStringLiteral("SHOT failed"));
            }
            input.setEnabled(true);
        } else if (line == QLatin1String("WHOLE")) {
            QStringList cut;
            QList<QWidget*> controls;
            for (QLabel* l : window.findChildren<QLabel*>())
                controls << l;
            for (QPushButton* b : window.findChildren<QPushButton*>())
                controls << b;
            for (QWidget* control : std::as_const(controls)) {
                if (!control->isVisible() || control->property("text").toString().trimmed().isEmpty())
                    continue;
                const ::testing::AssertionResult shown = dalvora::test::showsText(lastShot, control);
                if (!shown)
                    cut << (control->property("text").toString() + QStringLiteral(": ") + QString::fromUtf8(shown.message()));
            }
            say(QStringLiteral("WHOLE ") + (cut.isEmpty() ? QStringLiteral("ok") : cut.join(QStringLiteral("; "))));
        }
    };
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            handle(QStringLiteral("QUIT"));
            return;
        }
        pending.append(buffer, qsizetype(n));
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            handle(line);
        }
    });
    window.load();
    say(QStringLiteral("LOADED"));
    return app.exec();
}
