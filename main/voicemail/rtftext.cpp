#include "rtftext.h"

#include "platform/cp1252.h"

#include <QVector>

namespace dalvora::voicemail {

namespace {

bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Destinations whose text is not the document's.
bool ignoree(QByteArrayView mot)
{
    static const char* const kWords[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                        "listtable", "listoverridetable", "generator", "themedata", "xmlnstbl"};
    for (const char* m : kWords)
        if (mot == QByteArrayView(m))
            return true;
    return false;
}

int hexa(char c)
{
    if (chiffre(c))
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
    QByteArray octets; // the current run of code-page bytes
    const auto emptyAll = [&] {
        textProtocol += platform::fromCp1252(octets);
        octets.clear();
    };
    struct Group {
        bool ignore = false;
        int uc = 1; // characters that stand in for a \u character
    };
    QVector<Group> pile{Group{}};
    int aSauter = 0;
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            pile.append(pile.last());
            aSauter = 0;
        } else if (c == '}') {
            if (pile.size() > 1)
                pile.removeLast();
            aSauter = 0;
        } else if (c == '\\' && i + 1 < n) {
            const char d = rtf[++i];
            if (d == '\'' && i + 2 < n) {
                const int h = hexa(rtf[i + 1]), l = hexa(rtf[i + 2]);
                i += 2;
                if (aSauter > 0)
                    --aSauter;
                else if (h >= 0 && l >= 0 && !pile.last().ignore)
                    octets.append(char(h * 16 + l));
            } else if (lettre(d)) {
                qsizetype debut = i;
                while (i < n && lettre(rtf[i]))
                    ++i;
                const QByteArrayView mot = rtf.sliced(debut, i - debut);
                qsizetype p = i;
                if (p < n && rtf[p] == '-')
                    ++p;
                while (p < n && chiffre(rtf[p]))
                    ++p;
                const bool aParam = p > i;
                const int param = aParam ? QByteArray(rtf.sliced(i, p - i).data(), p - i).toInt() : 0;
                i = p;
                if (i < n && rtf[i] != ' ')
                    --i; // the delimiter belongs to the text
                Group& g = pile.last();
                if (ignoree(mot)) {
                    g.ignore = true;
                } else if (g.ignore) {
                } else if (mot == "par" || mot == "line") {
                    octets.append('\n');
                } else if (mot == "tab") {
                    octets.append('\t');
                } else if (mot == "uc") {
                    g.uc = param;
                } else if (mot == "u") {
                    emptyAll();
                    textProtocol += QChar(char16_t(param < 0 ? param + 65536 : param));
                    aSauter = g.uc;
                }
            } else if (d == '*') {
                pile.last().ignore = true;
            } else if (d == '~') {
                if (!pile.last().ignore)
                    octets.append('\xa0');
            } else if (d == '\\' || d == '{' || d == '}') {
                if (!pile.last().ignore)
                    octets.append(d);
            } else if (d == '\n' || d == '\r') {
                if (!pile.last().ignore)
                    octets.append('\n');
            }
        } else if (c == '\r' || c == '\n') {
        } else if (aSauter > 0) {
            --aSauter;
        } else if (!pile.last().ignore) {
            octets.append(c);
        }
    }
    emptyAll();
    return textProtocol;
}

} // namespace dalvora::voicemail
