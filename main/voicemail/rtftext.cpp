/*
 * Turns RTF bytes into plain text in a single pass. A stack of groups carries the settings that
 * braces open and close, while plain characters and hex escapes collect as a run of code-page
 * bytes. That run is decoded before each Unicode escape and once more at the end, so both kinds of
 * text come out in input order. Control words without a branch here leave no trace in the result.
 */
#include "rtftext.h"

#include "platform/cp1252.h"

#include <QVector>

namespace dalvora::voicemail {

namespace {

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Destinations whose text is not the document's.
bool isIgnored(QByteArrayView word)
{
    static const char* const kWords[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                        "listtable", "listoverridetable", "generator", "themedata", "xmlnstbl"};
    for (const char* m : kWords)
        if (word == QByteArrayView(m))
            return true;
    return false;
}

// Gives -1 for a character that is no hex digit, which makes the caller drop the whole pair.
int hexa(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString rtfText(QByteArrayView rtf)
{
    QString textProtocol;
    QByteArray bytes; // the current run of code-page bytes
    // Has to run before a character goes straight into textProtocol, or the bytes read earlier
    // would land after it.
    const auto emptyAll = [&] {
        textProtocol += platform::fromCp1252(bytes);
        bytes.clear();
    };
    struct Group {
        bool ignore = false;
        int uc = 1; // characters that stand in for a \u character
    };
    QVector<Group> stack{Group{}};
    int toSkip = 0;
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            // The new group starts as a copy, so it inherits the skipping and the fallback count;
            // the closing brace drops the copy and the outer values apply again.
            stack.append(stack.last());
            toSkip = 0;
        } else if (c == '}') {
            // The base group is never popped, so stack.last() stays valid when closing braces
            // outnumber opening ones.
            if (stack.size() > 1)
                stack.removeLast();
            toSkip = 0;
        } else if (c == '\\' && i + 1 < n) {
            const char d = rtf[++i];
            if (d == '\'' && i + 2 < n) {
                // Both digits form one byte: "e9" gives 14 * 16 + 9 = 233, an e with an acute
                // accent. As a fallback, the whole escape counts as one character.
                const int h = hexa(rtf[i + 1]), l = hexa(rtf[i + 2]);
                i += 2;
                if (toSkip > 0)
                    --toSkip;
                else if (h >= 0 && l >= 0 && !stack.last().ignore)
                    bytes.append(char(h * 16 + l));
            } else if (letter(d)) {
                qsizetype beginning = i;
                while (i < n && letter(rtf[i]))
                    ++i;
                const QByteArrayView word = rtf.sliced(beginning, i - beginning);
                qsizetype p = i;
                if (p < n && rtf[p] == '-')
                    ++p;
                while (p < n && isDigit(rtf[p]))
                    ++p;
                const bool aParam = p > i;
                const int param = aParam ? QByteArray(rtf.sliced(i, p - i).data(), p - i).toInt() : 0;
                i = p;
                // A space after a control word is swallowed. Anything else is stepped back over,
                // so that the loop's ++i lands on it: in "\par\tab" the second backslash is read
                // as a new control.
                if (i < n && rtf[i] != ' ')
                    --i; // the delimiter belongs to the text
                Group& g = stack.last();
                if (isIgnored(word)) {
                    // Set on the innermost group, so the skipping ends with its closing brace.
                    g.ignore = true;
                } else if (g.ignore) {
                } else if (word == "par" || word == "line") {
                    bytes.append('\n');
                } else if (word == "tab") {
                    bytes.append('\t');
                } else if (word == "uc") {
                    g.uc = param;
                } else if (word == "u") {
                    emptyAll();
                    // RTF writes the code as a signed 16-bit number, so values above 32767 arrive
                    // negative: -10179 + 65536 = 55357.
                    textProtocol += QChar(char16_t(param < 0 ? param + 65536 : param));
                    toSkip = g.uc;
                }
            } else if (d == '*') {
                stack.last().ignore = true;
            } else if (d == '~') {
                if (!stack.last().ignore)
                    bytes.append('\xa0');
            } else if (d == '\\' || d == '{' || d == '}') {
                if (!stack.last().ignore)
                    bytes.append(d);
            } else if (d == '\n' || d == '\r') {
                // An escaped line end counts as a paragraph. With CR LF only the CR gets here; the
                // LF is then dropped as a bare line end, which leaves one newline.
                if (!stack.last().ignore)
                    bytes.append('\n');
            }
        } else if (c == '\r' || c == '\n') {
        } else if (toSkip > 0) {
            --toSkip;
        } else if (!stack.last().ignore) {
            bytes.append(c);
        }
    }
    emptyAll();
    return textProtocol;
}

} // namespace dalvora::voicemail
