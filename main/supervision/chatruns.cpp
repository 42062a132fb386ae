/*
 * Gives both chats the same line breaks, time stamps and window places. Sent text is brought to
 * LF, received text to CRLF, and a window's place is read from its settings section at load and
 * written back at close.
 */
#include "supervision/chatruns.h"

#include "foundation/settings.h"
#include "platform/numbers.h"
#include "supervision/chatsettings.h"

#include <QTime>

namespace dalvora::supervision::chat {

QString hour() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

QString toLf(const QString& text)
{
    QString out = text;
    out.replace(kCrLf, QStringLiteral("\n"));
    return out;
}

QString toCrLf(const QString& text)
{
    // Going through LF first keeps an existing CRLF from becoming CR CR LF.
    QString out = toLf(text);
    out.replace(QLatin1Char('\n'), kCrLf);
    return out;
}

ChatRun sentLine(const QString& textLf)
{
    return {.rgb = kBlue, .a = {}, .b = {}, .indent = 0, .text = kCrLf + hour() + kCrLf + textLf + kCrLf};
}

QPoint loadedPosition(const foundation::Settings& settings, const QString& section, int screenWidth, int windowWidth)
{
    const std::optional<qint32> top = platform::toInt32(settings.LireParam(section, kTop).trimmed());
    const std::optional<qint32> left = platform::toInt32(settings.LireParam(section, kLeft).trimmed());
    // One unreadable value is enough for both to be replaced: a 15000 twip screen and a 5000 twip
    // window give left 9000, top 0.
    if (top && left)
        return {*left, *top};
    const int x = screenWidth - (windowWidth + 1000);
    settings.EcrireParam(section, kTop, QStringLiteral("0"));
    settings.EcrireParam(section, kLeft, QString::number(x));
    return {x, 0};
}

void savePosition(const foundation::Settings& settings, const QString& section, QPoint topLeft)
{
    settings.EcrireParam(section, kTop, QString::number(topLeft.y()));
    settings.EcrireParam(section, kLeft, QString::number(topLeft.x()));
}

} // namespace dalvora::supervision::chat
