/*
 * Loads one language column of a tab-separated text file into a hash and answers lookups from it.
 * Loading starts from an empty state, settles the language with the help of the names file, and
 * then reads the texts, since the language decides which column is kept. Bad lines and an unknown
 * language are noted as problems without stopping the load; an unreadable first file alone makes
 * it fail. Lines are handled as views into the file's text, so they must not outlive the call that
 * read it.
 */
#include "dictionary.h"

#include "platform/cp1252.h"

#include <QFile>

namespace dalvora::foundation {
namespace {

bool readText(const QString& path, QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // readAll has no failure result of its own, so a read that broke off is recognised here; the
    // caller's text is then left untouched.
    if (f.error() != QFileDevice::NoError)
        return false;
    text = platform::fromCp1252(bytes);
    return true;
}

// The lines of a text, without their CR LF or LF ends.
template <typename Each>
void forEachLine(QStringView text, Each each)
{
    qsizetype from = 0;
    for (;;) {
        // A text ending in a line feed yields one last empty line, which the callers skip as
        // blank.
        const qsizetype end = text.indexOf(u'\n', from);
        QStringView line = text.sliced(from, (end < 0 ? text.size() : end) - from);
        if (line.endsWith(u'\r'))
            line.chop(1);
        each(line);
        if (end < 0)
            return;
        from = end + 1;
    }
}

bool ignored(QStringView line)
{
    // The semicolon counts in the first column alone; after a leading blank the line is treated as
    // data.
    return line.trimmed().isEmpty() || line.startsWith(u';');
}

// "#0" or "#" and up to ten digits without a leading zero.
bool isKey(QStringView field)
{
    if (field.size() < 2 || field.size() > 11 || field[0] != u'#')
        return false;
    // "#007" is refused because lookups compare keys as strings: each number must have a single
    // spelling.
    if (field[1] == u'0')
        return field.size() == 2;
    for (const QChar c : field.sliced(1))
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

using Fields = std::array<QStringView, Dictionary::kLanguages + 1>;

// The key and the five texts of a line, as views into it; false for any other line.
bool splitLine(QStringView line, Fields& fields)
{
    qsizetype from = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const qsizetype tab = line.indexOf(u'\t', from);
        const bool last = i + 1 == fields.size();
        // Demands exactly five tabs: a missing tab before the last field and a surplus one within
        // it both refuse the line.
        if ((tab < 0) != last)
            return false;
        fields[i] = line.sliced(from, (last ? line.size() : tab) - from);
        from = tab + 1;
    }
    return isKey(fields[0]);
}

QString unescaped(QStringView text)
{
    if (!text.contains(u'\\'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A single pass from the left consumes each pair whole, so two backslashes followed by "n"
        // give a backslash and an "n", not a line break. Unknown pairs and a backslash at the very
        // end stay as written.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text[i + 1];
            if (n == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (n == u't') {
                out += u'\t';
                ++i;
                continue;
            }
            if (n == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

bool Dictionary::parseLine(const QString& line, QString& key, std::array<QString, kLanguages>& texts)
{
    Fields fields;
    if (!splitLine(line, fields))
        return false;
    // The outputs are written after the split has succeeded, which keeps them unchanged for a
    // refused line.
    key = fields[0].toString();
    for (int i = 0; i < kLanguages; ++i)
        texts[std::size_t(i)] = unescaped(fields[std::size_t(i) + 1]);
    return true;
}

bool Dictionary::load()
{
    unload();

    bool ok = false;
    const int index = m_languageText.trimmed().toInt(&ok);
    m_language = 1;
    QString names;
    if (readText(m_secondFile, names)) {
        forEachLine(names, [this](QStringView line) {
            if (ignored(line))
                return;
            const qsizetype tab = line.indexOf(u'\t');
            bool numberOk = false;
            const int n = line.left(tab).trimmed().toInt(&numberOk);
            if (tab > 0 && numberOk && n >= 1 && n <= kLanguages)
                m_names.insert(n, line.sliced(tab + 1).trimmed().toString());
            else
                m_problems << QStringLiteral("ligne de langue invalide : ") + line.left(40).toString();
        });
    } else {
        m_problems << QStringLiteral("fichier des langues illisible : ") + m_secondFile;
    }
    // The names file narrows the choice when it gave any names: index 3 is refused if it lists 1
    // and 2. Without names the range 1 to 5 is enough.
    const bool known = ok && index >= 1 && index <= kLanguages
                       && (m_names.isEmpty() || m_names.contains(index));
    if (known)
        m_language = index;
    else
        m_problems << QStringLiteral("langue inconnue : ") + m_languageText.left(20)
                          + QStringLiteral(", langue 1 utilisée");

    QString lines;
    if (!readText(m_firstFile, lines)) {
        // Put first, ahead of the language problems already noted, as it is the reason for the
        // failure.
        m_problems.prepend(QStringLiteral("dictionnaire illisible : ") + m_firstFile);
        return false;
    }
    int number = 0;
    m_texts.reserve(lines.count(u'\n') + 1);
    // Only the texts of the language in use are unescaped and kept.
    forEachLine(lines, [&](QStringView line) {
        // Counted before the skip, so reported numbers match the file as an editor shows it.
        ++number;
        if (ignored(line))
            return;
        Fields fields;
        if (!splitLine(line, fields)) {
            m_problems << QStringLiteral("ligne ") + QString::number(number)
                              + QStringLiteral(" invalide dans ") + m_firstFile;
            return;
        }
        // Field 0 is the key, so language 1 is field 1 and no offset is needed. An empty text is
        // not stored, and its lookup answers the key; for a repeated key the last non-empty text
        // wins.
        const QStringView text = fields[std::size_t(m_language)];
        if (!text.isEmpty())
            m_texts.insert(fields[0].toString(), unescaped(text));
    });
    m_loaded = true;
    return true;
}

// Paths and the requested language stay, so load can be called again without setting them.
void Dictionary::unload()
{
    m_loaded = false;
    m_texts.clear();
    m_names.clear();
    m_problems.clear();
}

QString Dictionary::lookup(const QString& key) const
{
    // Needs no check of the loaded state: the hash is empty before a load and after an unload, so
    // every key then comes back as itself.
    const auto it = m_texts.constFind(key);
    return it == m_texts.constEnd() ? key : *it;
}

} // namespace dalvora::foundation
