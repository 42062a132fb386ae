#pragma once
// SupVyl: the supervision board's logic. It loads the cells, colours, sizes and geometry from
// section SUPERVISION_VYL, paints agent and queue cells by state (GestionAff, GestionAffACD),
// sizes rows and columns, and keeps its menu bar's check marks. Its window observes it.
#include "supervision/boardgrid.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

namespace dalvora::foundation {
class AcdTable;
class Settings;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::history { class ListeAbonnes; }

namespace dalvora::supervision {

class SupervisionEvents;

// Window positions and sizes in twips.
struct BoardGeometry {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

class SupVyl : public QObject {
    Q_OBJECT
public:
    static constexpr quint32 kWindowColour = 0xE4BC98;
    static constexpr int kDisplayGridTop = 100; // twips

    struct Services {
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        const foundation::AcdTable& tabAcd;
        const history::ListeAbonnes& subscriberList;
        SupervisionEvents& events;
    };

    explicit SupVyl(Services services, QObject* parent = nullptr);

    // The load: configuration lock, board colour, cells (agent cells only when hideAgents is
    // false), row and column sizes, saved geometry and the menu bar's check marks.
    void load(bool hideAgents);

    void GestionAff(const QString& agent, qint32 state, const QString& extension, const QString& detail);
    void GestionAffACD(const QString& queue, const QString& value);
    void SelectFontSize(qint64 choice);
    void SelectSizeColonne(const QString& choice);

    // Display set-up: kept on top unless AffSupVYL reads 0, no menu bar, the grid 100 twips
    // from the top.
    void setDisplayMode();
    bool displayMode() const { return m_displayMode; }
    bool topmost() const { return m_topmost; }
    bool menuBarVisible() const { return !m_displayMode; }
    int gridTop() const { return m_displayMode ? kDisplayGridTop : 0; }

    // The double-click's board colour: every cell without text takes it as back and text colour.
    void setCouleurFond(quint32 colour);
    quint32 CouleurFond() const { return m_couleurFond; }

    // The saved geometry, when Width_SupVyl holds a number other than 0.
    const std::optional<BoardGeometry>& savedGeometry() const { return m_savedGeometry; }
    // The saved width of column k (1 to 10) when above 0; columns without one keep the choice.
    std::optional<int> savedColumnWidth(int k) const;
    // The window's place and size as it stands; its window keeps it up to date.
    const BoardGeometry& currentGeometry() const { return m_current; }
    void setCurrentGeometry(const BoardGeometry& geometry) { m_current = geometry; }
    // A resize in the normal state: the four geometry keys.
    void saveGeometry() const;
    // The unload: geometry and every column's width.
    void saveOnUnload() const;

    // The configuration lock of dictionary text 7812: nothing when the text is missing or not
    // a Boolean, else whether the five configuration commands are enabled.
    const std::optional<bool>& configurationEnabled() const { return m_configEnabled; }

    int rowChoice() const { return m_rowChoice; }
    int columnChoice() const { return m_colChoice; }
    bool MnuGoChecked() const { return m_mnuGo; }
    bool keepsOnTop() const { return m_keepOnTop; }
    void MnuGo_Click();
    void Mnu_AffPrioritaire_Click();

    BoardGrid& grid() { return m_grid; }
    const BoardGrid& grid() const { return m_grid; }
    const Services& services() const { return m_s; }

    // The stored configuration of a cell, trimmed; empty when missing.
    QString cellSetting(int row, int col) const;
    // "<row>_<col>", the key of a cell's configuration.
    static QString cellKey(int row, int col);
    void setCellSetting(int row, int col, const QString& value) const;
    // A comment's colours, BackColor<row>_<col> and ForeColor<row>_<col>.
    void setCommentColours(int row, int col, quint32 back, quint32 fore) const;
    void clearCommentColours(int row, int col) const;

Q_SIGNALS:
    void sizeChoicesChanged();
    void checkMarksChanged();

private:
    void loadCell(int row, int col, const QString& value, bool hideAgents);
    QString agentText(const QString& mailbox, bool& found) const;

    Services m_s;
    BoardGrid m_grid;
    quint32 m_couleurFond = 0xE0E0E0;
    std::optional<bool> m_configEnabled;
    std::optional<BoardGeometry> m_savedGeometry;
    BoardGeometry m_current;
    std::array<int, BoardGrid::kCols> m_savedColumns{};
    int m_rowChoice = 9;
    int m_colChoice = 4;
    bool m_mnuGo = false;
    bool m_keepOnTop = false;
    bool m_displayMode = false;
    bool m_topmost = false;
};

} // namespace dalvora::supervision
