#pragma once
// The windows of the board's configuration: the two drag-source lists shown beside the board,
// the comment editor and the legend. They act on the open board's cells through its cell
// configuration, and go with the board.
#include "supervision/draglists.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace dalvora::calls { class SubscriberTable; }
namespace dalvora::foundation {
class AcdTable;
struct Durations;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::supervision {

class BoardBoxes;
class BoardSession;
class CellConfiguration;
class ColourQuestion;
class DragListWindow;
class LegendWindow;
class SupervisionOwner;
class SupervisionWindows;
class SupVylColorWindow;

class BoardConfigurationWindows : public QObject {
    Q_OBJECT
public:
    struct Services {
        const foundation::AcdTable& queues;
        const calls::SubscriberTable& subscribers;
        ColourQuestion& colours;
        BoardBoxes& boxes; // the lists and the comment editor unload through them
        const foundation::Texts& texts;
        const foundation::Durations& durations;
    };
    BoardConfigurationWindows(SupervisionOwner& owner, SupervisionWindows& boards, Services services,
                              QObject* parent = nullptr);
    ~BoardConfigurationWindows() override;

    // A command of the configuration menu on the cell at row, col.
    void configureCell(const QString& command, int row, int col);
    // The held press's drag of the cell at row, col.
    void startCellDrag(int row, int col);
    // The comment editor for the cell at row, col, at the board's top-left corner.
    void showCellColour(int row, int col);
    void showLegend(int top, int left);

    DragListWindow* FormListeAbonnes() const;
    DragListWindow* FormListeACDForSup() const;
    SupVylColorWindow* SupVylColor() const;
    LegendWindow* FormAideSupVYL() const;
    const DragAbo& dragState() const { return m_drag; }

private:
    void showList(QPointer<DragListWindow>& window, DragSourceList& list);
    void unloadBoardWindows();

    SupervisionOwner& m_owner;
    SupervisionWindows& m_boards;
    Services m_s;
    DragAbo m_drag;
    DragSourceList m_subscriberList;
    DragSourceList m_queueList;
    std::unique_ptr<CellConfiguration> m_cells;
    QPointer<DragListWindow> m_subscriberWindow;
    QPointer<DragListWindow> m_queueWindow;
    QPointer<SupVylColorWindow> m_commentWindow;
    QPointer<LegendWindow> m_legend;
};

} // namespace dalvora::supervision
