/*
 * Holds the board's grid and keeps it in step with the per-user settings and the supervision
 * stream. load() turns each stored value into a cell with a tag: a mailbox for an agent, "~" and a
 * number for a queue, the comment mark alone for a comment. GestionAff and GestionAffACD then look
 * cells up by tag and recolour them. Menu choices and colours are written to the settings at once,
 * whereas geometry and column widths wait for saveGeometry() or saveOnUnload().
 */
#include "supervision/supvyl.h"

#include "supervision/cellstates.h"
#include "supervision/supervisionpeers.h"
#include "supervision/supervisionsettings.h"

#include "foundation/acdtable.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "history/subscribers.h"
#include "platform/numbers.h"

namespace dalvora::supervision {

namespace {

// A text read as a Boolean: a number (0 is false) or True/False.
std::optional<bool> readBoolean(const QString& text)
{
    // The numeric reading comes first: "0" is false and "2" is true. Text that is neither a number
    // nor True/False gives no value, which differs from false.
    if (const std::optional<double> n = platform::toDouble(text))
        return *n != 0.0;
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// Columns 11 to 20 of the stored layout are read but configure nothing.
constexpr int kStoredCols = 20;

} // namespace

SupVyl::SupVyl(Services services, QObject* parent) : QObject(parent), m_s(services) {}

QString SupVyl::cellSetting(int row, int col) const
{
    return m_s.settings.LireParam(keys::kSection, cellKey(row, col)).trimmed();
}

void SupVyl::load(bool hideAgents)
{
    const foundation::Settings& settings = m_s.settings;
    // The text "#7812" leaves m_configEnabled as it was. Other text replaces it, possibly with no
    // value.
    if (const QString lock = m_s.texts.ReadString(textids::kBoardColumnsLocked); lock != QLatin1String("#7812"))
        m_configEnabled = readBoolean(lock);

    // Read before the cells, because loadCell() paints empty ones in this colour. The default is
    // stored as decimal text, 14737632 for 0xE0E0E0.
    const QString back = settings.LireParam(keys::kSection, keys::kBackcolor);
    if (back.trimmed().isEmpty()) {
        m_couleurFond = defaults::kBackcolor;
        settings.EcrireParam(keys::kSection, keys::kBackcolor, QString::number(defaults::kBackcolor));
    } else {
        m_couleurFond = quint32(platform::valInteger(back));
    }
    for (int row = 1; row <= BoardGrid::kRows; ++row)
        for (int col = 1; col <= kStoredCols; ++col) {
            const QString value = cellSetting(row, col);
            if (col <= BoardGrid::kCols)
                loadCell(row, col, value, hideAgents);
        }

    // Both calls write the choice they settle on back to the settings. They must run before the
    // saved widths are applied, since SelectSizeColonne() sets every column to one width.
    SelectFontSize(platform::valInteger(settings.LireParam(keys::kSection, keys::kSizeRow)));
    SelectSizeColonne(settings.LireParam(keys::kSection, keys::kSizeCol));

    // A missing or zero width means that no geometry was saved; the positions and the column
    // widths are then ignored as well.
    if (platform::valInteger(settings.LireParam(keys::kSection, keys::kWidth)) != 0) {
        const auto number = [&](const QString& key) {
            return int(platform::valInteger(settings.LireParam(keys::kSection, key)));
        };
        m_savedGeometry = BoardGeometry{number(keys::kTop), number(keys::kLeft), number(keys::kWidth),
                                        number(keys::kHeight)};
        m_current = *m_savedGeometry;
        for (int k = 1; k <= BoardGrid::kCols; ++k) {
            const int width = number(keys::kColPrefix + QString::number(k));
            // Zero stands for "nothing saved": savedColumnWidth() gives no value for it, and the
            // grid keeps the width from SelectSizeColonne().
            m_savedColumns[k - 1] = width > 0 ? width : 0;
            if (width > 0)
                m_grid.setColumnWidth(k, width);
        }
    }

    // The two flags default differently: a missing value leaves this one off, as only "1" turns it
    // on, but turns the next one on, as only "0" turns that off.
    m_mnuGo = settings.LireParam(keys::kSection, keys::kInitSupVYL) == QLatin1String("1");
    m_keepOnTop = settings.LireParam(keys::kSection, keys::kAffSupVYL) != QLatin1String("0");
    // Stores "1" in place of a missing or unusual value, so that setDisplayMode(), which reads the
    // setting again, finds a plain number.
    if (m_keepOnTop)
        settings.EcrireParam(keys::kSection, keys::kAffSupVYL, defaults::kAffSupVYL);
    Q_EMIT checkMarksChanged();
}

// Fills one cell from its stored value, whose first character decides the kind; what has neither
// mark is taken as a mailbox. A cell that stays empty gets no tag, so no stream line reaches it.
void SupVyl::loadCell(int row, int col, const QString& value, bool hideAgents)
{
    if (value.isEmpty()) {
        // Text and background share one colour in an empty cell.
        m_grid.setColours(row, col, m_couleurFond, m_couleurFond);
        return;
    }
    if (value.startsWith(CarTexte)) {
        const QString key = cellKey(row, col);
        // The tag is the mark alone, the same for every comment cell; the words go only into the
        // text.
        m_grid.setTag(row, col, CarTexte);
        m_grid.setText(row, col, value.mid(CarTexte.size()));
        m_grid.setColours(
            row, col, quint32(platform::valInteger(m_s.settings.LireParam(keys::kSection, keys::kBackColorPrefix + key))),
            quint32(platform::valInteger(m_s.settings.LireParam(keys::kSection, keys::kForeColorPrefix + key))));
        return;
    }
    if (value.startsWith(CarACD)) {
        const qint64 queue = platform::valInteger(value.mid(CarACD.size()));
        // The tag keeps the mark: a stored "~12" is found again when GestionAffACD() receives
        // queue "12".
        m_grid.setTag(row, col, value);
        // The range is tested before the cast, since 70000 would wrap to queue 4464. Outside it
        // the cell has no name but keeps its tag.
        m_grid.setText(row, col, queue >= -32768 && queue <= 32767 ? m_s.tabAcd.NomAcdParId(qint16(queue)) : QString());
        m_grid.setColours(row, col, colour::kGrey, colour::kButtonText);
        return;
    }
    bool found = false;
    // With hidden agents the list is not searched and found stays false, so the cell looks empty
    // and raises no events. The stored configuration is left alone, and the agent returns when the
    // profile allows it.
    const QString text = hideAgents ? QString() : agentText(value, found);
    if (!found) {
        m_grid.setColours(row, col, m_couleurFond, m_couleurFond);
        return;
    }
    m_grid.setTag(row, col, value);
    m_grid.setText(row, col, text);
    m_grid.setColours(row, col, colour::kGrey, colour::kButtonText);
}

// Searches the subscriber list in order for an exact match and takes the first. Mailbox 201 gives
// "201", Field1 and Field2 separated by spaces; found tells a missing subscriber from a text.
QString SupVyl::agentText(const QString& mailbox, bool& found) const
{
    const qsizetype n = m_s.subscriberList.NbAbonnes();
    for (qsizetype i = 0; i < n; ++i) {
        const history::Subscriber a = m_s.subscriberList.subscriberAt(i);
        if (a.Numero == mailbox) {
            found = true;
            return mailbox + QLatin1Char(' ') + a.Field1 + QLatin1Char(' ') + a.Field2;
        }
    }
    found = false;
    return {};
}

void SupVyl::GestionAff(const QString& agent, qint32 state, const QString& extension, const QString& detail)
{
    // Such a name could equal the tag of a queue or comment cell and recolour it as an agent.
    if (agent.startsWith(CarACD) || agent.startsWith(CarTexte))
        return;
    const AgentLook look = agentLook(state);
    QString note;
    switch (look.note) {
    case AgentLook::Note::Cleared: break;
    case AgentLook::Note::Detail: note = detail; break;
    case AgentLook::Note::Text: note = m_s.texts.ReadString(look.textId); break;
    case AgentLook::Note::TextAndDetail:
        note = m_s.texts.ReadString(look.textId);
        // A blank detail adds nothing, which avoids a dangling " : " after the text.
        if (!detail.trimmed().isEmpty())
            note += QStringLiteral(" : ") + detail;
        break;
    }
    // A copy: the events' receivers may reconfigure the board.
    const QVector<int> cells = m_grid.tagged(agent);
    for (const int pos : cells) {
        const int row = BoardGrid::rowOf(pos);
        const int col = BoardGrid::colOf(pos);
        m_grid.setColours(row, col, look.back, look.fore);
        // Clearing empties the note but hands back the cell's present mark; the other kinds set
        // the mark to 1.
        if (look.note == AgentLook::Note::Cleared)
            m_grid.setNote(row, col, QString(), m_grid.at(row, col).noteMark);
        else
            m_grid.setNote(row, col, note, 1);
        // Sent once per cell: an agent placed in two cells raises two events, and one without a
        // cell raises none.
        m_s.events.EnvoyerEvtSupervisionAgent(agent, extension, look.category);
    }
}

void SupVyl::GestionAffACD(const QString& queue, const QString& value)
{
    // A value without a look leaves the cells as they are.
    const std::optional<QueueLook> look = queueLook(value);
    if (!look)
        return;
    const QVector<int> cells = m_grid.tagged(CarACD + queue);
    for (const int pos : cells) {
        const int row = BoardGrid::rowOf(pos);
        const int col = BoardGrid::colOf(pos);
        m_grid.setColours(row, col, look->back, look->fore);
        // When the look does not ask for clearing, the earlier note stays under the new colours.
        if (look->clearNote)
            m_grid.setNote(row, col, QString(), m_grid.at(row, col).noteMark);
    }
}

void SupVyl::SelectFontSize(qint64 choice)
{
    // The choice that rowSize() returns, not the argument, is applied and stored.
    const RowSize size = rowSize(choice);
    m_rowChoice = size.choice;
    for (int row = 1; row <= BoardGrid::kRows; ++row) {
        m_grid.setRowHeight(row, size.choice);
        for (int col = 1; col <= BoardGrid::kCols; ++col)
            m_grid.setFontSize(row, col, size.fontSize);
    }
    m_s.settings.EcrireParam(keys::kSection, keys::kSizeRow, QString::number(size.choice));
    Q_EMIT sizeChoicesChanged();
}

void SupVyl::SelectSizeColonne(const QString& choice)
{
    m_colChoice = supervision::columnChoice(choice);
    // Replaces any individual widths; saveOnUnload() later stores whatever the grid then holds.
    for (int col = 1; col <= BoardGrid::kCols; ++col)
        m_grid.setColumnWidth(col, columnWidth(m_colChoice));
    m_s.settings.EcrireParam(keys::kSection, keys::kSizeCol, QString::number(m_colChoice));
    Q_EMIT sizeChoicesChanged();
}

void SupVyl::setDisplayMode()
{
    m_displayMode = true;
    // Taken from the setting, which load() and Mnu_AffPrioritaire_Click() keep up to date.
    m_topmost = platform::val(m_s.settings.LireParam(keys::kSection, keys::kAffSupVYL)) != 0.0;
}

// Row 3, column 7 gives "3_7". The comment colours use the same key behind their prefixes.
QString SupVyl::cellKey(int row, int col) { return QString::number(row) + QLatin1Char('_') + QString::number(col); }

void SupVyl::setCellSetting(int row, int col, const QString& value) const
{
    // Only the setting changes; the grid shows the new value once the cell is loaded again.
    m_s.settings.EcrireParam(keys::kSection, cellKey(row, col), value);
}

void SupVyl::setCommentColours(int row, int col, quint32 back, quint32 fore) const
{
    const QString key = cellKey(row, col);
    m_s.settings.EcrireParam(keys::kSection, keys::kBackColorPrefix + key, QString::number(back));
    m_s.settings.EcrireParam(keys::kSection, keys::kForeColorPrefix + key, QString::number(fore));
}

void SupVyl::clearCommentColours(int row, int col) const
{
    const QString key = cellKey(row, col);
    // The entries are blanked, not removed.
    m_s.settings.EcrireParam(keys::kSection, keys::kBackColorPrefix + key, QString());
    m_s.settings.EcrireParam(keys::kSection, keys::kForeColorPrefix + key, QString());
}

void SupVyl::setCouleurFond(quint32 colour)
{
    m_couleurFond = colour;
    m_s.settings.EcrireParam(keys::kSection, keys::kBackcolor, QString::number(colour));
    for (int row = 1; row <= BoardGrid::kRows; ++row)
        for (int col = 1; col <= BoardGrid::kCols; ++col)
            if (m_grid.at(row, col).text.trimmed().isEmpty())
                m_grid.setColours(row, col, colour, colour);
}

std::optional<int> SupVyl::savedColumnWidth(int k) const
{
    // The range is tested first, so that k = 0 never indexes the array at -1.
    if (k < 1 || k > BoardGrid::kCols || m_savedColumns[k - 1] <= 0)
        return std::nullopt;
    return m_savedColumns[k - 1];
}

void SupVyl::saveGeometry() const
{
    const BoardGeometry& g = m_current;
    const foundation::Settings& settings = m_s.settings;
    // load() uses this width as the sign that a geometry exists; if it is 0, the other three
    // values are not read back.
    settings.EcrireParam(keys::kSection, keys::kWidth, QString::number(g.width));
    settings.EcrireParam(keys::kSection, keys::kHeight, QString::number(g.height));
    settings.EcrireParam(keys::kSection, keys::kTop, QString::number(g.top));
    settings.EcrireParam(keys::kSection, keys::kLeft, QString::number(g.left));
}

void SupVyl::saveOnUnload() const
{
    saveGeometry();
    for (int k = 1; k <= BoardGrid::kCols; ++k)
        m_s.settings.EcrireParam(keys::kSection, keys::kColPrefix + QString::number(k),
                                 QString::number(m_grid.columnWidth(k)));
}

void SupVyl::MnuGo_Click()
{
    m_mnuGo = !m_mnuGo;
    m_s.settings.EcrireParam(keys::kSection, keys::kInitSupVYL, m_mnuGo ? QStringLiteral("1") : QStringLiteral("0"));
    Q_EMIT checkMarksChanged();
}

void SupVyl::Mnu_AffPrioritaire_Click()
{
    // Flips the flag and its setting but does not touch m_topmost, which setDisplayMode() works
    // out from the setting.
    m_keepOnTop = !m_keepOnTop;
    m_s.settings.EcrireParam(keys::kSection, keys::kAffSupVYL,
                             m_keepOnTop ? QStringLiteral("1") : QStringLiteral("0"));
    Q_EMIT checkMarksChanged();
}

} // namespace dalvora::supervision
