/*
 * Takes separated texts apart from the front and builds "|" texts from a list of fields. The
 * extractors shorten the caller's string, while the builder cleans each field as it is added, so
 * joining needs no checks.
 */
#include "fields.h"

namespace dalvora::common {

namespace {

QString extract(QString& s, QChar separator)
{
    const qsizetype p = s.indexOf(separator);
    // An empty result can also be an empty field: "|5|" gives one too, but shortens s to "5|".
    if (p < 0)
        return QString();
    QString field = s.left(p);
    s.remove(0, p + 1);
    return field;
}

bool isForbidden(QChar c)
{
    return c == u'|' || c == u'\r' || c == u'\n' || c == QChar(u'\0');
}

} // namespace

QString ExtraireChamp(QString& s) { return extract(s, u'|'); }
QString ExtraireChampTiret(QString& s) { return extract(s, u'-'); }
QString ExtraireChampSlash(QString& s) { return extract(s, u'/'); }

QString FieldString::clean(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        if (!isForbidden(c))
            out.append(c);
    }
    return out;
}

FieldString& FieldString::add(QStringView field)
{
    QString cleaned = clean(field);
    // Cleaning only removes characters, so a change always shows in the length.
    if (cleaned.size() != field.size())
        m_altered = true;
    m_fields.append(std::move(cleaned));
    return *this;
}

QString FieldString::content(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Tested before isForbidden, which would drop the bar.
        if (c == u'|')
            out.append(QChar(0xA6));
        else if (c == u'\n' || !isForbidden(c))
            out.append(c);
    }
    return out;
}

FieldString& FieldString::addText(QStringView text)
{
    QString cleaned = content(text);
    // Compares the text, since a replaced bar leaves the length unchanged.
    if (cleaned != text)
        m_altered = true;
    m_fields.append(std::move(cleaned));
    return *this;
}

FieldString& FieldString::add(qint64 number)
{
    m_fields.append(QString::number(number));
    return *this;
}

QString FieldString::text() const
{
    QString out;
    for (const QString& f : m_fields) {
        out += f;
        out += u'|';
    }
    return out;
}

QString FieldString::textWithoutFinalBar() const
{
    // An empty last field still leaves a final bar: "21" and "" give "21|".
    return m_fields.join(u'|');
}

} // namespace dalvora::common
