/*
 * Holds the picker's rows, geometry and sort choice, and stores the user's changes in the
 * settings, from which Fill restores them. The end of the server's list triggers Fill; the window
 * then reads the results through the getters when signalled. Sorting is left to the window: the
 * rows here stay in list order. Choose is the way out, sending the reason, adjusting the status
 * bar and hiding the picker.
 */
#include "pausepicker.h"
#include "foundation/waits.h"

#include "agent/connectfrm.h"
#include "agent/pausereasons.h"
#include "agent/statusbaricons.h"
#include "agent/statusbarsettings.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <limits>

namespace dalvora::agent {

namespace {


// A saved size as a twips count; absurd values count as none.
int boxSize(double fieldValue)
{
    // Written as a negation so that NaN is refused too. The upper limit keeps the cast to int
    // within range. A fraction such as 0.5 truncates to 0 and so also counts as none.
    if (!(fieldValue > 0) || fieldValue > std::numeric_limits<int>::max() / 2)
        return 0;
    return int(fieldValue);
}

QString simpleText(double fieldValue)
{
    // QString::number keeps six significant digits, so whole sizes up to 999999 are written in
    // full.
    return QString::number(double(float(fieldValue)));
}

} // namespace

PausePicker::PausePicker(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    connect(&m_s.reasons, &PauseReasons::listCompleted, this, [this] { Fill(m_s.reasons); });
}

double PausePicker::columnWidth(int n) const
{
    return n >= 1 && n <= kColumns ? m_columnWidths[n - 1] : 0;
}

void PausePicker::Fill(const PauseReasons& reasons)
{
    const foundation::Settings& st = m_s.settings;
    const QString& section = foundation::sections::kVyl;
    m_rows.clear();
    // reason() throws beyond the table's end, so Fill relies on a completed list, where EndOfList
    // has just set this count to the table's size.
    const qint32 n = reasons.NbMotifsPause();
    for (qint32 i = 1; i <= n; ++i) {
        const PauseRecord& r = reasons.reason(i);
        m_rows.push_back({i, r.label, QString::number(r.code)});
    }

    const int savedWidth = boxSize(platform::val(st.LireParam(section, keys::kListePauseL)));
    const int savedHeight = boxSize(platform::val(st.LireParam(section, keys::kListePauseH)));
    // Both sizes must be saved for either to count. Otherwise the width stays as it is and the
    // height follows the rows: 4 reasons give 4 * 300 + 150 = 1350, and from 10 on it stays at
    // 3000.
    if (savedWidth != 0 && savedHeight != 0) {
        m_width = savedWidth;
        m_height = savedHeight;
    } else {
        m_height = n >= 10 ? 3000 : n * 300 + 150;
    }
    m_grid = QRect(0, 100, m_width - 100, m_height - 100);

    const qint64 column = platform::valInteger(st.LireParam(section, keys::kListePauseOrdreCol));
    // A missing or out-of-range column means no sort at all. With a valid one, any saved order
    // other than kOrderAsc is taken as descending.
    if (column > 0 && column <= kColumns) {
        m_sortColumn = int(column);
        m_order = st.LireParam(section, keys::kListePauseOrdre) == keys::kOrderAsc ? SortOrder::Ascending
                                                                                   : SortOrder::Descending;
    } else {
        m_sortColumn = 0;
        m_order = SortOrder::None;
    }

    const double col1 = platform::val(st.LireParam(section, keys::listePauseCol(1)));
    const double col2 = platform::val(st.LireParam(section, keys::listePauseCol(2)));
    m_columnWidths[0] = col1 > 2 ? col1 : 0;
    m_columnWidths[1] = col2 > 2 ? col2 : 0;
    Q_EMIT filled();
    Q_EMIT geometryChanged();
}

void PausePicker::ClickHeader(int column)
{
    if (column < 1 || column > kColumns)
        return;
    const QString& section = foundation::sections::kVyl;
    m_sortColumn = column;
    // The order flips whichever column is clicked: a first click without a saved sort gives
    // descending, and a click on another column then gives ascending there.
    if (m_order == SortOrder::Descending) {
        m_order = SortOrder::Ascending;
        m_s.settings.EcrireParam(section, keys::kListePauseOrdre, keys::kOrderAsc);
    } else {
        m_order = SortOrder::Descending;
        m_s.settings.EcrireParam(section, keys::kListePauseOrdre, keys::kOrderDesc);
    }
    Q_EMIT sortRequested(column, m_order == SortOrder::Ascending);
    m_s.settings.EcrireParam(section, keys::kListePauseOrdreCol, QString::number(column));
}

void PausePicker::Choose(const QString& label, const QString& code)
{
    m_s.agent.setMotifPauseEnCours(label);
    // The state is read before sending because the pause below runs events that can change it. In
    // the three states excluded next, the label is kept but nothing is sent and the icons stay
    // untouched.
    const qint32 s = m_s.agent.AgentACD();
    const bool send = s != etat::kNotWorkReady && s != etat::kDeconnecte && s != etat::kIndisponible;
    bool granted = false;
    if (send && m_s.socket.ObjSocket() != nullptr) {
        m_s.sender.EnvoyerServeur(common::opcode::OPWS_PauseAdministrative, common::FieldString().add(code).text());
        platform::pumpEvents(waits::kPauseReasonPause, 0);
        // The server may have granted the pause while events ran: nothing left to wait for.
        granted = m_s.agent.AgentACD() == etat::kNotWorkReady;
    }
    // An agent who was already kNotReady, or whose pause was granted meanwhile, is not waiting for
    // a change, so the blink is not moved.
    if (send && s != etat::kNotReady && !granted) {
        m_s.icons.setBlink(0, false);
        m_s.icons.setBorderStyle(StatusBarIcons::kPause, 0);
        m_s.icons.setBlink(1, true);
    }
    Hide();
}

void PausePicker::Resize(int widthValue, int heightValue)
{
    // Size changes of a hidden window are ignored, so they cannot overwrite the saved size.
    if (!m_visible)
        return;
    m_width = widthValue;
    m_height = heightValue;
    m_grid = QRect(m_grid.left(), m_grid.top(), widthValue - 100, heightValue - 200);
    m_s.settings.EcrireParam(foundation::sections::kVyl, keys::kListePauseL, simpleText(widthValue));
    m_s.settings.EcrireParam(foundation::sections::kVyl, keys::kListePauseH, simpleText(heightValue));
    Q_EMIT geometryChanged();
}

void PausePicker::ColumnResized(int column, double widthValue)
{
    if (column < 1 || column > kColumns)
        return;
    m_columnWidths[column - 1] = widthValue;
    m_s.settings.EcrireParam(foundation::sections::kVyl, keys::listePauseCol(column),
                             QString::number(widthValue));
}

void PausePicker::Show(QPoint pointer)
{
    // With the design size, a pointer at (1000, 2000) gives left 1000 - 1800 = -800, raised to 0,
    // and top 2000 - 1500 = 500.
    int left = pointer.x() - m_width / 2;
    int top = pointer.y() - m_height / 2;
    if (top < 0)
        top = 0;
    if (left < 0)
        left = 0;
    m_position = QPoint(left, top);
    // Sent before the visibility signal so that the window can take its place before it appears.
    // When it is already visible, this only moves it.
    Q_EMIT geometryChanged();
    if (!m_visible) {
        m_visible = true;
        Q_EMIT visibilityChanged(true);
    }
}

void PausePicker::Hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT visibilityChanged(false);
}

} // namespace dalvora::agent
