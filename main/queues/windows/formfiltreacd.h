#pragma once
// The queue filter dialog: the groups marked for waiting-call display, each with a tick box;
// OK saves the ticked ones as the list's filter.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace dalvora::queues {

class QueueFilter;

// Built when first opened: the filter is set once in a while, if ever.
class FormFiltreACD final : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormFiltreACD(QueueFilter& filter, const QString& okTooltip, QWidget* parent = nullptr);

    QTableWidget* SpreadACD() const { return (ensureBuilt(), m_grid); }
    QPushButton* Cde_Ok() const { return (ensureBuilt(), m_ok); }
    QPushButton* Cde_Quit() const { return (ensureBuilt(), m_quit); }

    // Load: filled from the groups and the saved filter, shown on top without the focus.
    void open();

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AfficheACD();
    void ok();
    void unload();
    void layOut();

    QueueFilter& m_filter;
    QString m_okTooltip;
    QLabel* m_title = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_quit = nullptr;
};

} // namespace dalvora::queues
