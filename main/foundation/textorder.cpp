#include "textorder.h"

namespace dalvora::foundation {

TextOrder::TextOrder(const QLocale& locale) : m_collator(locale) {}

void TextOrder::setLocale(const QLocale& locale) { m_collator.setLocale(locale); }

QString TextOrder::folded(QStringView text)
{
    // Decomposed, an accented letter is its base letter followed by its marks.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing)
            out += ch;
    return out.toCaseFolded();
}

bool TextOrder::startsWith(QStringView text, QStringView beginning)
{
    return folded(text).startsWith(folded(beginning));
}

} // namespace dalvora::foundation
