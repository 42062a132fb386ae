/*
 * Turns the bytes of a vCard into a ContactCard, and builds the text of a new card. Reading joins
 * folded lines first, then splits each line at its first colon into a name with parameters and a
 * value, passing over properties it has no use for. The card is handed out only once both its
 * beginning and its end have been seen.
 */
#include "integrations/contactsvcard.h"

#include <QStringList>

namespace dalvora::integrations {

namespace {

// Folded lines (a CR LF or LF followed by a blank or a tab) are joined back.
QStringList unfoldedLines(const QString& content)
{
    QStringList out;
    for (QString line : content.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only the first blank is dropped: "TEL:0123" followed by " 456" gives "TEL:0123456". The
        // very first line has nothing to join and is kept as it is.
        if (!out.isEmpty() && (line.startsWith(u' ') || line.startsWith(u'\t')))
            out.last() += line.mid(1);
        else
            out << line;
    }
    return out;
}

// Undoes backslash escapes: "\n" or "\N" becomes a line break, and "A\,B" becomes "A,B". A
// backslash at the very end is kept.
QString textValue(const QString& v)
{
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\\' && i + 1 < v.size()) {
            const QChar c = v[++i];
            out += (c == u'n' || c == u'N') ? QChar(u'\n') : c;
        } else {
            out += v[i];
        }
    }
    return out;
}

} // namespace

std::optional<ContactCard> readVCard(const QByteArray& bytes)
{
    const QStringList rows = unfoldedLines(QString::fromUtf8(bytes));
    ContactCard card;
    bool beginning = false;
    bool finish = false;
    for (const QString& line : rows) {
        const qsizetype colon = line.indexOf(u':');
        // A line with no colon, or with nothing before it, has no property name.
        if (colon <= 0)
            continue;
        QStringList nameAndParams = line.left(colon).split(u';');
        QString nameText = nameAndParams.takeFirst().toUpper();
        if (const qsizetype point = nameText.lastIndexOf(u'.'); point >= 0)
            nameText = nameText.mid(point + 1); // item1.TEL
        const QString fieldValue = line.mid(colon + 1);
        if (nameText == QLatin1String("BEGIN") && fieldValue.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0)
            beginning = true;
        else if (nameText == QLatin1String("END") && beginning)
            finish = true;
        else if (nameText == QLatin1String("FN"))
            card.fullName = textValue(fieldValue);
        else if (nameText == QLatin1String("ORG"))
            card.company = textValue(fieldValue.section(u';', 0, 0));
        else if (nameText == QLatin1String("TEL")) {
            // Types are searched as plain text, so both "TEL;CELL" and "TEL;TYPE=cell" are
            // recognised.
            const QString types = nameAndParams.join(u';').toUpper();
            QString numberValue = fieldValue.trimmed();
            if (numberValue.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                numberValue = numberValue.mid(4);
            if (numberValue.isEmpty())
                continue;
            // The order decides for numbers of several types: "TYPE=WORK,CELL" counts as mobile,
            // not business.
            if (types.contains(QLatin1String("CELL")))
                card.mobile << numberValue;
            else if (types.contains(QLatin1String("MAIN")))
                card.companyMain << numberValue;
            else if (types.contains(QLatin1String("WORK")))
                card.business << numberValue;
            else
                card.other << numberValue;
        }
    }
    // A file cut off before END gives no card, even if fields were already filled.
    if (!beginning || !finish)
        return std::nullopt;
    return card;
}

QByteArray writeVCard(const QString& uid, const QString& business)
{
    // A line break left in the number would end the TEL line early and start another property.
    QString numberValue = business;
    numberValue.remove(u'\r').remove(u'\n');
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid.toUtf8() + "\r\nFN:\r\nN:;;;;\r\nTEL;TYPE=WORK,VOICE:"
           + numberValue.toUtf8() + "\r\nEND:VCARD\r\n";
}

} // namespace dalvora::integrations
