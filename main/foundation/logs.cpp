#include "logs.h"

#include "agentidentity.h"
#include "common/textidentity.h"
#include "platform/clock.h"
#include "platform/cp1252.h"

#include <QFile>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dalvora::foundation {
namespace {

// Outside text (server payloads above all) may hold CR, LF or other control characters:
// written as they are, they would end the entry and forge the lines that follow. They go
// into the line as \xHH.
bool isControl(char16_t c) { return c < 0x20 || c == 0x7F; }

void appendControl(QByteArray& out, char16_t c)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char escaped[] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
    out.append(escaped, 4);
}

void appendEscaped(QByteArray& out, QStringView text)
{
    const char16_t* src = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        // The printable ASCII run at once, then the character that ends it.
        qsizetype end = i;
        while (end < size && src[end] >= 0x20 && src[end] < 0x7F)
            ++end;
        if (end > i) {
            const qsizetype at = out.size();
            out.resize(at + (end - i));
            char* dst = out.data() + at;
            for (qsizetype k = i; k < end; ++k)
                *dst++ = char(src[k]);
            i = end;
            continue;
        }
        if (isControl(src[i])) {
            appendControl(out, src[i]);
            ++i;
            continue;
        }
        // Outside ASCII: the code page's run, up to the next plain or control character.
        end = i + 1;
        while (end < size && src[end] >= 0x80)
            ++end;
        platform::appendCp1252(out, text.sliced(i, end - i));
        i = end;
    }
}

// Copies text to dst while it is printable ASCII, sixteen characters at a time where the
// instructions allow; false at the first other character.
bool copyPlain(QStringView text, char* dst)
{
    const char16_t* src = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // Signed compares: characters from 0x8000 up read as negative and fail the first test.
    const __m128i belowSpace = _mm_set1_epi16(0x1F);
    const __m128i del = _mm_set1_epi16(0x7F);
    const auto printable = [&](__m128i c) {
        return _mm_and_si128(_mm_cmpgt_epi16(c, belowSpace), _mm_cmplt_epi16(c, del));
    };
    const auto block = [&](qsizetype at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at + 8));
        if (_mm_movemask_epi8(_mm_and_si128(printable(a), printable(b))) != 0xFFFF)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), _mm_packus_epi16(a, b));
        return true;
    };
    for (; i + 16 <= size; i += 16)
        if (!block(i))
            return false;
    // The rest as the last sixteen, overlapping what is done already.
    if (i > 0 && i < size)
        return block(size - 16);
#endif
    for (; i < size; ++i) {
        if (char16_t(src[i] - 0x20) >= 0x5F)
            return false;
        dst[i] = char(src[i]);
    }
    return true;
}

// The line's bytes in bytes, which keeps its room from one line to the next; the text comes
// in pieces, as a caller that has them need not join them first.
// Sizes bytes for a line of one byte per character, its CR LF in place: the room its stamp
// and text are copied to while they need no escape.
template <typename Piece>
char* plainLine(QByteArray& bytes, qsizetype stampSize, std::initializer_list<Piece> text, qsizetype& size)
{
    size = stampSize;
    for (const Piece piece : text)
        size += piece.size();
    bytes.resize(size + 2);
    char* dst = bytes.data();
    dst[size] = '\r';
    dst[size + 1] = '\n';
    return dst;
}

void fillLine(QByteArray& bytes, QStringView stamp, Logs::Pieces text)
{
    qsizetype size = 0;
    char* dst = plainLine(bytes, stamp.size(), text, size);
    bool plain = copyPlain(stamp, dst);
    qsizetype at = stamp.size();
    for (const QStringView piece : text) {
        if (!plain)
            break;
        plain = copyPlain(piece, dst + at);
        at += piece.size();
    }
    if (plain)
        return;
    bytes.resize(0);
    bytes.reserve(size + 8);
    appendEscaped(bytes, stamp);
    for (const QStringView piece : text)
        appendEscaped(bytes, piece);
    bytes.append("\r\n", 2);
}

// Whether bytes holds a control character, sixteen bytes at a time where the instructions
// allow.
bool hasControl(QByteArrayView bytes)
{
    const auto* src = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i belowSpace = _mm_set1_epi8(0x1F);
    const __m128i del = _mm_set1_epi8(0x7F);
    const auto block = [&](qsizetype at) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at));
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(c, belowSpace), c);
        return _mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi8(c, del))) != 0;
    };
    for (; i + 16 <= size; i += 16)
        if (block(i))
            return true;
    // The rest as the last sixteen, overlapping what is done already.
    if (i > 0 && i < size)
        return block(size - 16);
