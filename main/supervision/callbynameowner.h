#pragma once
// ObjCallByName: the one open colleague board, or none. The dial pad's rows open it, refill
// it and close it; closing is always the unload followed by the emptied reference. The board's
// window follows the signals.
#include "supervision/callbyname.h"

#include <QObject>
#include <QPair>
#include <QVector>
#include <memory>

namespace dalvora::supervision {

class CallByNameOwner : public QObject {
    Q_OBJECT
public:
    // A colleague as the dial pad lists it: the name, then the mailbox number.
    using Colleague = QPair<QString, QString>;

    explicit CallByNameOwner(const SupervisionServices& services, QObject* parent = nullptr);
    ~CallByNameOwner() override;

    CallByName* ObjCallByName() const { return m_board.get(); }

    // The dial pad's sorted listing: a board is created for the first colleague when none is
    // open, every colleague becomes a row; none listed closes the board.
    void show(const QVector<Colleague>& colleagues);
    // Unload, then the reference emptied; nothing when no board is open.
    void close();

Q_SIGNALS:
    void boardCreated(dalvora::supervision::CallByName& board);
    void boardUnloading(dalvora::supervision::CallByName& board);
    // The board went; the dial pad forgets its rows.
    void closed();
    // A call, pick-up or park from the board: the dial pad's field empties and the pad hides.
    void dialPadReleaseRequested();
    // Escape on the board's grid: the dial pad's field empties.
    void dialPadClearRequested();

private:
    SupervisionServices m_s;
    std::unique_ptr<CallByName> m_board;
};

} // namespace dalvora::supervision
