#include "profilestore.h"

#include "cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <vector>

namespace dalvora::platform {
namespace {

enum class LineKind { Blank, Comment, Section, Key, Bad };

struct Line {
    Line(QByteArray r, QByteArray e, LineKind k = LineKind::Blank)
        : raw(std::move(r)), ending(std::move(e)), kind(k) {}
    QByteArray raw;     // the line as stored, without its ending
    QByteArray ending;  // "\r\n", "\n" or empty for a last line without one
    LineKind kind;
    QString name;       // section or key name
    QString value;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmedBlanks(QByteArrayView b)
{
    qsizetype s = 0, e = b.size();
    while (s < e && isBlank(b[s]))
        ++s;
    while (e > s && isBlank(b[e - 1]))
        --e;
    return b.sliced(s, e - s).toByteArray();
}

bool hasStrayBytes(QByteArrayView b)
{
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t')
            return true;
    }
    return false;
}

Line classify(QByteArray raw, QByteArray ending)
{
    Line line(std::move(raw), std::move(ending));
    const QByteArray t = trimmedBlanks(line.raw);
    if (t.isEmpty()) {
        line.kind = LineKind::Blank;
    } else if (hasStrayBytes(t)) {
        line.kind = LineKind::Bad;
    } else if (t.startsWith(';')) {
        line.kind = LineKind::Comment;
    } else if (t.startsWith('[')) {
        const qsizetype close = t.indexOf(']');
        if (close < 0) {
            line.kind = LineKind::Bad;
        } else {
            line.kind = LineKind::Section;
            line.name = fromCp1252(trimmedBlanks(QByteArrayView(t).sliced(1, close - 1)));
        }
    } else if (const qsizetype eq = t.indexOf('='); eq >= 0) {
        line.kind = LineKind::Key;
        line.name = fromCp1252(trimmedBlanks(QByteArrayView(t).first(eq)));
        line.value = fromCp1252(trimmedBlanks(QByteArrayView(t).sliced(eq + 1)));
    } else {
        line.kind = LineKind::Bad;
    }
    return line;
}

struct Parsed {
    bool exists = false;
    bool unreadable = false;
    std::vector<Line> lines;
    int badLine = 0;
};

Parsed parse(const QString& file)
{
    Parsed p;
    QFile f(file);
    if (!f.exists())
        return p;
    p.exists = true;
    if (!f.open(QIODevice::ReadOnly)) {
        p.unreadable = true;
        return p;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        p.unreadable = true;
        return p;
    }
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', pos);
        QByteArray raw, ending;
        if (nl < 0) {
            raw = bytes.mid(pos);
            pos = bytes.size();
        } else {
            raw = bytes.mid(pos, nl - pos);
            ending = "\n";
            pos = nl + 1;
        }
        if (raw.endsWith('\r')) {
            raw.chop(1);
            ending.prepend('\r');
        }
        p.lines.push_back(classify(std::move(raw), std::move(ending)));
        if (p.lines.back().kind == LineKind::Bad && p.badLine == 0)
            p.badLine = int(p.lines.size());
    }
    return p;
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first header of the section, or -1.
qsizetype findSection(const std::vector<Line>& lines, const QString& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == LineKind::Section && same(lines[i].name, section))
            return qsizetype(i);
    return -1;
}

QByteArray newline(const std::vector<Line>& lines)
{
    for (const Line& l : lines)
        if (!l.ending.isEmpty())
            return l.ending;
    return "\r\n";
}

QByteArray oneLine(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return toCp1252(t);
}

// Replaces the file in one rename, keeping its permissions.
bool save(const QString& file, const Parsed& p)
{
    const QFile::Permissions previous = QFileInfo(file).permissions();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (const Line& l : p.lines) {
        out.write(l.raw);
        out.write(l.ending);
    }
    if (!out.commit())
        return false;
    if (p.exists)
        QFile::setPermissions(file, previous);
    return true;
}

} // namespace

ProfileRead ProfileStore::read(const QString& file, const QString& section, const QString& key)
{
    const Parsed p = parse(file);
    ProfileRead r;
    r.badLine = p.badLine;
    r.unreadable = p.unreadable;
    const qsizetype s = findSection(p.lines, section);
    if (s < 0)
        return r;
    for (std::size_t i = std::size_t(s) + 1; i < p.lines.size(); ++i) {
        const Line& l = p.lines[i];
        if (l.kind == LineKind::Section)
            break;
        if (l.kind == LineKind::Key && same(l.name, key)) {
            r.value = l.value;
            r.found = true;
            break;
        }
    }
    return r;
}

bool ProfileStore::write(const QString& file, const QString& section, const QString& key,
                         const QString& value)
{
    Parsed p = parse(file);
    if (p.unreadable)
        return false;
    const QByteArray nl = newline(p.lines);
    const QByteArray entry = oneLine(key) + '=' + oneLine(value);

    const qsizetype s = findSection(p.lines, section);
    if (s < 0) {
        if (!p.lines.empty() && p.lines.back().ending.isEmpty())
            p.lines.back().ending = nl;
        p.lines.emplace_back('[' + oneLine(section) + ']', nl, LineKind::Section);
        p.lines.emplace_back(entry, nl, LineKind::Key);
    } else {
        std::size_t insertAt = std::size_t(s) + 1;
        bool replaced = false;
        for (std::size_t i = std::size_t(s) + 1; i < p.lines.size(); ++i) {
            Line& l = p.lines[i];
            if (l.kind == LineKind::Section)
                break;
            if (l.kind == LineKind::Key && same(l.name, key)) {
                l.raw = oneLine(l.name) + '=' + oneLine(value);
                replaced = true;
                break;
            }
            if (l.kind != LineKind::Blank)
                insertAt = i + 1;
        }
        if (!replaced) {
            Line& before = p.lines[insertAt - 1];
            if (before.ending.isEmpty())
                before.ending = nl;
            p.lines.insert(p.lines.begin() + qsizetype(insertAt), Line(entry, nl, LineKind::Key));
        }
    }

    return save(file, p);
}

bool ProfileStore::removeSection(const QString& file, const QString& section)
{
    Parsed p = parse(file);
    const qsizetype s = p.unreadable ? -1 : findSection(p.lines, section);
    if (s < 0)
        return false;
    auto end = p.lines.begin() + s + 1;
    while (end != p.lines.end() && end->kind != LineKind::Section)
        ++end;
    p.lines.erase(p.lines.begin() + s, end);
    return save(file, p);
}

QStringList ProfileStore::sections(const QString& file)
{
    QStringList names;
    for (const Line& l : parse(file).lines)
        if (l.kind == LineKind::Section)
            names << l.name;
    return names;
}

} // namespace dalvora::platform
