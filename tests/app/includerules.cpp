/*
 * Loads the code folders into a map from path to text and checks the includes on that map alone,
 * so a test can hand in a tree that exists only in memory. Rules first collects the folders and
 * the CMake targets that stand for them, then reads from the CMake calls which folder links which.
 * With that known, breaches() checks the public headers folder by folder and after them the
 * includes of each source file. An include is resolved to a path of the tree first; what does not
 * resolve is left alone.
 */
#include "includerules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace dalvora::test::includerules {

namespace {

// The folders that are not built by dalvora_subsystem, with their CMake target.
struct FixedFolder {
    const char* path;
    const char* target;
};
// A subsystem's target can be worked out from its folder name; these have to be written down. The
// order does not decide which folder owns a file: folderOf() takes the longest match, so
// component/control wins over component.
constexpr FixedFolder kFixedFolders[] = {
    {"common", "dalvora_common"},       {"platform", "dalvora_platform"},
    {"main/app", "dalvora_app"},        {"component", "dalvora_component"},
    {"component/control", "dalvora_component_control"},
    {"tsp", "qavtsp"},                  {"tsp/host", "qavtsp_host"},
    {"sample", "dalvora_sample"},
};
// Every folder may include from these, each from the ones before it.
const QStringList kFirstFolders = {QStringLiteral("common"), QStringLiteral("platform")};
// main is read as a whole, so a new subsystem needs no entry here.
const QStringList kCodeRoots = {QStringLiteral("common"), QStringLiteral("platform"), QStringLiteral("main"),
                                QStringLiteral("component"), QStringLiteral("tsp"), QStringLiteral("sample")};
// The slashes on both sides keep a file such as windowsettings.h from counting as a window.
const QString kWindows = QStringLiteral("/windows/");

// The last part of the path names the header: component/control gives component/control/control.h.
QString publicHeader(const QString& folder) { return folder + u'/' + folder.section(u'/', -1) + QStringLiteral(".h"); }
QString windowsHeader(const QString& folder) { return folder + QStringLiteral("/windows/windows.h"); }

struct Include {
    int line;
    QString written;
    QString resolved; // empty: not a file of the tree (a system header, a generated file)
};

// The quoted includes of path, each resolved as the compiler does: beside the file, then from
// the top of the tree, then from main/.
QList<Include> includesOf(const Tree& tree, const QString& path)
{
    // Angle brackets do not match, so system headers give no entry. The raw string needs its own
    // delimiter because the pattern itself holds a parenthesis followed by a quote.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    const QString dir = path.section(u'/', 0, -2);
    QList<Include> found;
    int line = 0;
    // A path that is not in the tree gives an empty text and so no includes; listed() relies on
    // this when the public header is missing.
    for (const QByteArray& text : tree.value(path).split('\n')) {
        ++line;
        const QRegularExpressionMatch m = include.match(QString::fromUtf8(text));
        if (!m.hasMatch())
            continue;
        Include inc{line, m.captured(1), {}};
        const QStringList candidates{dir + u'/' + inc.written, inc.written, QStringLiteral("main/") + inc.written};
        for (const QString& candidate : candidates) {
            // The keys of the tree hold no dots, so main/calls/../cti/tabcom.h has to become
            // main/cti/tabcom.h before the look-up.
            const QString clean = QDir::cleanPath(candidate);
            if (tree.contains(clean)) {
                inc.resolved = clean;
                break;
            }
        }
        found.append(inc);
    }
    return found;
}

// The folders and links of one tree, worked out once in the constructor; the checks after that
// only read them.
class Rules {
public:
    explicit Rules(const Tree& tree) : tree_(tree)
    {
        QMap<QString, QString> folderOfTarget;
        for (const FixedFolder& f : kFixedFolders) {
            folders_.append(QString::fromLatin1(f.path));
            folderOfTarget.insert(QString::fromLatin1(f.target), QString::fromLatin1(f.path));
        }
        // Only a CMake file directly inside main/<name>/ can declare a subsystem, and only if it
        // makes the dalvora_subsystem call.
        static const QRegularExpression subsystemFile(QStringLiteral(R"(^main/(\w+)/CMakeLists\.txt$)"));
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            const QRegularExpressionMatch m = subsystemFile.match(it.key());
            if (m.hasMatch() && it.value().contains("dalvora_subsystem(")) {
                const QString folder = QStringLiteral("main/") + m.captured(1);
                folders_.append(folder);
                folderOfTarget.insert(QStringLiteral("dalvora_") + m.captured(1), folder);
                // The window target stands for the same folder, so a link to
                // dalvora_foundation_windows counts as a link to main/foundation.
                folderOfTarget.insert(QStringLiteral("dalvora_") + m.captured(1) + QStringLiteral("_windows"), folder);
            }
        }
        // Comes last, because a link is kept only if both of its targets are already in the map.
        readLinks(folderOfTarget);
    }

