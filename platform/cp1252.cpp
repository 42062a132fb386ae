#include "cp1252.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dalvora::platform {
namespace {

// 0x80..0x9F; the five undefined bytes keep their C1 control so files round-trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeOne(unsigned char u) { return u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u); }

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return '?';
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

// Latin-1 and the code page differ only in 0x80..0x9F: each byte widened, sixteen at a time
// where the instructions allow, then those bytes mended in the blocks that hold any.
void widen(const unsigned char* src, qsizetype size, char16_t* dst)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(block, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(block, zero));
        if (_mm_movemask_epi8(block) != 0)
            for (qsizetype k = i; k < i + 16; ++k)
                dst[k] = decodeOne(src[k]);
    }
    // The rest of a text of 16 bytes or more: the last 16, again where they overlap.
    if (i < size && size >= 16) {
        i = size - 16;
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(block, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(block, zero));
        if (_mm_movemask_epi8(block) != 0)
            for (qsizetype k = i; k < size; ++k)
                dst[k] = decodeOne(src[k]);
        i = size;
    }
#endif
    for (; i < size; ++i)
        dst[i] = decodeOne(src[i]);
}

} // namespace

QString fromCp1252(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString::fromLatin1(bytes.data(), bytes.size());
    QString out(bytes.size(), Qt::Uninitialized);
    widen(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), reinterpret_cast<char16_t*>(out.data()));
    return out;
}

void fromCp1252(QByteArrayView bytes, QString& out)
{
    // An empty text is the one fromCp1252 gives: null for null bytes.
    if (bytes.isEmpty()) {
        out = fromCp1252(bytes);
        return;
    }
    out.resize(bytes.size());
    widen(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), reinterpret_cast<char16_t*>(out.data()));
}

QByteArray toCp1252(QStringView text)
{
    const qsizetype plain = plainPrefix(text.utf16(), text.size());
    if (plain == text.size())
        return text.toLatin1();
    QByteArray out;
    out.reserve(text.size());
    appendCp1252(out, text);
    return out;
}

void appendCp1252(QByteArray& out, QStringView text)
{
    const qsizetype plain = plainPrefix(text.utf16(), text.size());
    const qsizetype start = out.size();
    out.resize(start + plain);
    char* dst = out.data() + start;
    const char16_t* src = text.utf16();
    for (qsizetype i = 0; i < plain; ++i)
        dst[i] = char(src[i]);
    if (plain == text.size())
        return;
    out.reserve(start + text.size());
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
}

} // namespace dalvora::platform
