#include "cp1252.h"

#include <array>
#include <cstring>

namespace dalvora::platform {
namespace {

// 0x80..0x9F; the five undefined bytes keep their C1 control so files round-trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return '?';
}

// The first byte at or after from with its high bit set, eight bytes at a time.
qsizetype firstHighByte(const char* bytes, qsizetype from, qsizetype size)
{
    qsizetype i = from;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < size && static_cast<signed char>(bytes[i]) >= 0)
        ++i;
    return i;
}

// The length of the run of plain ASCII characters at the start, four at a time.
qsizetype plainPrefix(const char16_t* text, qsizetype size)
{
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, text + i, 8);
        if (word & 0xFF80FF80FF80FF80ULL)
            break;
    }
    while (i < size && text[i] < 0x80)
        ++i;
    return i;
}

} // namespace

// Latin-1 and the code page differ only in 0x80..0x9F: the bulk conversion, then those.
QString fromCp1252(QByteArrayView bytes)
{
    QString out = QString::fromLatin1(bytes.data(), bytes.size());
    const char* src = bytes.data();
    qsizetype i = 0;
    for (;;) {
        i = firstHighByte(src, i, bytes.size());
        if (i == bytes.size())
            return out;
        const auto u = static_cast<unsigned char>(src[i]);
        if (u < 0xA0)
            out[i] = QChar(kHigh[u - 0x80]);
        ++i;
    }
}

QByteArray toCp1252(QStringView text)
{
    const qsizetype plain = plainPrefix(text.utf16(), text.size());
    if (plain == text.size())
        return text.toLatin1();
    QByteArray out = text.first(plain).toLatin1();
    out.reserve(text.size());
    for (qsizetype i = plain; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character outside the code page: one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            out.append('?');
            continue;
        }
        out.append(encodeOne(c.unicode()));
    }
    return out;
}

} // namespace dalvora::platform