#endif
    for (; i < size; ++i)
        if (isControl(src[i]))
            return true;
    return false;
}

// The bytes of a line given in Windows-1252: as fillLine writes the same text, control
// characters escaped and every other byte as it is (the code page maps each byte to a
// character and back).
void fillLineBytes(QByteArray& bytes, QByteArrayView stamp, Logs::BytePieces text)
{
    qsizetype size = 0;
    char* dst = plainLine(bytes, stamp.size(), text, size);
    std::memcpy(dst, stamp.data(), std::size_t(stamp.size()));
    qsizetype at = stamp.size();
    for (const QByteArrayView piece : text) {
        if (piece.isEmpty())
            continue;
        std::memcpy(dst + at, piece.data(), std::size_t(piece.size()));
        at += piece.size();
    }
    if (!hasControl(QByteArrayView(dst + stamp.size(), size - stamp.size())))
        return;
    bytes.resize(stamp.size());
    bytes.reserve(size + 8);
    for (const QByteArrayView piece : text)
        for (const char c : piece) {
            if (isControl(uchar(c)))
                appendControl(bytes, uchar(c));
            else
                bytes.append(c);
        }
    bytes.append("\r\n", 2);
}

QByteArray lineBytes(const QString& line)
{
    QByteArray bytes;
    fillLine(bytes, QStringView(), {line});
    return bytes;
}

QString formatStamp(const QDateTime& now)
{
    return now.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ")
           + now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("  ");
}

// The bytes of a line, its stamp first and its CR LF last, at dst: size bytes.
char* putLine(char* dst, QByteArrayView stamp, Logs::BytePieces text)
{
    std::memcpy(dst, stamp.data(), std::size_t(stamp.size()));
    dst += stamp.size();
    for (const QByteArrayView piece : text) {
        if (!piece.isEmpty())
            std::memcpy(dst, piece.data(), std::size_t(piece.size()));
        dst += piece.size();
    }
    dst[0] = '\r';
    dst[1] = '\n';
    return dst + 2;
}

qsizetype lineSize(qsizetype stampSize, Logs::BytePieces text)
{
    qsizetype size = stampSize + 2;
    for (const QByteArrayView piece : text)
        size += piece.size();
    return size;
}

} // namespace


Logs::Logs(QString appPath, const AgentIdentity& identity)
    : m_appPath(std::move(appPath)), m_identity(identity),
      m_errLogPath(m_appPath + QStringLiteral("/log/Err.log"))
{
}

const QString& Logs::stamp() const
{
    const QDateTime now = m_now ? m_now() : QDateTime();
    const qint64 second = m_now ? now.toSecsSinceEpoch() : platform::coarseSecondsSinceEpoch();
    if (second != m_stampSecond || m_stampText.isEmpty()) {
        m_stampSecond = second;
        m_stampText = formatStamp(m_now ? now : QDateTime::fromSecsSinceEpoch(second));
        m_stampBytes = platform::toCp1252(m_stampText);
    }
    return m_stampText;
}

const Logs::AgentPaths& Logs::agentPaths() const
{
    const QString& nameBv = m_identity.nameBv();
    if (!m_paths.built || !common::sameText(m_paths.nameBv, nameBv)) {
        m_paths.built = true;
        m_paths.nameBv = nameBv;
        m_paths.error = m_appPath + QStringLiteral("/vylErr_") + nameBv + QStringLiteral(".log");
        m_paths.trace = m_appPath + QStringLiteral("/InfoVyl_") + nameBv + QStringLiteral(".log");
        m_paths.simulatedLine = m_appPath + QStringLiteral("/InfoFictif_") + nameBv + QStringLiteral(".log");
        m_paths.asset = m_appPath + QStringLiteral("/AssetManager_") + nameBv + QStringLiteral(".log");
    }
    return m_paths;
}

QString Logs::errorLogPath() const { return agentPaths().error; }

QString Logs::traceLogPath() const { return agentPaths().trace; }

QString Logs::simulatedLineLogPath() const { return agentPaths().simulatedLine; }

QString Logs::kitLogPath() const
{
    return m_appPath + QStringLiteral("/InfoKitVyl.log");
}

QString Logs::assetLogPath() const { return agentPaths().asset; }

qint64 Logs::TailleFichier(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = f.size();
    f.close();
    return size < 0 ? 0 : (size & 0xFFFFFFFFLL);
}

// A file that cannot be opened loses the line; nothing is reported (there
// is nowhere left to report it). The cap is compared with the low 32 bits of the size, as
// TailleFichier gives it.
void Logs::append(platform::AppendFile& file, const QString& path, Pieces text, qint64 cap,
                  Restart restart, bool blankAfter) const
{
    const QString& stamped = stamp();
    fillLine(m_line, stamped, text);
    if (blankAfter)
        m_line.append("\r\n", 2);
    writeLine(file, path, stamped.size(), cap, restart);
}

