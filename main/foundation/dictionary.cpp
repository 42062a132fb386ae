#include "dictionary.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QRegularExpression>

namespace dalvora::foundation {
namespace {

bool readLines(const QString& path, QStringList& lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    lines = platform::fromCp1252(bytes).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return true;
}

bool ignored(const QString& line)
{
    return line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';'));
}

} // namespace

QString Dictionary::unescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar n = text[i + 1];
            if (n == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (n == QLatin1Char('t')) {
                out += QLatin1Char('\t');
                ++i;
                continue;
            }
            if (n == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool Dictionary::parseLine(const QString& line, QString& key, std::array<QString, kLanguages>& texts)
{
    static const QRegularExpression keyPattern(QStringLiteral("^#(0|[1-9][0-9]{0,9})$"));
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != kLanguages + 1 || !keyPattern.match(fields[0]).hasMatch())
        return false;
    key = fields[0];
    for (int i = 0; i < kLanguages; ++i)
        texts[std::size_t(i)] = unescape(fields[i + 1]);
    return true;
}

bool Dictionary::load()
{
    unload();

    bool ok = false;
    const int index = m_languageText.trimmed().toInt(&ok);
    m_language = 1;
    QStringList names;
    if (readLines(m_secondFile, names)) {
        for (const QString& line : names) {
            if (ignored(line))
                continue;
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            bool numberOk = false;
            const int n = line.left(tab).trimmed().toInt(&numberOk);
            if (tab > 0 && numberOk && n >= 1 && n <= kLanguages)
                m_names.insert(n, line.mid(tab + 1).trimmed());
            else
                m_problems << QStringLiteral("ligne de langue invalide : ") + line.left(40);
        }
    } else {
        m_problems << QStringLiteral("fichier des langues illisible : ") + m_secondFile;
    }
    const bool known = ok && index >= 1 && index <= kLanguages
                       && (m_names.isEmpty() || m_names.contains(index));
    if (known)
        m_language = index;
    else
        m_problems << QStringLiteral("langue inconnue : ") + m_languageText.left(20)
                          + QStringLiteral(", langue 1 utilisée");

    QStringList lines;
    if (!readLines(m_firstFile, lines)) {
        m_problems.prepend(QStringLiteral("dictionnaire illisible : ") + m_firstFile);
        return false;
    }
    int number = 0;
    for (const QString& line : lines) {
        ++number;
        if (ignored(line))
            continue;
        QString key;
        std::array<QString, kLanguages> texts;
        if (!parseLine(line, key, texts)) {
            m_problems << QStringLiteral("ligne ") + QString::number(number)
                              + QStringLiteral(" invalide dans ") + m_firstFile;
            continue;
        }
        const QString& text = texts[std::size_t(m_language - 1)];
        if (!text.isEmpty())
            m_texts.insert(key, text);
    }
    m_loaded = true;
    return true;
}

void Dictionary::unload()
{
    m_loaded = false;
    m_texts.clear();
    m_names.clear();
    m_problems.clear();
}

QString Dictionary::lookup(const QString& key) const
{
    const auto it = m_texts.constFind(key);
    return it == m_texts.constEnd() ? key : *it;
}

} // namespace dalvora::foundation
