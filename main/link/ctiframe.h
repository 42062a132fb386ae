#pragma once
// The CTI frame: 4 decimal digits of opcode, 6 decimal digits of payload length in bytes,
// then the payload in Windows-1252; frames follow each other with no separator.
#include <QByteArray>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace dalvora::link {

inline constexpr int kHeaderSize = 10;
inline constexpr int kMaxOpcode = 9999;
inline constexpr qsizetype kMaxPayload = 999'999;

struct CtiFrame {
    int opcode = 0;
    QByteArray payload;
};

// A frame as the decoder hands it on: its payload lies in the bytes fed, or in the
// decoder's own copy of a frame that arrived in pieces; valid until the next feed or reset.
struct CtiFrameView {
    int opcode = 0;
    QByteArrayView payload;
    // The decoder's copy the payload lies in, for a frame that arrived in pieces; null when
    // it lies in the bytes fed.
    const QByteArray* gathered = nullptr;
};

// Why a frame could not be built.
enum class EncodeRefusal { None, OpcodeOutOfRange, PayloadTooLong };

class FrameEncoder {
public:
    // The frame's bytes, or nothing (and the reason) when the header cannot express it:
    // a wider header would desynchronise the peer.
    static std::optional<QByteArray> encode(int opcode, QByteArrayView payload,
                                            EncodeRefusal* refusal = nullptr);
    // "0004000004": the header of a payload of that many bytes (both in range).
    static QByteArray header(int opcode, qsizetype payloadSize);
};

// Partial-frame notices, with the texts of the connection window's trace.
class DecoderNotices {
public:
    virtual ~DecoderNotices() = default;
    virtual void decoderNotice(const QString& text) = 0;
    // A frame that arrived in several pieces is now whole; the trace shows its start.
    virtual void frameBeginning(int opcode, QByteArrayView payload) = 0;
};

// Bytes in, complete frames out, across any split of the stream. Holds at most one
// header and one payload (at most kMaxPayload bytes). A header that is not ten digits
// stops the decoder for good: the stream cannot be resynchronised.
class FrameDecoder {
public:
    explicit FrameDecoder(DecoderNotices* notices = nullptr) : m_notices(notices) {}

    // Appends the frames completed by bytes to out. False once the stream is corrupt.
    bool feed(QByteArrayView bytes, std::deque<CtiFrame>& out);
    // The same without copying the frames that lie whole in bytes.
    bool feed(QByteArrayView bytes, std::vector<CtiFrameView>& out);

    bool failed() const { return m_failed; }
    const QByteArray& badHeader() const { return m_header; }
    // A frame has started and is not complete (header read, payload short).
    bool inFrame() const { return m_inFrame; }
    qsizetype bufferedBytes() const { return m_header.size() + m_payload.size(); }
    // The memory held for the frame being gathered: it follows the bytes received.
    qsizetype heldBytes() const { return m_header.capacity() + m_payload.capacity(); }
    void reset();

private:
    bool takeHeader(QByteArrayView header);
    void notice(const QString& text);

    DecoderNotices* m_notices;
    QByteArray m_header;   // the header being gathered, or the current frame's header
    QByteArray m_payload;  // the current frame's payload so far
    std::deque<QByteArray> m_assembled; // frames of the last feed that arrived in pieces
    qsizetype m_length = 0;
    int m_opcode = 0;
    bool m_inFrame = false;  // EnCours: header taken, payload incomplete
    bool m_failed = false;
};

} // namespace dalvora::link
