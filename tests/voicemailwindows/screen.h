/*
 * Loads the dictionary file into a map from text number to text, and turns a shown widget into an
 * image of its frame as the screen displays it, whose distinct colours can then be counted on
 * every second pixel each way.
 */
#pragma once
// What the voice-mail windows' tests share: the shipped dictionary's French texts, and the
// screenshots taken on a real X server.
#include "platform/cp1252.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <map>

namespace dalvora::test {

// The French texts of the shipped dictionary.
inline std::map<int, QString> shippedTexts()
{
    std::map<int, QString> texts;
    QFile f(test::shareDir() + QStringLiteral("/VYL.lg"));
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    for (const QString& line : platform::fromCp1252(f.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // A line holding #12, a tab and Fermer gives texts[12] = Fermer. Lines without a tab or a
        // leading # are dropped, and trimmed() also removes a carriage return.
        if (parts.size() > 1 && parts[0].startsWith(QLatin1Char('#')))
            texts[parts[0].mid(1).toInt()] = parts[1].trimmed();
    }
    return texts;
}

inline QString screenshotFolder()
{
    const QString bin = qEnvironmentVariable("DALVORA_BIN_DIR");
    return QDir::cleanPath((bin.isEmpty() ? QDir::currentPath() : bin) + QStringLiteral("/../screenshots"));
}

inline QImage shoot(QWidget& w)
{
    w.show();
    w.raise();
    // Waits at most 100 times 20 ms, about two seconds, for exposure; the grab goes ahead even if
    // it never comes.
    for (int i = 0; i < 100 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QTest::qWait(20);
    QTest::qWait(200);
    const QRect g = w.frameGeometry();
    return w.screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
}

inline int colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace dalvora::test