// The stamp is plain ASCII: its bytes are the first of the line, and the restart's line is
// the same line with "suppression" after them (Inline), or a line of its own before it.
void Logs::writeLine(platform::AppendFile& file, const QString& path, qsizetype stampSize, qint64 cap,
                     Restart restart) const
{
    const QByteArray& line = m_line;
    const qint64 size = file.append(path, line);
    if (restart == Restart::None || size < 0 || (size & 0xFFFFFFFFLL) <= cap)
        return;
    const QByteArray stampBytes = line.first(stampSize);
    if (restart == Restart::Inline)
        file.restart(path, stampBytes + "suppression" + line.sliced(stampSize));
    else
        file.restart(path, stampBytes + "suppression\r\n" + line);
}

void Logs::LogErreur(const QString& where, const QString& description) const
{
    append(m_errorFile, errorLogPath(), {where, u" - Err=  ", description}, kErrorCap,
           Restart::NextLine);
}

void Logs::TraceInfo(const QString& text) const
{
    append(m_traceFile, traceLogPath(), {text}, kTraceCap, Restart::Inline);
}

void Logs::TraceInfo(Pieces text) const
{
    append(m_traceFile, traceLogPath(), text, kTraceCap, Restart::Inline);
}

void Logs::traceBytes(BytePieces text) const
{
    stamp();
    // In a batch, a line that needs no escape and leaves the file under its cap is written
    // straight into the batch; any other takes the general way.
    const qsizetype stampSize = m_stampBytes.size();
    const qsizetype size = lineSize(stampSize, text);
    if (char* dst = m_traceFile.batchRoom(agentPaths().trace, size)) {
        putLine(dst, m_stampBytes, text);
        if (!hasControl(QByteArrayView(dst + stampSize, size - 2 - stampSize))
            && (m_traceFile.batchedSize() & 0xFFFFFFFFLL) <= kTraceCap)
            return;
        m_traceFile.dropBatched(size);
    }
    writeBytesLine(text);
}

void Logs::traceBytes(std::initializer_list<BytePieces> lines, QByteArrayView outside) const
{
    stamp();
    const qsizetype stampSize = m_stampBytes.size();
    qsizetype size = 0;
    for (const BytePieces line : lines)
        size += lineSize(stampSize, line);
    // Looked at where it lies, once, rather than in each line just written.
    if (!hasControl(outside)) {
        if (char* dst = m_traceFile.batchRoom(agentPaths().trace, size)) {
            for (const BytePieces line : lines)
                dst = putLine(dst, m_stampBytes, line);
            if ((m_traceFile.batchedSize() & 0xFFFFFFFFLL) <= kTraceCap)
                return;
            m_traceFile.dropBatched(size);
        }
    }
    for (const BytePieces line : lines)
        writeBytesLine(line);
}

void Logs::writeBytesLine(BytePieces text) const
{
    fillLineBytes(m_line, m_stampBytes, text);
    writeLine(m_traceFile, agentPaths().trace, m_stampBytes.size(), kTraceCap, Restart::Inline);
}

void Logs::TraceFictif(const QString& text) const
{
    append(m_simulatedLineFile, simulatedLineLogPath(), {text}, kSimulatedLineCap, Restart::NextLine);
}

void Logs::TraceKit(const QString& text) const
{
    append(m_kitFile, kitLogPath(), {text}, kKitCap, Restart::NextLine);
}

void Logs::TraceAssetManager(const QString& text) const
{
    // A text ended by CR LF leaves an empty line after it; any other control is escaped.
    const bool blank = text.endsWith(QLatin1String("\r\n"));
    append(m_assetFile, assetLogPath(), {blank ? QStringView(text).chopped(2) : QStringView(text)}, kAssetCap,
           Restart::Inline, blank);
}

void Logs::EcrireErrLog(const QString& where, const QString& source, const QString& description,
                        const QString& extra) const
{
    // The folder of this file is never created: a missing folder loses the line.
    append(m_errLogFile, m_errLogPath,
           {where, u"  -   ", source, u"       ", description, u" ==>", extra}, 0, Restart::None);
}

void Logs::EcrireTraceErr(const QString& text) const
{
    const QString line = stamp();
    // stamp() ends in two blanks; this line has "  ++++++++  : " right after the time.
    m_errLogFile.append(m_errLogPath, lineBytes(line.left(line.size() - 2) + QStringLiteral("  ++++++++  : ") + text));
}

} // namespace dalvora::foundation
