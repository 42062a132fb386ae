#pragma once
// The language dictionary component (IvFileDictionary): two file paths and a
// language index are set, then load; lookup answers the text stored under a key such as
// "#102", or the key itself when there is none.
//
// Our format. First file (VYL.lg), Windows-1252 text, one line per text:
//   #<n> TAB <French> TAB <English> TAB <German> TAB <Catalan> TAB <Spanish>
// Blank lines and lines starting with ";" are ignored. Inside a text "\n" is a line break,
// "\t" a tab and "\\" a backslash. Second file (language.txt): lines "<index> TAB <name>"
// for the languages 1 to 5, in the column order above. The language index picks the column.
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

namespace dalvora::foundation {

class Dictionary {
public:
    static constexpr int kLanguages = 5;

    void setFirstFile(const QString& path) { m_firstFile = path; }   // dispatch id 52
    void setSecondFile(const QString& path) { m_secondFile = path; } // dispatch id 53
    void setLanguage(int index) { m_languageText = QString::number(index); } // id 25, at load
    void setLanguage(const QString& text) { m_languageText = text; }  // id 25, at a switch

    // Dispatch id 46. False when the first file cannot be read; lookups then answer keys.
    // Lines it could not use and a language it does not know are listed in problems().
    bool load();
    // Dispatch id 48.
    void unload();
    // Dispatch id 50.
    QString lookup(const QString& key) const;

    bool isLoaded() const { return m_loaded; }
    int language() const { return m_language; } // the column in use, 1 to 5
    const QStringList& problems() const { return m_problems; }
    // Language names of the second file, by index (empty when it gave none).
    const QHash<int, QString>& languageNames() const { return m_names; }

    // One line of the first file split into its fields, escapes undone; false (fields
    // unchanged) for a line that is not "#<n>" and five texts.
    static bool parseLine(const QString& line, QString& key, std::array<QString, kLanguages>& texts);

private:
    QString m_firstFile;
    QString m_secondFile;
    QString m_languageText = QStringLiteral("1");
    bool m_loaded = false;
    int m_language = 1;
    QHash<QString, QString> m_texts; // key -> text of the loaded language
    QHash<int, QString> m_names;
    QStringList m_problems;
};

} // namespace dalvora::foundation
