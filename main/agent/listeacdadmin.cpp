/*
 * Keeps the model behind a window that lists the agent's ACD groups with a check box each, along
 * with the window's place and size. The rows are sorted copies of the shared group table, rebuilt
 * whenever the list is displayed again. A click goes to the server and into that table, while
 * confirmations come back through Activer and Desactiver and correct the row. Opening loads the
 * stored geometry and closing saves it; the open flag guards both against repetition.
 */
#include "listeacdadmin.h"

#include "common/linestatus.h"
#include "common/opcodes.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/textorder.h"
#include "session/acdgroups.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::agent {

namespace {

const QString kVylAcd = QStringLiteral("VYL_ACD");
using foundation::keys::kHeight;
using foundation::keys::kLeft;
using foundation::keys::kTop;
using foundation::keys::kWidth;

} // namespace

ListeAcdAdmin::ListeAcdAdmin(session::AcdAgentTable& groupList, const foundation::SocketHolder& socket,
                             const foundation::Settings& settings, const foundation::TextOrder& order,
                             QObject* parent)
    : QObject(parent), m_groupList(groupList), m_socket(socket), m_settings(settings), m_order(order)
{
}

void ListeAcdAdmin::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
    // Completes a placement that load() had to put off because the screen size was still unknown.
    if (m_toMiddle && width > 0 && height > 0)
        placeAtMiddle();
}

// The top-left corner, not the window's centre, goes to the middle: on a 1920 x 1080 screen, left
// is 960 and top 540. Stored sizes give way to the defaults as well.
void ListeAcdAdmin::placeAtMiddle()
{
    m_toMiddle = false;
    m_top = m_screenHeight / 2;
    m_left = m_screenWidth / 2;
    m_height = kDefaultHeight;
    m_width = kMinWidth;
    Q_EMIT geometryChanged();
}

void ListeAcdAdmin::openUp()
{
    if (m_exists)
        return;
    // Set before load() emits its signals, so that a listener calling openUp() or groupAdded() in
    // response finds the list open and does not load it twice.
    m_exists = true;
    load();
    Q_EMIT opened();
    AfficheACD();
}

void ListeAcdAdmin::groupAdded()
{
    if (m_exists)
        AfficheACD();
    else
        openUp();
}

void ListeAcdAdmin::load()
{
    const auto read = [this](const QString& key) { return int(platform::valInteger(m_settings.LireParam(kVylAcd, key))); };
    m_left = read(kLeft);
    m_top = read(kTop);
    m_width = read(kWidth);
    m_height = read(kHeight);
    if (m_width <= 0)
        m_width = kMinWidth;
    if (m_height <= 0)
        m_height = kDefaultHeight;
    // Never placed yet, or placed off the screen's top-left: the corner goes to the middle,
    // once the screen is known (the window tells it when it loads).
    m_toMiddle = m_left <= 0 || m_top <= 0;
    if (m_toMiddle && m_screenWidth > 0 && m_screenHeight > 0)
        placeAtMiddle();
    else
        Q_EMIT geometryChanged();
}

void ListeAcdAdmin::moveWindow(int left, int top)
{
    m_left = left;
    m_top = top;
}

void ListeAcdAdmin::resizeTo(int width, int height)
{
    m_width = std::max(width, kMinWidth);
    m_height = std::max(height, kMinHeight);
    // Emitted only when a minimum was applied, to make the window follow; a size taken as it came
    // needs no answer.
    if (m_width != width || m_height != height)
        Q_EMIT geometryChanged();
}

void ListeAcdAdmin::AfficheACD()
{
    m_rows.clear();
    // The group table is numbered from 1.
    for (int i = 1; i <= m_groupList.NbACDAgent(); ++i) {
        // FlagACD has the opposite sense of the box: a record with FlagACD false gives a checked
        // row.
        const foundation::ACDRecord& r = m_groupList.record(i);
        m_rows.push_back({r.NomACD, !r.FlagACD, QString::number(r.NumACD)});
    }
    // The stable sort keeps groups with equal names in table order, so they do not swap places
    // between refreshes.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this](const Line& a, const Line& b) { return m_order.lessThan(a.nameText, b.nameText); });
    Q_EMIT rowsChanged();
}

void ListeAcdAdmin::setChecked(qint32 numberValue, bool checked)
{
    if (!m_exists)
        return;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Searched by group number, because sorting separates a row's position from its place in
        // the table. An unknown number changes nothing.
        if (platform::valInteger(m_rows[i].numberValue) == numberValue) {
            m_rows[i].checked = checked;
            Q_EMIT rowChanged(int(i));
            return;
        }
    }
}

void ListeAcdAdmin::Activer(qint32 numberValue)
{
    setChecked(numberValue, true);
}

void ListeAcdAdmin::Desactiver(qint32 numberValue)
{
    setChecked(numberValue, false);
}

void ListeAcdAdmin::clickCheckBox(int line, bool checked)
{
    if (line < 0 || std::size_t(line) >= m_rows.size())
        return;
    Line& l = m_rows[std::size_t(line)];
    // The box shows the click until the server's confirmation sets it.
    l.checked = checked;
    // Checking group 12 sends "12|T|", unchecking it "12|F|".
    if (foundation::FrameSink* socket = m_socket.ObjSocket())
        socket->SendSocket(common::opcode::ACD_VYL_ACTIVATION,
                           l.numberValue + (checked ? QStringLiteral("|T|") : QStringLiteral("|F|")));
    // The table follows the click too, so that a rebuild of the rows before the confirmation does
    // not undo it.
    if (foundation::ACDRecord* r = m_groupList.find(qint32(platform::valInteger(l.numberValue))))
        r->FlagACD = !checked;
}

void ListeAcdAdmin::shutDown()
{
    if (!m_exists)
        return;
    // Saved while the list still counts as open, before listeners of closed() run.
    SavPositionACDAdmin();
    m_exists = false;
    Q_EMIT closed();
}

void ListeAcdAdmin::SavPositionACDAdmin() const
{
    // A corner at 0 or less, or beyond the screen, is not written, so the last good position stays
    // stored. While the screen size is still 0, neither coordinate is saved; the size is saved in
    // any case.
    if (m_left > 0 && m_left < m_screenWidth)
        m_settings.EcrireParam(kVylAcd, kLeft, QString::number(m_left));
    if (m_top > 0 && m_top < m_screenHeight)
        m_settings.EcrireParam(kVylAcd, kTop, QString::number(m_top));
    m_settings.EcrireParam(kVylAcd, kWidth, QString::number(m_width));
    m_settings.EcrireParam(kVylAcd, kHeight, QString::number(m_height));
}

} // namespace dalvora::agent
