#pragma once
// The connection window's logic (FrmWinsock): it owns the socket to the CTI server, writes
// frames, reassembles incoming ones and hands each on from the event loop, keeps the link
// alive, reacts to socket errors and runs the close sequence that ends the session.
#include "ctiframe.h"
#include "linkqueue.h"
#include "tcplink.h"

#include "platform/appendfile.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

namespace dalvora::link {

class CtiLink;
class WinsockCls;

class FrmWinsock : public QObject, private DecoderNotices {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Connection Réseau");
    // Frames, or payload characters, waiting for their handlers beyond which the socket is
    // no longer read; reading resumes once the queue is down to half of both.
    static constexpr std::size_t kMaxQueuedFrames = 1000;
    static constexpr qsizetype kMaxQueuedChars = 8 * 1024 * 1024;
    // The longest run of handlers before the event loop gets its turn.
    static constexpr int kDispatchSliceMs = 20;

    FrmWinsock(CtiLink& link, WinsockCls& owner);
    ~FrmWinsock() override;

    // Reads the server from the station file and starts connecting.
    void load();
    // Closes the socket, lets a second pass and unloads the session's windows.
    void unload();
    bool isUnloaded() const { return m_unloaded; }
    bool isClosing() const { return m_closing; }

    // 0 connecting, 1 failed or not connected, 2 logged in, 3 closed.
    int EtatConnection() const { return m_etatConnection; }
    void setEtatConnection(int state);
    qint32 NumeroErrorSocket() const { return m_errorSocket; }
    QString DescriptionErrorSocket() const { return m_etatSock; }
    const QString& EtatSock() const { return m_etatSock; }

    // Runs the close sequence, then leaves the state at 1.
    void WinsockClose();
    // One frame; refused (error log) when the header cannot carry it, traced as lost when
    // the socket is not connected. True when the bytes went to the socket.
    bool EnvoyerData(int opcode, const QString& strData);
    // Frames already laid end to end (the binary login), written in one send and traced
    // as one opcode 0.
    bool SendFrames(const QString& frames);

    bool isSocketConnected() const { return m_socket.isConnected(); }
    QString localAddress() const { return m_socket.localAddress(); }
    const QString& remoteHost() const { return m_host; }
    quint16 remotePort() const { return m_port; }
    bool Reconnexion() const { return m_reconnexion; }
    int NbEchecSynchro() const { return m_nbEchecSynchro; }
    bool debugVisible() const { return m_debugVisible; }
    std::size_t queuedEvents() const { return m_queue.size(); }
    bool readingPaused() const { return m_socket.readingPaused(); }
    void setDebugVisible(bool visible);

    // "19.6": the payload of the keep-alive.
    static QString versionText();

Q_SIGNALS:
    void etatSockChanged(const QString& text);
    void etatConnectionChanged(int state);
    void debugVisibleChanged(bool visible);
    void unloaded();

private:
    void decoderNotice(const QString& text) override;
    void frameBeginning(int opcode, QByteArrayView payload) override;

    void onConnected();
    void onData(const QByteArray& chunk);
    void onPeerClosed();
    void onFailed(int number, const QString& description);
    void enqueue(LinkQueue::Kind kind, int number = 0, const QString& text = QString());
    LinkQueue::Event takeQueued();
    void postDispatch();
    void runQueued();
    void handle(const LinkQueue::Event& event, QString& text);
    void dispatchFrame(int opcode, const QString& data);
    void connectPrologue();
    void socketError(int number, const QString& description);
    void scheduleReconnect(const QString& trace, bool traceAfterConnect);
    void reconnectNow();
    void keepAliveTick();
    void watchExpired();
    void closeSequence();
    void setEtatSock(const QString& text);
    bool write(const QByteArray& bytes);

    CtiLink& m_link;
    WinsockCls& m_owner;
    TcpLink m_socket; // a child, so that what owns the window finds its socket
    FrameDecoder m_decoder;
    LinkQueue m_queue;
    // The room of the frames' texts, kept from one slice to the next up to kSpareTextRoom.
    static constexpr qsizetype kSpareTextRoom = 4096;
    QString m_spareText;
    // The trace lines of a read, the reader's and its frames' handlers', gathered until
    // the handlers are done or the event loop is about to wait, then written in one write.
    std::optional<platform::AppendFile::Batch> m_readLines;
    bool m_dispatchPosted = false;
    // Link events being handled (more than one when a wait let the stream in), and the
    // number of waits in progress when the innermost of them began.
    int m_handling = 0;
    int m_handlerWaits = 0;
    QTimer m_timerSynchroSocket;
    QTimer m_timerEchecSynchro;
    QTimer m_timerReconnexion;
    QString m_pendingReconnectTrace;
    bool m_traceAfterConnect = false;
    int m_reconnectDelay = 0;
    QString m_host;
    quint16 m_port = 0;
    QString m_etatSock;
    int m_etatConnection = 1;
    qint32 m_errorSocket = 0;
    int m_nbEchecSynchro = 0;
    bool m_reconnexion = false;
    bool m_debugVisible = false;
    bool m_closing = false;
    bool m_unloaded = false;
};

} // namespace dalvora::link
