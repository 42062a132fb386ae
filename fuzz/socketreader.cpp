// The CTI socket's reader as the connection window runs it: the stream arrives in pieces
// at the window's socket, is traced and queued, the queue bound pauses the reading and the
// handlers run from the event loop, between the arrivals when the input's first byte has its
// top bit set, else once all have arrived. The handlers get the frames the whole stream
// gives, in order, up to a corrupt header, after which the window closes; else the peer
// closes the stream at the end of the input.
#include "fuzz/fuzzsupport.h"
#include "link/tcplink.h"
#include "platform/cp1252.h"
#include "tests/support/linkharness.h"

#include <QCoreApplication>

using namespace dalvora;

namespace {

// A station whose port the window refuses: it reads without ever connecting.
struct Reader {
    Reader() : harness(durations(), "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=0\r\n") {}
    static foundation::Durations durations()
    {
        foundation::Durations d = test::fastDurations();
        d.unloadPause = 0;
        return d;
    }
    link::FrmWinsock& window()
    {
        if (!harness.window())
            harness.link.createObjSocket().DemandeConnection();
        return *harness.window();
    }
    link::testing::LinkHarness harness;
};

// The handlers' turn: what the event loop runs once the arrival is over. The window hands its
// queue on in slices of a set time and posts the rest for a later turn, so a loaded machine
// takes several turns to drain it: as many as the queue has events at most.
void runHandlers(const QPointer<link::FrmWinsock>& w)
{
    for (std::size_t turns = w ? w->queuedEvents() + 1 : 1; turns > 0; --turns) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!w || w->queuedEvents() == 0)
            return;
    }
}

void checkBound(const link::FrmWinsock& w)
{
    if (w.queuedEvents() > link::FrmWinsock::kMaxQueuedFrames && !w.readingPaused())
        fuzz::broken("the queue passed its bound and the socket is still read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool handleBetween = data[0] & 0x80;
    const QList<QByteArrayView> parts = fuzz::pieces(fuzz::bytes(data, size));
    const QByteArray stream = fuzz::joined(parts);

    link::FrameDecoder whole;
    std::deque<link::CtiFrame> expected;
    whole.feed(stream, expected);

    Reader& r = fuzz::reused<Reader>();
    r.harness.dispatchers.frames.clear();
    r.harness.log.traces.clear();
    r.harness.log.traceTimes.clear();
    r.harness.log.errors.clear();
    QPointer<link::FrmWinsock> w = &r.window();
    link::TcpLink* socket = w->findChild<link::TcpLink*>();
    if (!socket)
        fuzz::broken("the window has no socket");
    for (QByteArrayView p : parts) {
        // A paused socket hands nothing on: the handlers run first, and their drain resumes it.
        if (w && w->readingPaused()) {
            runHandlers(w);
            if (w && w->readingPaused())
                fuzz::broken("the queue ran dry and the socket is not read");
        }
        if (!w)
            break;
        Q_EMIT socket->dataArrived(p.toByteArray());
        if (w) {
            checkBound(*w);
            if (handleBetween)
                runHandlers(w);
        }
    }
    runHandlers(w);
    if (w && (w->queuedEvents() != 0 || w->readingPaused()))
        fuzz::broken("the queue ran dry and the socket is not read");
    const bool closedOnError = !w;
    // The peer ends the stream: the window forgets any frame begun and closes, so that the
    // next input starts on a new connection.
    if (w) {
        Q_EMIT socket->closedByPeer();
        runHandlers(w);
    }

    const std::vector<link::testing::Received>& got = r.harness.dispatchers.frames;
    if (got.size() != expected.size())
        fuzz::broken("the handlers got other frames than the stream holds");
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i].opcode != expected[i].opcode || got[i].data != platform::fromCp1252(expected[i].payload))
            fuzz::broken("the handlers got other frames than the stream holds");
    if (whole.failed() != closedOnError)
        fuzz::broken("a corrupt header did not close the window, or a sound stream did");
    if (r.harness.window())
        fuzz::broken("the peer's close left the window open");
    return 0;
}
