/*
 * Holds the font size, row height and state-column choice of the colleague board while its
 * settings are edited. load() must run first, because the members start at 0 and false and
 * Cde_Ok_Click() writes them as they stand. Changes reach the board at once if one is open, and
 * the settings only on OK.
 */
#include "supervision/configcallbyname.h"

#include "supervision/callbynameowner.h"
#include "supervision/supervisionsettings.h"

#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::supervision {

namespace key = callbyname;

ConfigCallByName::ConfigCallByName(const foundation::Settings& settings, CallByNameOwner& boards, QObject* parent)
    : QObject(parent), m_settings(settings), m_boards(boards)
{
}

void ConfigCallByName::load()
{
    const auto whole = [this](const QString& k) {
        return platform::toInt32(m_settings.LireParam(key::kSection, k)).value_or(0);
    };
    m_fontSize = whole(key::kSize);
    m_rowHeight = whole(key::kHRow);
    // Only the value 1 ticks the box; any other number, or a key that does not convert, leaves it
    // clear.
    m_checked = whole(key::kHideColState) == 1;
    Q_EMIT valuesChanged();
}

void ConfigCallByName::Cde_zoom_moins_Click()
{
    // The test is on the size before the step, so 8 still goes down to 7, and 7 is the lowest size
    // this button reaches.
    if (m_fontSize < 8)
        return;
    --m_fontSize;
    zoom();
}

void ConfigCallByName::cmd_zoom_plus_Click()
{
    // Likewise 12 still goes up to 13, the highest size this button reaches.
    if (m_fontSize > 12)
        return;
    ++m_fontSize;
    zoom();
}

void ConfigCallByName::zoom()
{
    // The height is derived again at each step and replaces the loaded one: size 10 gives 11, size
    // 11 gives 13.
    m_rowHeight = rowHeightFor(m_fontSize);
    if (CallByName* board = m_boards.ObjCallByName())
        board->setFont(m_fontSize, m_rowHeight);
    Q_EMIT valuesChanged();
}

void ConfigCallByName::CheckColEtat_Click(bool ticked)
{
    m_checked = ticked;
    CallByName* board = m_boards.ObjCallByName();
    if (!board)
        return;
    board->setStateColumnHidden(ticked);
    const CallByNameLayout& l = board->layout();
    // Only showing the column can widen the board: a width of 5400 becomes 5900, while 5500 stays.
    if (!ticked && l.Width < kNarrowBoard) {
        board->resizeTo(l.Width + kWidening, l.Height);
    }
}

void ConfigCallByName::Cde_Ok_Click()
{
    const auto write = [this](const QString& k, const QString& value) {
        m_settings.EcrireParam(key::kSection, k, value);
    };
    // Column widths and board size come from the open board. With none open, those keys are not
    // written and the three values below still are.
    if (const CallByName* board = m_boards.ObjCallByName()) {
        const CallByNameLayout& l = board->layout();
        for (int k = 1; k <= 4; ++k)
            write(key::kColPrefix + QString::number(k), widthText(l.col[std::size_t(k - 1)]));
        write(key::kWidth, QString::number(l.Width));
        write(key::kHeight, QString::number(l.Height));
    }
    write(key::kHideColState, m_checked ? QStringLiteral("1") : QStringLiteral("0"));
    write(key::kSize, QString::number(m_fontSize));
    write(key::kHRow, QString::number(m_rowHeight));
}

} // namespace dalvora::supervision