    QStringList breaches() const
    {
        QStringList found;
        for (const QString& folder : folders_)
            checkPublicHeaders(folder, found);
        for (auto it = tree_.begin(); it != tree_.end(); ++it) {
            const QString folder = folderOf(it.key());
            // A file outside the code folders has no folder and is passed over.
            if (!folder.isEmpty() && !it.key().endsWith(QLatin1String("CMakeLists.txt")))
                checkFile(it.key(), folder, found);
        }
        return found;
    }

private:
    // Which folders each folder links, from its dalvora_subsystem or target_link_libraries call.
    void readLinks(const QMap<QString, QString>& folderOfTarget)
    {
        // The arguments run up to the first closing parenthesis, across line breaks too.
        static const QRegularExpression call(QStringLiteral(R"((dalvora_subsystem|target_link_libraries)\s*\(([^)]*)\))"));
        static const QRegularExpression comment(QStringLiteral("#[^\n]*"));
        static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
        for (auto it = tree_.begin(); it != tree_.end(); ++it) {
            if (!it.key().endsWith(QLatin1String("CMakeLists.txt")))
                continue;
            // Comments go first, so that a word or a parenthesis in one is not taken for part of a
            // call.
            const QString text = QString::fromUtf8(it.value()).remove(comment);
            for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
                QStringList words = m.captured(2).split(blanks, Qt::SkipEmptyParts);
                if (words.isEmpty())
                    continue;
                // The first word is the target itself: cti in dalvora_subsystem becomes
                // dalvora_cti, while target_link_libraries already has the full name.
                const QString target = m.captured(1) == QLatin1String("dalvora_subsystem")
                                           ? QStringLiteral("dalvora_") + words.takeFirst()
                                           : words.takeFirst();
                const QString folder = folderOfTarget.value(target);
                for (const QString& word : words) {
                    // Keywords such as DEPS and outside targets such as Qt6::Gui are not in the
                    // map, give an empty folder and drop out.
                    const QString linked = folderOfTarget.value(word);
                    if (!folder.isEmpty() && !linked.isEmpty() && linked != folder)
                        links_[folder].insert(linked);
                }
            }
        }
    }

    // Whether folder may include from other: a first folder before it, the folder it is nested
    // in (the provider's host loads the provider, whose types it shares), or one it links,
    // directly or through the folders it links.
    bool builtOn(const QString& folder, const QString& other) const
    {
        // Holds in one direction only: tsp/host may include from tsp, but tsp not from tsp/host.
        if (folder.startsWith(other + u'/'))
            return true;
        const qsizetype first = kFirstFolders.indexOf(other);
        if (first >= 0) {
            const qsizetype own = kFirstFolders.indexOf(folder);
            // common is 0 and platform 1: platform may include from common (0 < 1), common not
            // from platform. A folder outside the list has -1 and may include from both.
            return own < 0 || first < own;
        }
        // Walks the links from folder until it meets other; seen keeps folders that link each
        // other from being walked forever.
        QSet<QString> seen;
        QStringList next{folder};
        while (!next.isEmpty()) {
            for (const QString& linked : links_.value(next.takeLast())) {
                if (linked == other)
                    return true;
                if (!seen.contains(linked)) {
                    seen.insert(linked);
                    next.append(linked);
                }
            }
        }
        return false;
    }

    // The innermost code folder that holds path; empty outside them.
    QString folderOf(const QString& path) const
    {
        QString best;
        // tsp/host/host.h lies under both tsp and tsp/host, and the longer one owns it. The added
        // slash keeps a folder from claiming a neighbour whose name merely begins the same.
        for (const QString& folder : folders_)
            if (path.startsWith(folder + u'/') && folder.size() > best.size())
                best = folder;
        return best;
    }

    // Whether any path begins with prefix. The keys are sorted, so if the first one not below
    // prefix does not begin with it, none does.
    bool holdsFiles(const QString& prefix) const
    {
        const auto it = tree_.lowerBound(prefix);
        return it != tree_.end() && it.key().startsWith(prefix);
    }

    // The public header that lists header, a file of folder.
    QString listerOf(const QString& folder, const QString& header) const
    {
        return header.startsWith(folder + kWindows) ? windowsHeader(folder) : publicHeader(folder);
    }

    // Whether another folder may include header. The public header itself always counts; otherwise
    // it must name header directly, as the headers it lists are not searched in turn.
    bool listed(const QString& folder, const QString& header) const
    {
        const QString lister = listerOf(folder, header);
        if (header == lister)
            return true;
        for (const Include& inc : includesOf(tree_, lister))
            if (inc.resolved == header)
                return true;
        return false;
    }

    void checkPublicHeaders(const QString& folder, QStringList& found) const
    {
        const bool hasWindows = holdsFiles(folder + kWindows);
        for (const QString& header : {publicHeader(folder), windowsHeader(folder)}) {
            const bool windows = header == windowsHeader(folder);
            if (windows && !hasWindows)
                continue;
            if (!tree_.contains(header)) {
                // A fixed folder that the tree does not have at all owes no header, which lets a
                // small test tree leave folders out.
                if (holdsFiles(folder + u'/'))
                    found.append(header + QStringLiteral(": missing: the public header of ") + folder + u'/');
                continue;
            }
            for (const Include& inc : includesOf(tree_, header)) {
                if (inc.resolved.isEmpty())
                    continue;
                // Wrong in two ways: the header belongs to another folder, or it is on the other
                // side of windows/ than the header listing it.
                if (folderOf(inc.resolved) != folder || inc.resolved.startsWith(folder + kWindows) != windows)
                    found.append(QStringLiteral("%1:%2: lists %3, which is not one of the headers it stands for")
                                     .arg(header).arg(inc.line).arg(inc.written));
            }
        }
    }

    void checkFile(const QString& path, const QString& folder, QStringList& found) const
    {
        // main/app and the folders outside main/ are not held to the rule on windows.
        const bool logic = folder.startsWith(QLatin1String("main/")) && folder != QLatin1String("main/app")
                           && !path.startsWith(folder + kWindows);
        for (const Include& inc : includesOf(tree_, path)) {
            if (inc.resolved.isEmpty())
                continue;
            const QString where = QStringLiteral("%1:%2: ").arg(path).arg(inc.line);
            // No continue here: the same include can also break one of the rules below and then
            // gives two breaches.
            if (logic && inc.resolved.contains(kWindows))
                found.append(where + QStringLiteral("includes the window %1 outside windows/").arg(inc.written));
            const QString other = folderOf(inc.resolved);
            if (other.isEmpty() || other == folder)
                continue;
            // At most one of these two is named: listing matters only once the folder may be
            // included from at all.
            if (!builtOn(folder, other))
                found.append(where + QStringLiteral("%1 is not built on %2, but includes %3").arg(folder, other, inc.written));
            else if (!listed(other, inc.resolved))
                found.append(where + QStringLiteral("includes %1, which %2 does not list")
                                         .arg(inc.written, listerOf(other, inc.resolved)));
        }
    }

    // Borrowed, so the tree must outlive the Rules; breaches() below uses them up within one call.
    const Tree& tree_;
    // The fixed folders, then the subsystems in path order; breaches of the public headers come
    // out in this order.
    QStringList folders_;
    // Direct links only; builtOn() follows them further.
    QMap<QString, QSet<QString>> links_;
};

} // namespace

// A root that does not exist adds nothing and raises no error, so a caller has to make sure that
// files were found. The map sorts the paths, whatever order the disk gives them in.
Tree read(const QString& sourceDir)
{
    Tree tree;
    const QDir top(sourceDir);
    for (const QString& root : kCodeRoots) {
        QDirIterator it(top.filePath(root), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("CMakeLists.txt")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                tree.insert(top.relativeFilePath(file.fileName()), file.readAll());
        }
    }
    return tree;
}

QStringList breaches(const Tree& tree) { return Rules(tree).breaches(); }

} // namespace dalvora::test::includerules
