/*
 * Builds the numeric payloads for forwarding and do-not-disturb. Cancelling codes are derived by
 * adding 20 to the forwarding kind, and the choice between text() and textWithoutFinalBar()
 * decides whether the last field is closed by a bar.
 */
#include "common/pbxcommands.h"

#include "common/fields.h"

namespace dalvora::common {

namespace {

constexpr int kCancellation = 20;
constexpr int kDoNotDisturbOn = 10;
constexpr int kDoNotDisturbOff = 11;

} // namespace

QString PbxCommand::forwarding(int kind, QStringView destination)
{
    return FieldString().add(kind).add(destination).textWithoutFinalBar();
}

QString PbxCommand::forwardingClosed(QStringView destination)
{
    return FieldString().add(kForwardImmediate).add(destination).text();
}

QString PbxCommand::cancellation(int kind, QStringView fieldValue)
{
    // Kind 4 with slot value "200" gives "24|200". Kinds 1 to 9 yield 21 to 29, which keeps them
    // apart from the codes 10, 11 and 12.
    return FieldString().add(kCancellation + kind).add(fieldValue).textWithoutFinalBar();
}

QString PbxCommand::cancelImmediate()
{
    return FieldString().add(kCancellation + kForwardImmediate).text();
}

QString PbxCommand::immediateCancelEmpty()
{
    return FieldString().add(kCancellation + kForwardImmediate).add(QString()).text();
}

QString PbxCommand::doNotDisturb(bool active)
{
    return QString::number(active ? kDoNotDisturbOn : kDoNotDisturbOff);
}

QString PbxCommand::forwardingEnd()
{
    return QStringLiteral("12");
}

} // namespace dalvora::common
