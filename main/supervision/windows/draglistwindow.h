#pragma once
// FormListeACDForSup and FormListeAbonnes: a caption label over the list's grid. A click on
// the header sorts, a press stores its cell, a press held long enough starts a drag of the
// row number.
#include <QTimer>
#include <QWidget>

class QLabel;
class QTableWidget;

namespace dalvora::foundation { class Texts; }

namespace dalvora::supervision {

class BoardBoxes;
class DragSourceList;

class DragListWindow : public QWidget {
    Q_OBJECT
public:
    // The drag data's format: the dragged row's number, as text.
    static QString mimeType();

    // boxes: the board's boxes and drags, through which its windows unload.
    DragListWindow(DragSourceList& list, const foundation::Texts& texts, int holdDelay, BoardBoxes& boxes,
                   QWidget* parent = nullptr);

    QTableWidget& grid() { return *m_grid; }
    DragSourceList& list() { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();
    void startDrag();

    DragSourceList& m_list;
    BoardBoxes& m_boxes;
    QLabel* m_label;
    QTableWidget* m_grid;
    QTimer m_timeOutMouseDown;
};

} // namespace dalvora::supervision
