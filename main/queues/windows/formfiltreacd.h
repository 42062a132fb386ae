#pragma once
// The queue filter dialog: the groups marked for waiting-call display, each with a tick box;
// OK saves the ticked ones as the list's filter.
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace dalvora::queues {

class QueueFilter;

class FormFiltreACD final : public QWidget {
    Q_OBJECT
public:
    FormFiltreACD(QueueFilter& filter, const QString& okTooltip, QWidget* parent = nullptr);

    QTableWidget* SpreadACD() const { return m_grid; }
    QPushButton* Cde_Ok() const { return m_ok; }
    QPushButton* Cde_Quit() const { return m_quit; }

    // Load: filled from the groups and the saved filter, shown on top without the focus.
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AfficheACD();
    void ok();
    void unload();

    QueueFilter& m_filter;
    QLabel* m_title;
    QTableWidget* m_grid;
    QPushButton* m_ok;
    QPushButton* m_quit;
};

} // namespace dalvora::queues
