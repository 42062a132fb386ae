#include "profilestore.h"

#include "common/textidentity.h"

#include "changewatch.h"
#include "cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

namespace dalvora::platform {
namespace {

enum class LineKind { Blank, Comment, Section, Key, Bad };

struct Line {
    Line(QByteArray r, QByteArray e, LineKind k = LineKind::Blank)
        : raw(std::move(r)), ending(std::move(e)), kind(k) {}
    QByteArray raw;     // the line as stored, without its ending
    QByteArray ending;  // "\r\n", "\n"; for a last line without LF, empty or "\r"
    LineKind kind;
    QString name;       // section or key name
    QString value;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmedBlanks(QByteArrayView b)
{
    qsizetype s = 0, e = b.size();
    while (s < e && isBlank(b[s]))
        ++s;
    while (e > s && isBlank(b[e - 1]))
        --e;
    return b.sliced(s, e - s);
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

// A value holding control bytes, or one that starts like an escaped value, is stored
// escaped behind this mark, so that it stays on its line and reads back as written.
const QString kEscaped = QStringLiteral("esc1:");

bool needsEscape(const QString& value)
{
    // A read drops the blanks in front: what follows them must not look escaped.
    qsizetype start = 0;
    while (start < value.size() && (value[start] == QLatin1Char(' ') || value[start] == QLatin1Char('\t')))
        ++start;
    if (QStringView(value).sliced(start).startsWith(kEscaped))
        return true;
    for (const QChar c : value)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return true;
    return false;
}

// In an escaped value, backslashes, control characters and the blanks at either end are
// written \xHH.
QString escapeValue(const QString& value)
{
    if (!needsEscape(value))
        return value;
    QString out = kEscaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const bool edge = (i == 0 || i == value.size() - 1) && (c == QLatin1Char(' ') || c == QLatin1Char('\t'));
        if (c.unicode() < 0x20 || c == QLatin1Char('\\') || edge)
            out += QStringLiteral("\\x") + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString& stored)
{
    if (!stored.startsWith(kEscaped))
        return stored;
    QString out;
    for (qsizetype i = kEscaped.size(); i < stored.size(); ++i) {
        bool ok = false;
        if (stored[i] == QLatin1Char('\\') && stored.mid(i + 1, 1) == u"x") {
            const QString hex = stored.mid(i + 2, 2);
            const ushort code = hex.size() == 2 ? hex.toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += stored[i];
    }
    return out;
}

Line classify(QByteArray raw, QByteArray ending)
{
    Line line(std::move(raw), std::move(ending));
    const QByteArrayView t = trimmedBlanks(line.raw);
    const qsizetype eq = t.indexOf('=');
    // Control bytes are allowed in a value only: an earlier writer put them there raw.
    const bool strayOutsideAValue = hasStrayBytes(eq < 0 ? t : t.first(eq));
    if (t.isEmpty()) {
        line.kind = LineKind::Blank;
    } else if (strayOutsideAValue) {
        line.kind = LineKind::Bad;
    } else if (t.startsWith(';')) {
        line.kind = LineKind::Comment;
    } else if (t.startsWith('[')) {
        const qsizetype close = t.indexOf(']');
        if (close < 0) {
            line.kind = LineKind::Bad;
        } else {
            line.kind = LineKind::Section;
            line.name = fromCp1252(trimmedBlanks(t.sliced(1, close - 1)));
        }
    } else if (eq >= 0) {
        line.kind = LineKind::Key;
        line.name = fromCp1252(trimmedBlanks(t.first(eq)));
        line.value = unescapeValue(fromCp1252(trimmedBlanks(t.sliced(eq + 1))));
    } else {
        line.kind = LineKind::Bad;
    }
    return line;
}

// A name that matches without regard to case, hashed without building a folded copy.
struct NoCase {
    QString text;
    bool operator==(const NoCase& other) const { return text.compare(other.text, Qt::CaseInsensitive) == 0; }
};

size_t qHash(const NoCase& key, size_t seed = 0)
{
    size_t h = seed ^ 0x9E3779B97F4A7C15ULL;
    for (const QChar c : key.text) {
        const char16_t u = c.unicode();
        const char16_t folded = u < 0x80 ? char16_t(u >= 'A' && u <= 'Z' ? u + 32 : u) : c.toCaseFolded().unicode();
        h = (h ^ folded) * 0x100000001B3ULL;
    }
    return h;
}

struct Parsed {
    bool exists = false;
    bool unreadable = false;
    std::vector<Line> lines;
    int badLine = 0;
    // The first header of each section, and each key of the lines that follow that first
    // header (its first occurrence there), as line indexes.
    struct Section {
        qsizetype header = 0;
        QHash<NoCase, qsizetype> keys;
    };
    QHash<NoCase, Section> sectionAt;

    void index();
};

void Parsed::index()
{
    sectionAt.clear();
    badLine = 0;
    Section* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (l.kind == LineKind::Bad && badLine == 0)
            badLine = int(i + 1);
        if (l.kind == LineKind::Section) {
            const NoCase name{l.name};
            current = nullptr;
            if (!sectionAt.contains(name))
                current = &sectionAt.insert(name, Section{qsizetype(i), {}}).value();
        } else if (l.kind == LineKind::Key && current) {
            const NoCase name{l.name};
            if (!current->keys.contains(name))
                current->keys.insert(name, qsizetype(i));
        }
    }
}

// The bytes of an open file, read to its end; sizeHint (its size when last looked at) sizes
// the buffer, so that a file that kept its size is read in one call and a second that finds
// its end.
bool readToEnd(int fd, qint64 sizeHint, QByteArray& bytes)
{
    qsizetype size = 0;
    bytes.resize(qsizetype(std::max<qint64>(sizeHint, 0)) + 1);
    for (;;) {
        if (size == bytes.size())
            bytes.resize(size + std::max<qsizetype>(size, 4096));
        const ssize_t n = ::read(fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (n > 0) {
            size += n;
        } else if (n == 0) {
            bytes.truncate(size);
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

Parsed parse(const QByteArray& native, qint64 sizeHint)
{
    Parsed p;
    QByteArray bytes;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Missing, or there but not to be opened.
        struct stat st {};
        p.exists = ::stat(native.constData(), &st) == 0;
        p.unreadable = p.exists;
        return p;
    }
    p.exists = true;
    const bool read = readToEnd(fd, sizeHint, bytes);
    ::close(fd);
    if (!read) {
        p.unreadable = true;
        return p;
    }
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', pos);
        const qsizetype end = nl < 0 ? bytes.size() : nl;
        const bool cr = end > pos && bytes[end - 1] == '\r';
        // The endings are shared constants: a line costs the copy of its own bytes alone.
        QByteArray ending = nl < 0 ? (cr ? QByteArrayLiteral("\r") : QByteArray())
                                   : (cr ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n"));
        p.lines.push_back(classify(bytes.sliced(pos, end - pos - (cr ? 1 : 0)), std::move(ending)));
        pos = nl < 0 ? end : nl + 1;
    }
    p.index();
    return p;
}

// What tells one version of a file from another without reading it.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // ns since the epoch
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const struct stat& st)
{
    FileStamp s;
    s.exists = true;
    s.size = st.st_size;
    s.modified = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.inode = st.st_ino;
    s.device = st.st_dev;
    return s;
}

FileStamp stampOf(const QByteArray& native)
{
    struct stat st {};
    return ::stat(native.constData(), &st) == 0 ? stampOf(st) : FileStamp{};
}

qint64 nowNs()
{
    timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// File times move in steps of the kernel's tick: a file changed within one step of the
// moment it was read could change again, in place and to the same size, without its stamp
// showing it. Such a copy is read afresh until the file is older than the margin. A time
// with no fraction of a second comes from a file system that keeps whole seconds.
bool oldEnough(const FileStamp& stamp, qint64 now)
{
    const qint64 margin = stamp.modified % 1'000'000'000 == 0 ? 2'000'000'000 : 50'000'000;
    return now - stamp.modified > margin;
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

// A CR without its LF, at the end of the file, ends no line.
bool endsLine(const Line& line) { return line.ending.endsWith('\n'); }

// Ends the last line before a write adds lines after it: a bare CR gets its LF, so that the
// line keeps its bytes; a line without an ending gets the file's.
void endLine(Line& line, const QByteArray& nl)
{
    if (!endsLine(line))
        line.ending = line.ending.isEmpty() ? nl : line.ending + '\n';
}

QByteArray newline(const std::vector<Line>& lines)
{
    for (const Line& l : lines)
        if (endsLine(l))
            return l.ending;
    return "\r\n";
}

QByteArray oneLine(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return toCp1252(t);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// The file that a write through this path replaces: a symbolic link is followed to the file
// it names, as far as the links go, so that the link stays.
QByteArray replacedPath(const QString& file)
{
    QFileInfo info(file);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return QFile::encodeName(depth > 0 ? info.filePath() : file);
}

// Makes something under a name beside target that nothing has yet (target, a dot and random
// letters): make(name) is false with errno EEXIST when the name is taken. Leaves the name in
// `name`, or empty when nothing was made.
template <typename Make>
bool underFreshName(const QByteArray& target, QByteArray& name, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate() | 0x80000000u, 36);
        if (make(name.constData()))
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

// Replaces the file in one rename, keeping its permissions (a new file gets what the umask
// leaves of rw for all): the bytes go to a file of the same folder, without a name until they
// are on the disk (fdatasync), which then takes the file's name, so that a reader, or the
// station after a crash, finds the old file or the new one and never a part. A symbolic link
// is kept and the file it names replaced. Where the file system has no nameless files, or
// they cannot be linked, the new file has a name beside the old one from the start. Returns
// the stamp of the new file.
std::optional<FileStamp> save(const QString& file, const Parsed& p)
{
    qsizetype size = 0;
    for (const Line& l : p.lines)
        size += l.raw.size() + l.ending.size();
    QByteArray bytes;
    bytes.reserve(size);
    for (const Line& l : p.lines) {
        bytes += l.raw;
        bytes += l.ending;
    }
    QByteArray target = QFile::encodeName(file);
    struct stat st {};
    bool exists = ::lstat(target.constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        target = replacedPath(file);
        exists = ::stat(target.constData(), &st) == 0;
    }
    const mode_t created = exists ? 0600 : 0666;
    struct stat written {};
    // The old file's permissions, the bytes, on the disk, and the stamp they make.
    const auto fill = [&](int fd) {
        return (!exists || ::fchmod(fd, st.st_mode & 0777) == 0) && writeAll(fd, bytes) && ::fdatasync(fd) == 0
               && ::fstat(fd, &written) == 0;
    };
    // Takes the file's name; the new file is removed when it cannot.
    const auto replace = [&](const QByteArray& named) -> std::optional<FileStamp> {
        if (!named.isEmpty() && ::rename(named.constData(), target.constData()) != 0) {
            ::unlink(named.constData());
            return std::nullopt;
        }
        return stampOf(written);
    };
    QByteArray named; // the new file's name while it is not yet the file's
    if (const int fd = ::open(ChangeWatch::folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, created);
        fd >= 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const auto link = [&](const char* name) {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
        };
        const bool filled = fill(fd);
        // A new file takes its name at once, unless another came first.
        const bool linked = filled && ((!exists && link(target.constData())) || underFreshName(target, named, link));
        ::close(fd);
        if (!filled)
            return std::nullopt;
        if (linked)
            return replace(named);
        // Nameless files that cannot be linked (no /proc): a named one instead.
    }
    int fd = -1;
    if (!underFreshName(target, named, [&](const char* name) {
            fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, created);
            return fd >= 0;
        }))
        return std::nullopt;
    const bool filled = fill(fd);
    ::close(fd);
    if (!filled) {
        ::unlink(named.constData());
        return std::nullopt;
    }
    return replace(named);
}

} // namespace

// A name as the caller spelled it: the reads of one entry keep their answers by the exact
// section and key asked, sparing the case-folded lookups on the next read of the same.
struct AskedKey {
    QString section;
    QString key;
    bool operator==(const AskedKey& other) const { return section == other.section && key == other.key; }
};

// The sizes and the last characters tell apart the names a program asks for (which often
// share their start); equal hashes are told apart by comparing the names.
size_t qHash(const AskedKey& k, size_t seed = 0)
{
    size_t h = seed ^ (size_t(k.section.size()) << 32) ^ size_t(k.key.size());
    const auto mix = [&h](const QString& text) {
        for (qsizetype i = std::max<qsizetype>(0, text.size() - 6); i < text.size(); ++i)
            h = (h ^ text[i].unicode()) * 0x100000001B3ULL;
    };
    mix(k.section);
    mix(k.key);
    return h;
}

struct ProfileStore::Cache {
    struct Entry {
        FileStamp stamp;
        bool trusted = false; // the stamp is old enough to tell every later change
        Parsed parsed;
        bool watched = false; // no change since it was read or checked, as the watch tells
        // What reads of this parse answered, missing keys included; emptied past kMaxAnswers
        // so that keys built from outside values cannot grow it without bound.
        static constexpr qsizetype kMaxAnswers = 4096;
        QHash<AskedKey, ProfileRead> answers;
        // The last answers again, by where the names asked keep their characters: most reads
        // name their section and key with the same constants every time, and find them here
        // without hashing the names. Open addressing, so that two constants whose places
        // fall together do not push each other out at every read; emptied when three
        // quarters full, as names built afresh for each read take new places.
        struct Recent {
            AskedKey asked;
            ProfileRead answer;
        };
        static constexpr std::size_t kRecent = 64;
        std::array<std::optional<Recent>, kRecent> recent;
        std::size_t recentKept = 0;

        static std::size_t recentSlot(const QString& section, const QString& key)
        {
            const auto at = [](const QString& s) { return quintptr(s.constData()) ^ quintptr(s.size()); };
            return std::size_t(((at(section) * 0x9E3779B97F4A7C15ULL) ^ at(key)) * 0x9E3779B97F4A7C15ULL >> 58);
        }
        const ProfileRead* findRecent(const QString& section, const QString& key) const
        {
            for (std::size_t i = recentSlot(section, key);; i = (i + 1) % kRecent) {
                const std::optional<Recent>& r = recent[i];
                if (!r)
                    return nullptr;
                if (common::sameStorage(r->asked.section, section) && common::sameStorage(r->asked.key, key))
                    return &r->answer;
            }
        }
        // read() for names the recent answers do not hold: apart, so that the common
        // answer costs no room for what this one needs.
        Q_NEVER_INLINE const ProfileRead& answer(const QString& section, const QString& key)
        {
            AskedKey asked{section, key};
            if (const auto known = answers.constFind(asked); known != answers.constEnd())
                return keepRecent(asked, *known);
            const Parsed& p = parsed;
            ProfileRead r;
            r.badLine = p.badLine;
            r.unreadable = p.unreadable;
            if (const auto s = p.sectionAt.constFind(NoCase{section}); s != p.sectionAt.constEnd()) {
                if (const auto at = s->keys.constFind(NoCase{key}); at != s->keys.constEnd()) {
                    r.value = p.lines[std::size_t(*at)].value;
                    r.found = true;
                }
            }
            if (answers.size() >= kMaxAnswers)
                answers.clear();
            answers.insert(asked, r);
            return keepRecent(asked, r);
        }
        // For names findRecent() did not find.
        const ProfileRead& keepRecent(const AskedKey& asked, const ProfileRead& answer)
        {
            if (recentKept >= kRecent * 3 / 4) {
                for (std::optional<Recent>& r : recent)
                    r.reset();
                recentKept = 0;
            }
            std::size_t i = recentSlot(asked.section, asked.key);
            while (recent[i])
                i = (i + 1) % kRecent;
            ++recentKept;
            return recent[i].emplace(Recent{asked, answer}).answer;
        }
    };
    QHash<QString, Entry> files;
    qint64 diskReads = 0;
    // The file of the last call, as most calls in a row read the same file.
    QString lastFile;
    QByteArray lastNative;
    Entry* lastEntry = nullptr; // lastFile's entry, until the table changes
    ChangeWatch ownWatch;
    ChangeWatch& watch;
    quint64 seenReports = 0; // the watch's reports when the entries were last told of them

    explicit Cache(ChangeWatch* shared) : watch(shared ? *shared : ownWatch) {}

    // The entry of file as it now stands; the entry is replaced when the file is read again.
    Entry& current(const QString& file)
    {
        if (!common::sameText(file, lastFile)) {
            lastFile = file;
            lastNative = QFile::encodeName(file);
            lastEntry = nullptr;
        }
        if (const quint64 reports = watch.reports(); reports != seenReports) {
            seenReports = reports;
            for (Entry& e : files)
                e.watched = false;
        }
        if (lastEntry && lastEntry->watched)
            return *lastEntry;
        return lookAt(file);
    }

    // current() past the watched entry of the last file: apart, so that the common answer
    // costs no room for what this one needs.
    Q_NEVER_INLINE Entry& lookAt(const QString& file)
    {
        auto it = files.find(file);
        if (it != files.end() && it->watched)
            return *(lastEntry = &*it);
        // Watched before the file is looked at: whatever happens to it later shows as a change.
        const bool watched = watch.watch(lastNative, ChangeWatch::Events::Content);
        const FileStamp stamp = stampOf(lastNative);
        if (it != files.end() && it->trusted && it->stamp == stamp) {
            it->watched = watched;
            return *(lastEntry = &*it);
        }
        const qint64 readAt = nowNs();
        ++diskReads;
        Entry e{stamp, false, parse(lastNative, stamp.size), false, {}, {}, 0};
        // Read between two stamps that agree, and old enough: later changes will show. A
        // missing file stays missing until a stamp shows it. A file too young to be trusted
        // needs no second stamp.
        e.trusted = !e.parsed.unreadable && (!stamp.exists || oldEnough(stamp, readAt))
                    && stampOf(lastNative) == stamp;
        e.watched = watched && !e.parsed.unreadable;
        if (it == files.end())
            it = files.insert(file, std::move(e));
        else
            *it = std::move(e);
        return *(lastEntry = &*it);
    }

    // After a write of our own the copy in memory is what the file holds; it is trusted on
    // the same terms as one read from disk.
    bool saveAndKeep(const QString& file, Parsed p)
    {
        lastEntry = nullptr;
        const std::optional<FileStamp> stamp = save(file, p);
        if (!stamp) {
            files.remove(file);
            return false;
        }
        p.exists = true;
        p.index();
        files.insert(file, Entry{*stamp, oldEnough(*stamp, nowNs()), std::move(p), false, {}, {}, 0});
        return true;
    }
};

ProfileStore::ProfileStore(ChangeWatch* watch) : m_cache(std::make_unique<Cache>(watch)) {}

ProfileStore::~ProfileStore() = default;

qint64 ProfileStore::diskReads() const
{
    return m_cache->diskReads;
}

ChangeWatch::Hold ProfileStore::hold() const { return m_cache->watch.hold(); }

void ProfileStore::lookAgain() const { m_cache->watch.askAgain(); }

const ProfileRead& ProfileStore::read(const QString& file, const QString& section, const QString& key) const
{
    Cache::Entry& e = m_cache->current(file);
    if (const ProfileRead* recent = e.findRecent(section, key))
        return *recent;
    return e.answer(section, key);
}

bool ProfileStore::write(const QString& file, const QString& section, const QString& key,
                         const QString& value) const
{
    Parsed p = m_cache->current(file).parsed;
    if (p.unreadable)
        return false;
    const QByteArray nl = newline(p.lines);
    const QByteArray entry = oneLine(key) + '=' + toCp1252(escapeValue(value));

    const qsizetype s = findSection(p.lines, section);
    if (s < 0) {
        if (!p.lines.empty())
            endLine(p.lines.back(), nl);
        p.lines.push_back(classify('[' + oneLine(section) + ']', nl));
        p.lines.push_back(classify(entry, nl));
    } else {
        std::size_t insertAt = std::size_t(s) + 1;
        bool replaced = false;
        for (std::size_t i = std::size_t(s) + 1; i < p.lines.size(); ++i) {
            Line& l = p.lines[i];
            if (l.kind == LineKind::Section)
                break;
            if (l.kind == LineKind::Key && same(l.name, key)) {
                QByteArray line = oneLine(l.name) + '=' + toCp1252(escapeValue(value));
                // The file holds these bytes already: replacing it would rewrite and sync
                // the same file (at every log-in, for the station's own settings).
                if (line == l.raw)
                    return true;
                l = classify(std::move(line), l.ending);
                replaced = true;
                break;
            }
            if (l.kind != LineKind::Blank)
                insertAt = i + 1;
        }
        if (!replaced) {
            endLine(p.lines[insertAt - 1], nl);
            p.lines.insert(p.lines.begin() + qsizetype(insertAt), classify(entry, nl));
        }
    }
    return m_cache->saveAndKeep(file, std::move(p));
}

bool ProfileStore::removeSection(const QString& file, const QString& section) const
{
    Parsed p = m_cache->current(file).parsed;
    const qsizetype s = p.unreadable ? -1 : findSection(p.lines, section);
    if (s < 0)
        return false;
    auto end = p.lines.begin() + s + 1;
    while (end != p.lines.end() && end->kind != LineKind::Section)
        ++end;
    p.lines.erase(p.lines.begin() + s, end);
    return m_cache->saveAndKeep(file, std::move(p));
}

QStringList ProfileStore::sections(const QString& file) const
{
    QStringList names;
    for (const Line& l : m_cache->current(file).parsed.lines)
        if (l.kind == LineKind::Section)
            names << l.name;
    return names;
}

} // namespace dalvora::platform
