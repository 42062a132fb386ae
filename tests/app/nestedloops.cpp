#include "nestedloops.h"

#include "tests/support/waitregistry.h"

#include <QRegularExpression>
#include <QSet>

namespace dalvora::test::nestedloops {

namespace {

const QStringList kProgramRoots = {QStringLiteral("common/"), QStringLiteral("platform/"), QStringLiteral("main/")};

// Whether the quote at i separates digits (1'000): the token it stands in begins with a digit.
// Otherwise it opens a character literal, with its prefix if any (u'*').
bool inANumber(const QString& text, qsizetype i)
{
    qsizetype start = i;
    while (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1] == u'_' || text[start - 1] == u'\''))
        --start;
    return start < i && text[start].isDigit();
}

// The text with its comments and the contents of its string and character literals blanked,
// lines kept, so that what is left is code.
QString codeOnly(const QString& text)
{
    QString out = text;
    enum { Code, Line, Block, String, Char } state = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/')
                state = Line;
            else if (c == u'/' && next == u'*')
                state = Block;
            else if (c == u'"')
                state = String;
            else if (c == u'\'' && !inANumber(out, i))
                state = Char;
            if (state == Line || state == Block)
                out[i] = u' ';
            break;
        case Line:
            if (c == u'\n')
                state = Code;
            else
                out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                out[i] = out[i + 1] = u' ';
                ++i;
                state = Code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        case String:
        case Char:
            if (c == u'\\') {
                out[i] = u' ';
                if (i + 1 < out.size() && out[i + 1] != u'\n')
                    out[++i] = u' ';
            } else if (c == (state == String ? u'"' : u'\'')) {
                state = Code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        }
    }
    return out;
}

// The names the file (or its header beside it) declares as a database query or as the
// application: their exec() runs no nested loop.
QSet<QString> queriesAndApplications(const QString& code)
{
    static const QRegularExpression declared(QStringLiteral(
        R"re(\b(?:QSqlQuery|Q(?:Core|Gui)?Application)\b\s*>?\s*[&*]?\s*(\w+)\b)re"));
    QSet<QString> names;
    for (auto it = declared.globalMatch(code); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

// Whether a match of what stands before position at with what it opened still open there: the
// parenthesis of a call (close ')'), or the block a declaration lies in (close '}').
bool stillOpenAt(const QString& code, qsizetype at, const QRegularExpression& opener, QChar open, QChar close)
{
    for (auto it = opener.globalMatch(code.left(at)); it.hasNext();) {
        int depth = 0;
        bool closed = false;
        for (qsizetype i = it.next().capturedEnd(); i < at && !closed; ++i) {
            if (code[i] == open)
                ++depth;
            else if (code[i] == close)
                closed = --depth < 0;
        }
        if (!closed)
            return true;
    }
    return false;
}

// Inside the parentheses of a runNested(...) call, or after a NestedWaits::Scope of a block
// still open.
bool declared(const QString& code, qsizetype at)
{
    static const QRegularExpression call(QStringLiteral(R"re(\brunNested\s*\()re"));
    static const QRegularExpression scope(QStringLiteral(R"re(\bNestedWaits::Scope\s+\w+(?=\s*[({]))re"));
    return stillOpenAt(code, at, call, u'(', u')') || stillOpenAt(code, at, scope, u'{', u'}');
}

bool inTheProgram(const QString& path)
{
    return (path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h")))
           && std::any_of(kProgramRoots.cbegin(), kProgramRoots.cend(), [&](const QString& root) { return path.startsWith(root); });
}

QString lineOf(const QByteArray& text, int line) { return QString::fromUtf8(text).split(u'\n').value(line - 1).trimmed(); }

QString headerBeside(const QString& path)
{
    return path.endsWith(QLatin1String(".cpp")) ? path.chopped(4) + QStringLiteral(".h") : QString();
}

} // namespace

QStringList undeclared(const includerules::Tree& tree)
{
    // A receiver's exec(), a qualified one (QDialog::exec, QMenu::exec), a bare one (a modal
    // window's own), and Qt's static dialogs.
    static const QRegularExpression loop(QStringLiteral(
        R"re((?:(?:(\w+)|[)\]])\s*(?:\.|->)\s*|\b\w+\s*::\s*|(?<![\w.>:]))exec\s*\()re"
        R"re(|\bQ(?:Color|File|Font|Input)Dialog\s*::\s*get\w+\s*\()re"
        R"re(|\bQMessageBox\s*::\s*(?:information|warning|critical|question|about|aboutQt)\s*\()re"));
    QStringList found;
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        const QString& path = file.key();
        if (!inTheProgram(path))
            continue;
        const QString code = codeOnly(QString::fromUtf8(file.value()));
        const QSet<QString> excluded =
            queriesAndApplications(code) + queriesAndApplications(codeOnly(QString::fromUtf8(tree.value(headerBeside(path)))));
        for (auto it = loop.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (excluded.contains(m.captured(1)) || declared(code, m.capturedStart()))
                continue;
            const int line = int(code.left(m.capturedStart()).count(u'\n')) + 1;
            found << QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(lineOf(file.value(), line));
        }
    }
    return found;
}

QStringList unnamed(const includerules::Tree& tree)
{
    // A WaitSite made (a braced or parenthesised value, or an object declared), not one
    // referred to, nor the type's own definition.
    static const QRegularExpression made(QStringLiteral(R"re((?<!struct\s)\bWaitSite\s*(?:[{(]|\w+\s*[{(=]))re"));
    static const QRegularExpression named(QStringLiteral(R"re(\bwaits::k(\w+)\b)re"));
    const QString registry = QLatin1String(waitregistry::kPath);
    QStringList found;
    QSet<QString> given;
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        const QString& path = file.key();
        if (!inTheProgram(path) || path == registry)
            continue;
        const QString code = codeOnly(QString::fromUtf8(file.value()));
        for (auto it = named.globalMatch(code); it.hasNext();)
            given.insert(it.next().captured(1));
        for (auto it = made.globalMatch(code); it.hasNext();) {
            const int line = int(code.left(it.next().capturedStart()).count(u'\n')) + 1;
            found << QStringLiteral("%1:%2: a wait named outside the registry: %3").arg(path).arg(line).arg(lineOf(file.value(), line));
        }
    }
    QSet<QString> declared;
    for (const waitregistry::Declared& d : waitregistry::declared(tree.value(registry))) {
        const QString at = QStringLiteral("%1:%2: ").arg(registry).arg(d.line);
        if (d.constant != d.name)
            found << at + QStringLiteral("k%1 carries the name %2").arg(d.constant, d.name);
        if (declared.contains(d.name))
            found << at + QStringLiteral("%1 is declared twice").arg(d.name);
        declared.insert(d.name);
        if (!given.contains(d.constant))
            found << at + QStringLiteral("no wait of the program is named %1").arg(d.name);
    }
    return found;
}

} // namespace dalvora::test::nestedloops
