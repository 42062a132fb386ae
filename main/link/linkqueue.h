#pragma once
// The socket's events waiting for their handlers, in stream order. The frames of one read
// wait together, as the decoder gave them: views of their payloads in the bytes of the read
// (or in the decoder's copy of a frame that came in pieces), which the queue holds once for
// all of them and lets go once the last has been taken.
#include "ctiframe.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <vector>

namespace dalvora::link {

class LinkQueue {
public:
    enum class Kind { Connected, Frame, PeerClosed, ProtocolError, Error };
    struct Event {
        Kind kind = Kind::Frame;
        int number = 0;          // opcode of a frame, error number of an error
        QString text;            // description of an error
        QByteArrayView payload;  // a frame's: valid until the queue is next changed
    };

    // An empty list for the decoder to fill with the frames of the next read: the room of
    // one whose frames have all been taken.
    std::vector<CtiFrameView> spareFrames();
    // The frames the read of chunk completed, in order, as the decoder gave them.
    void pushFrames(std::vector<CtiFrameView>&& frames, const QByteArray& chunk);
    void push(Kind kind, int number = 0, const QString& text = QString());
    // The first event; the queue is not empty.
    Event take();
    void clear();

    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    // Payload characters (bytes) of the frames waiting.
    qsizetype chars() const { return m_chars; }

private:
    // An event, or the frames of one read.
    struct Item {
        Kind kind = Kind::Frame;
        int number = 0;
        QString text;
        QByteArray chunk;
        std::vector<QByteArray> gathered; // the decoder's copies the frames name
        std::vector<CtiFrameView> frames;
        std::size_t next = 0; // the first of frames not taken
    };
    // The frames item taken to its end: no payload of it is in use any more.
    void releaseTaken();

    std::deque<Item> m_items;
    std::vector<CtiFrameView> m_spare;
    std::size_t m_count = 0;
    qsizetype m_chars = 0;
};

} // namespace dalvora::link
