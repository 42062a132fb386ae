#pragma once
// The pause-reason picker's logic (FormListePause): its rows, size, sort and column widths
// as last saved, and the pick of a reason, which sends it to the server (opcode 105) and
// moves the status bar's waiting blink to the meeting icon. The window holds the grid.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace dalvora::foundation {
class ServerSender;
class Settings;
class SocketHolder;
} // namespace dalvora::foundation

namespace dalvora::agent {

class ConnectFRM;
class PauseReasons;
class StatusBarIcons;

struct PauseRow {
    qint32 numberValue = 0; // the reason's position in TabMotifsPause
    QString label;
    QString code;      // decimal text
};

enum class SortOrder { None, Ascending, Descending };

class PausePicker : public QObject {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;
    static constexpr int kDesignWidth = 3600; // twips
    static constexpr int kDesignHeight = 3000;

    struct Services {
        const foundation::Settings& settings;
        ConnectFRM& agent;
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket;
        StatusBarIcons& icons;
        // The server's list: the picker fills itself when it is complete.
        const PauseReasons& reasons;
    };

    explicit PausePicker(Services services, QObject* parent = nullptr);

    // The server's reason list is complete: rows, size, sort and widths as last saved.
    void Fill(const PauseReasons& reasons);

    const std::vector<PauseRow>& rows() const { return m_rows; }
    int widthValue() const { return m_width; }
    int heightValue() const { return m_height; }
    QPoint position() const { return m_position; }
    // The grid's place in the window, twips.
    QRect grid() const { return m_grid; }
    int sortColumn() const { return m_sortColumn; }
    SortOrder sortOrder() const { return m_order; }
    // A saved width (twips) of column n (1 to 3), 0 when none is to be applied.
    double columnWidth(int n) const;
    bool isVisible() const { return m_visible; }

    // A click on the header of column c (1 to 3): the order of the sort key flips.
    void ClickHeader(int column);
    // A click on a reason's row, with that row's own cells.
    void Choose(const QString& label, const QString& code);
    // A resize of the window to width x height twips.
    void Resize(int widthValue, int heightValue);
    // The user changed the width of column n.
    void ColumnResized(int column, double widthValue);

    // Shown centred on the pointer (twips), kept inside the screen's top and left edges.
    void Show(QPoint pointer);
    void Hide();

Q_SIGNALS:
    void filled();
    void sortRequested(int column, bool ascending);
    void geometryChanged();
    void visibilityChanged(bool visible);

private:
    Services m_s;
    std::vector<PauseRow> m_rows;
    int m_width = kDesignWidth;
    int m_height = kDesignHeight;
    QPoint m_position;
    QRect m_grid{0, 100, kDesignWidth - 100, kDesignHeight - 100};
    int m_sortColumn = 0;
    SortOrder m_order = SortOrder::None;
    double m_columnWidths[kColumns] = {0, 0, 0};
    bool m_visible = false;
};

} // namespace dalvora::agent
