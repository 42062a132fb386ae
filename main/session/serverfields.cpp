/*
 * Cuts a message payload into typed values, one field per call. Calls must follow the order of the
 * fields, since text() removes each one from the caller's string and the name passed in serves
 * only for the trace. The integer readers share number(), which rounds and range-checks what
 * leading() has read, while real() returns that value as it is.
 */
#include "serverfields.h"

#include "common/fields.h"
#include "foundation/logs.h"
#include "platform/numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace dalvora::session {

namespace {

// Accepts leading blanks, a sign and a number starting with a point: "12abc" and " -.5" pass,
// "abc" and "+" do not.
bool startsWithNumber(const QString& field)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    return number.match(field).hasMatch();
}

} // namespace

void ServerFields::trace(QStringView what, const char* name, QStringView value) const
{
    // In pieces: a message of missing fields traces one line per field.
    m_logs.TraceInfo({u" Opcode ", QString::number(m_opcode), u" : ", QString::fromLatin1(name), u" ", what, value});
}

QString ServerFields::text(const char* name)
{
    // A field needs its closing "|" to count as present. With "5|abc" the first read gives "5";
    // the second is traced as missing and "abc" stays in the data.
    if (!m_data.contains(QLatin1Char('|'))) {
        trace(u"manquant", name, {});
        return {};
    }
    return common::ExtraireChamp(m_data);
}

double ServerFields::leading(const char* name, QString& field)
{
    field = text(name);
    // A blank field is not traced here: if it was missing, text() has already done so.
    if (!field.trimmed().isEmpty() && !startsWithNumber(field))
        trace(u"n'est pas un nombre : ", name, field);
    return platform::val(field);
}

double ServerFields::real(const char* name)
{
    QString field;
    return leading(name, field);
}

std::optional<qint64> ServerFields::number(const char* name, qint64 min, qint64 max, bool key)
{
    QString field;
    // In the default rounding mode halves go to the even number: "2.5" gives 2 and "3.5" gives 4.
    const double value = std::nearbyint(leading(name, field));
    if (key && !startsWithNumber(field)) {
        // A field with other text was already traced by leading(), so only the blank one needs a
        // line here.
        if (field.trimmed().isEmpty())
            trace(u"vide, message ignoré", name, {});
        return std::nullopt;
    }
    // Checked as a double so that the cast below is defined; infinity and NaN are refused too. For
    // int16(), "40000" ends here.
    if (!std::isfinite(value) || value < double(min) || value > double(max)) {
        trace(u"hors limites, message ignoré : ", name, field);
        return std::nullopt;
    }
    return qint64(value);
}

std::optional<qint32> ServerFields::int32(const char* name)
{
    const auto n = number(name, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return n ? std::optional<qint32>(qint32(*n)) : std::nullopt;
}

std::optional<qint16> ServerFields::int16(const char* name)
{
    const auto n = number(name, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    return n ? std::optional<qint16>(qint16(*n)) : std::nullopt;
}

std::optional<qint32> ServerFields::key32(const char* name)
{
    const auto n = number(name, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), true);
    return n ? std::optional<qint32>(qint32(*n)) : std::nullopt;
}

std::optional<qint16> ServerFields::key16(const char* name)
{
    const auto n = number(name, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), true);
    return n ? std::optional<qint16>(qint16(*n)) : std::nullopt;
}

void ServerFields::expectNone(int opcode, const QString& data, const foundation::Logs& logs)
{
    if (!data.isEmpty())
        logs.TraceInfo(QStringLiteral(" Opcode ") + QString::number(opcode)
                       + QStringLiteral(" : données non attendues, ignorées : ") + data);
}

} // namespace dalvora::session
