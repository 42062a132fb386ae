/*
 * Builds the bar-separated texts of call park and reads back a park id given as text. The builders
 * keep no state: each fills a temporary FieldString, and the order of its add calls is the field
 * order of the message.
 */
#include "common/parkmessages.h"

#include "common/fields.h"

#include <limits>

namespace dalvora::common {

QString ParkMessage::park(QStringView nameBv, QStringView key)
{
    return FieldString().add(u"parcage").add(nameBv).add(key).text();
}

QString ParkMessage::parkFor(QStringView nameBv, QStringView key, QStringView content, QStringView colleague)
{
    return FieldString().add(u"parcage").add(nameBv).add(key).add(content).add(colleague).text();
}

QString ParkMessage::retrieve(QStringView nameBv, qint32 parkId)
{
    return FieldString().add(u"UnPark").add(nameBv).add(parkId).text();
}

QString ParkMessage::requestList(QStringView nameBv)
{
    return FieldString().add(u"Request_Park").add(nameBv).text();
}

QString ParkMessage::relay(QStringView colleague, QStringView category, QStringView nameBv, const ParkNotice& n)
{
    return FieldString()
        .add(colleague)
        .add(category)
        .add(nameBv)
        .add(n.parkId)
        .add(n.client)
        .add(n.caller)
        .add(n.comment)
        .text();
}

QString ParkMessage::redirect(QStringView nameBv, QStringView key, qint32 treeBranch, qint32 refCom)
{
    return FieldString().add(u"Redirect").add(nameBv).add(key).add(treeBranch).add(refCom).text();
}

std::optional<qint32> ParkMessage::readParkId(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    // The sum is held in 64 bits and checked after each digit, so it stays at or below 2147483647
    // * 10 + 9 and can't overflow. "2147483648" is refused at its last digit; leading zeros do no
    // harm, so "007" gives 7.
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(value);
}

} // namespace dalvora::common
