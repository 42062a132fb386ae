#pragma once
// The drag-source lists of the board's configuration: FormListeACDForSup (the site's queues)
// and FormListeAbonnes (the regular subscribers). A press stores its cell in the shared drag
// state DragAbo; a press held long enough starts a drag whose data is the row number, and the
// board's grid, where it is dropped, reads the row back from the list.
#include <QObject>
#include <QString>
#include <QVector>

namespace dalvora::calls { class SubscriberTable; }
namespace dalvora::foundation {
class AcdTable;
class TextOrder;
} // namespace dalvora::foundation

namespace dalvora::supervision {

// DragAbo: which list a drag came from, and the cells last pressed in each.
struct DragAbo {
    qint32 ColAbo = 0;
    qint32 LigneAbo = 0;
    bool DragAboEnCours = false;
    qint32 ColACD = 0;
    qint32 LigneACD = 0;
    bool DragACDEnCours = false;
};

struct ListRow {
    QString col1; // the queue's name, or the subscriber's mailbox number
    QString col2; // the subscriber's name and first name
    qint32 tag = 0; // the queue's number
};

class DragSourceList : public QObject {
    Q_OBJECT
public:
    enum class Kind { Queues, Subscribers };

    DragSourceList(Kind kind, DragAbo& drag, const foundation::AcdTable& queues,
                   const calls::SubscriberTable& subscribers, const foundation::TextOrder& order,
                   QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    // The load: the press cell zeroed, the rows filled and sorted on their key column.
    void load();
    int rowCount() const { return int(m_rows.size()); }
    // Row r, from 1; a blank row outside the list.
    ListRow row(int r) const;
    // The column the rows are sorted on (1 or 2) and its order.
    int sortColumn() const { return m_sortColumn; }
    bool descending() const { return m_descending; }

    // A click on the header row's column col: the rows sorted on it, the order turned round.
    void headerClick(int col);
    // A press of any button on the cell at row, col: stored in DragAbo.
    void press(int row, int col);
    // The held press starts the drag: the list's flag set, the other's cleared. The data is
    // the pressed row's number, as text.
    QString dragStart();
    // A drop onto the list itself, or a data request to it: its flag cleared.
    void dropOnItself();

Q_SIGNALS:
    void rowsChanged();

private:
    void sort();
    qint32& pressRow();
    qint32& pressCol();
    bool& ownFlag();
    bool& otherFlag();

    Kind m_kind;
    DragAbo& m_drag;
    const foundation::AcdTable& m_queues;
    const calls::SubscriberTable& m_subscribers;
    const foundation::TextOrder& m_order;
    QVector<ListRow> m_rows;
    int m_sortColumn = 1;
    bool m_descending = false;
};

} // namespace dalvora::supervision
