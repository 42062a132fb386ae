/*
 * Turns the server's time text into a QTime and asks timedated over the system bus to apply it.
 * The parser gives an empty optional for malformed text, so its result must be tested before the
 * value goes to the setter. The setter logs both outcomes and returns whether the request was
 * accepted.
 */
#include "timeofday.h"

#include "logs.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QRegularExpression>

namespace dalvora::foundation {

std::optional<QTime> parseTimeOfDay(const QString& text)
{
    // The groups bound each number, so a match yields a valid QTime: "7:05:09" gives 7, 5 and 9,
    // while "24:00:00" and "7:5:09" do not match.
    static const QRegularExpression pattern(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9]):([0-5][0-9])$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

bool TimedateClock::setTimeOfDay(const QTime& time)
{
    // The time is read as local time on today's local date; toMSecsSinceEpoch() below turns it
    // into UTC.
    const QDateTime target(QDate::currentDate(), time);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
    // Microseconds since the epoch, absolute, without an interactive password prompt.
    call << qint64(target.toMSecsSinceEpoch()) * 1000 << false << false;
    // Blocks the calling thread for up to 5 seconds; a timeout also comes back as an error
    // message.
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        m_logs.LogErreur(QStringLiteral("Mise à l'heure"), reply.errorName() + QStringLiteral(" : ") + reply.errorMessage());
        return false;
    }
    m_logs.TraceInfo(QStringLiteral(" Mise à l'heure : ") + time.toString(QStringLiteral("hh:mm:ss")));
    return true;
}

} // namespace dalvora::foundation
