#pragma once
// Field strings: fields joined by "|", each followed by "|", the last one included.
// The extractors take such a text apart one field at a time; FieldReader does the same
// without copying; FieldString builds one.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace dalvora::common {

// Removes and returns the leading field of s (the text before the first "|"), dropping
// the separator. With no "|" left, returns an empty text and leaves s as it was.
QString ExtraireChamp(QString& s);
// The same with "-" as the separator (parts of one field, such as "A-12-3-7").
QString ExtraireChampTiret(QString& s);
// The same with "/" as the separator.
QString ExtraireChampSlash(QString& s);

// Reads a field string as ExtraireChamp does, each field a view into the text instead of a
// text of its own. The text must outlive the reader and stay unchanged while it is read.
class FieldReader {
public:
    explicit FieldReader(QStringView text) : m_rest(text) {}
    // A temporary would be gone before its fields are read.
    explicit FieldReader(QString&&) = delete;

    // The text before the next "|", the separator dropped. With no "|" left, an empty
    // field (the null view, as ExtraireChamp gives a null text) and the rest unchanged.
    QStringView next()
    {
        // A plain scan: the fields are short, and QStringView::indexOf takes the general
        // substring search even for one character.
        const QChar* begin = m_rest.begin();
        const QChar* bar = std::find(begin, m_rest.end(), QChar(u'|'));
        if (bar == m_rest.end())
            return {};
        const QStringView field(begin, bar);
        m_rest = QStringView(bar + 1, m_rest.end());
        return field;
    }
    // The fields not read yet.
    QStringView rest() const { return m_rest; }

private:
    QStringView m_rest;
};

// The one builder of outgoing field strings. The protocol has no escape, so a field that
// held "|" would shift every later field at the receiver, and CR, LF or NUL would end a
// line or a text early: those characters are removed from each field.
class FieldString {
public:
    FieldString& add(QStringView field);
    FieldString& add(qint64 number);
    // A free text that keeps its line breaks as LF (a chat message): a "|" becomes "¦",
    // which the single-byte code page holds, so that the text still reads; CR and NUL go.
    FieldString& addText(QStringView text);

    // Every field followed by "|": "02|1234|".
    QString text() const;
    // The same without the bar after the last field, for the few commands that end so:
    // "21|1234".
    QString textWithoutFinalBar() const;

    // True when some field lost characters on the way in, so that senders can trace it.
    bool altered() const { return m_altered; }

    // The field with "|", CR, LF and NUL removed.
    static QString clean(QStringView field);
    // The text as addText puts it in.
    static QString content(QStringView text);

private:
    QStringList m_fields;
    bool m_altered = false;
};

} // namespace dalvora::common
