#pragma once
// The plain text of a rich-text (RTF) file, for the sample greeting text: groups, control
// words and symbols, paragraphs and tabs, "\'hh" in the Windows code page and "\uN" with its
// fallback; the font, colour and style tables and the other destinations are skipped.
#include <QByteArrayView>
#include <QString>

namespace dalvora::voicemail {

QString rtfText(QByteArrayView rtf);

} // namespace dalvora::voicemail
