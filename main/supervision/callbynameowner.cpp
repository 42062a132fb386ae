#include "supervision/callbynameowner.h"

namespace dalvora::supervision {

CallByNameOwner::CallByNameOwner(const SupervisionServices& services, QObject* parent)
    : QObject(parent), m_s(services)
{
}

CallByNameOwner::~CallByNameOwner() = default;

void CallByNameOwner::show(const QVector<Colleague>& colleagues)
{
    if (colleagues.isEmpty()) {
        close();
        return;
    }
    if (!m_board) {
        m_board = std::make_unique<CallByName>(m_s);
        m_board->load();
        connect(m_board.get(), &CallByName::finished, this, [this] {
            close();
            Q_EMIT dialPadReleaseRequested();
        });
        connect(m_board.get(), &CallByName::numberClearRequested, this, &CallByNameOwner::dialPadClearRequested);
        Q_EMIT boardCreated(*m_board);
    } else {
        m_board->clearRows();
    }
    for (const Colleague& c : colleagues)
        m_board->addRow(c.first, c.second);
}

void CallByNameOwner::close()
{
    if (!m_board)
        return;
    Q_EMIT boardUnloading(*m_board);
    m_board->unload();
    // The board may be closing from inside one of its own handlers, so it goes once they have
    // returned; until then it is this owner's child, and goes with it at the latest.
    CallByName* board = m_board.release();
    board->setParent(this);
    board->deleteLater();
    Q_EMIT closed();
}

} // namespace dalvora::supervision
