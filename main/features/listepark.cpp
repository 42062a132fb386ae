/*
 * Lists the parked calls the server announces and takes one back by its park id. Listerlespark
 * rebuilds the window from one message, and parkEnd later removes the rows of calls that have left
 * the park. A click, a double click and the row menu all put an id into m_code, which
 * CdeUnpark_Click checks and sends. With no parked call the window takes a shorter form with its
 * own title.
 */
#include "features/listepark.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/numberroutines.h"
#include "foundation/serversender.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::features {

namespace {
const QString kLongTitle = QStringLiteral("Liste des communications en parcage");
const QString kShortTitle = QStringLiteral("Reprise de parcage");
} // namespace

ListePark::ListePark(const ParkServices& services) : ParkCard(services, QString(), kSize) { reset(); }

void ListePark::reset()
{
    m_rows.clear();
    m_titleText = kLongTitle;
    m_short = false;
    m_code.clear();
    m_codeParkMenu = 0;
}

void ListePark::Listerlespark(QString message)
{
    // Unloading first drops the window of an earlier list, so the new rows start from a fresh one.
    unload();
    load();
    const QString accountId = common::ExtraireChamp(message);
    const qint64 n = platform::valInteger(accountId);
    // The announced count is not relied on alone: the loop also stops at kMaxRows and when no
    // separator is left, so a count of 5 with two rows present ends after two.
    for (qint64 i = 0; i < std::min<qint64>(n, kMaxRows) && message.contains(QLatin1Char('|')); ++i) {
        const QString park = common::ExtraireChamp(message);
        const QString caller = cti::EspacerNumero(common::ExtraireChamp(message));
        const QString client = common::ExtraireChamp(message);
        const std::optional<qint32> id = common::ParkMessage::readParkId(park);
        if (!id) {
            trace(QStringLiteral(" Liste_Park : numero de parcage invalide ") + park);
            // The skipped row still uses up one of the announced places.
            continue;
        }
        m_rows.push_back({*id, client.isEmpty() ? caller : caller + QLatin1Char(' ') + client});
    }
    // With 3 announced and one bad id, two rows remain and the trace gives 3 against 2.
    if (n != qint64(m_rows.size()) || message.contains(QLatin1Char('|')))
        trace(QStringLiteral(" Liste_Park : %1 annonces, %2 lignes lues").arg(accountId).arg(m_rows.size()));
    if (m_rows.empty()) {
        m_short = true;
        m_titleText = kShortTitle;
        setHeight(kShortHeight);
    }
    // A single call needs no choice, so its id is filled in ready for the take-back.
    if (m_rows.size() == 1)
        m_code = QString::number(m_rows.front().parkId);
    const QPoint pad = m_s.context.dialPadTwips();
    // Places the window's bottom edge on the dial pad's top: a pad at 9000 and a height of 3000
    // give 6000. The height must be settled before this, hence the short form above.
    setPosition({pad.x(), pad.y() - boxSize().height()});
    Q_EMIT changed();
}

void ListePark::CdeUnpark_Click()
{
    const std::optional<qint32> id = common::ParkMessage::readParkId(m_code);
    // A code that is not a park id sends nothing and leaves the window open.
    if (!id)
        return;
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::CDE_MOTCLE, common::ParkMessage::retrieve(m_s.context.NAMEBV(), *id));
    unload();
    m_s.actions.ArmerAutoAnswer();
}

void ListePark::ListeCallParck_Click(int row)
{
    if (row >= 0 && row < int(m_rows.size())) {
        m_code = QString::number(m_rows[std::size_t(row)].parkId);
        Q_EMIT changed();
    }
}

void ListePark::ListeCallParck_DblClick(int row)
{
    // Without this test, a double click outside the rows would take back the call whose id is
    // already in m_code.
    if (row < 0 || row >= int(m_rows.size()))
        return;
    ListeCallParck_Click(row);
    CdeUnpark_Click();
}

bool ListePark::rowMenuPress(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return false;
    // Kept apart from m_code, so opening the menu does not alter the selected code until
    // Mnu_Park_Click runs.
    m_codeParkMenu = m_rows[std::size_t(row)].parkId;
    return true;
}

void ListePark::Mnu_Park_Click()
{
    m_code = QString::number(m_codeParkMenu);
    CdeUnpark_Click();
}

bool ListePark::parkEnd(qint32 parkId)
{
    if (!loaded())
        return false;
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [parkId](const Row& l) { return l.parkId == parkId; });
    if (it == m_rows.end())
        return false;
    m_rows.erase(it);
    // The window closes with its last row; the result is true just when a row was removed.
    if (m_rows.empty())
        unload();
    else
        Q_EMIT changed();
    return true;
}

} // namespace dalvora::features
