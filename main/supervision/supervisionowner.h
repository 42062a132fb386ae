#pragma once
// ObjSupVYL: the program's one supervision board, with its stream and its grid interaction,
// and the mode flag InitSupVYL. Its openers create the board when needed (which loads it and
// starts its stream) and show it in display or configuration mode; its closers unload it. The
// board's window follows the signals.
#include "supervision/boardinteraction.h"
#include "supervision/supervisionservices.h"
#include "supervision/supervisionstream.h"
#include "supervision/supvyl.h"

#include <QObject>
#include <QPointer>

namespace dalvora::supervision {

// One open board.
class BoardSession : public QObject {
    Q_OBJECT
public:
    BoardSession(const SupervisionServices& s, const BoardMode& mode);
    SupVyl board;
    SupervisionStream stream;
    BoardInteraction interaction;
};

class SupervisionOwner : public QObject {
    Q_OBJECT
public:
    using Services = SupervisionServices;

    explicit SupervisionOwner(Services services, QObject* parent = nullptr);
    ~SupervisionOwner() override;

    // The ACD session start: display mode, InitSupVYL set. Returns the UDP socket's local
    // address, which the caller announces with opcode 21.
    QString openFromSessionStart();
    // Application command 27: display mode, InitSupVYL unchanged. Returns the UDP socket's
    // local address, which the caller announces with opcode 21.
    QString openForApplication();
    // The agent menu's MnuSupervision: configuration mode in a fresh board, opcode 21.
    void openFromAgentMenu();
    // The tray icon's press: InitSupVYL set; a closed board opens in display mode (announced
    // by its stream only), an open one is unloaded.
    void toggleFromTray();
    // Every closer: opcode 22, the geometry and column widths saved, ObjSupVYL cleared.
    void unload();

    BoardSession* ObjSupVYL() const { return m_board; }
    const BoardMode& mode() const { return m_mode; }

    // The answer to the board's ring query ("evt_ringforpick" with the origin "supvyl").
    void evtRingForPick(const QString& answer);

Q_SIGNALS:
    // A new board was loaded; its window is to be made.
    void boardCreated(dalvora::supervision::BoardSession& session);
    // The board is to be shown, in the mode it now has.
    void boardShown(dalvora::supervision::BoardSession& session);
    // The board goes; its window with it.
    void boardUnloading(dalvora::supervision::BoardSession& session);

private:
    BoardSession& ensure();
    void sendLocalIp(int opcode) const;
    StreamEndpoint endpoint() const;

    Services m_s;
    BoardMode m_mode;
    QPointer<BoardSession> m_board;
};

} // namespace dalvora::supervision
