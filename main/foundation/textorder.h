#pragma once
// Names and texts in the order of the dictionary's language, as its speakers expect them:
// an accented letter stands among its base letters ("Émilie" with the E) and small and
// capital letters together ("de la Tour" with the D), case and accents setting apart only
// texts otherwise equal. Every list the agent or the supervisor sorts or searches by name
// uses it, rather than the order of the UTF-16 code units, which puts those after "Z".
#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace dalvora::foundation {

class TextOrder {
public:
    explicit TextOrder(const QLocale& locale = QLocale(QLocale::French, QLocale::France));

    void setLocale(const QLocale& locale);
    QLocale locale() const { return m_collator.locale(); }

    // Below 0, 0 or above 0 as a sorts before, with or after b.
    int compare(QStringView a, QStringView b) const { return m_collator.compare(a, b); }
    bool lessThan(QStringView a, QStringView b) const { return compare(a, b) < 0; }
    // The key that orders a text as compare() does, for sorting many texts at once.
    QCollatorSortKey sortKey(const QString& text) const { return m_collator.sortKey(text); }

    // The text starts with beginning, case and accents ignored: "é" begins "Émilie".
    static bool startsWith(QStringView text, QStringView beginning);
    // The text in small letters, without its accents: the form the find compares. No text
    // that starts with one of the same form sorts before it.
    static QString folded(QStringView text);

private:
    QCollator m_collator;
};

} // namespace dalvora::foundation
