#pragma once
// FormHistorique: the call history in a grid coloured by kind of call, under a strip of six
// buttons: purge, call back, delete, add to the directory, today or all, customer card.
#include <QWidget>
#include <functional>
#include <optional>

class QTableView;
class QToolButton;

namespace dalvora::foundation {
class Texts;
class WindowWaits;
} // namespace dalvora::foundation

namespace dalvora::history {

class AgentDbWindows;
class ColumnFitter;
class HistoryList;

class FormHistorique final : public QWidget {
    Q_OBJECT
public:
    // purge shows the purge dialog modally, through foundation::runBox; dialPad gives the dial
    // pad's place in twips while it is shown.
    FormHistorique(HistoryList& list, const foundation::Texts& texts, AgentDbWindows& windows,
                   std::function<void(QWidget&)> purge, std::function<std::optional<QRect>()> dialPad,
                   QWidget* parent = nullptr);
    ~FormHistorique() override;

    QTableView* SpreadHisto() const { return m_grid; }
    QToolButton* toolButton(const char* name) const;

    void CdeRappelerJournal_Click();
    void CdeSupJourNal_Click();
    void CdeDelAllJournal_Click();
    void CdeRepertoire_Click();
    void CdeAujourdhui_Click();
    void CdeFiche_Click();

Q_SIGNALS:
    // The window has closed and the waits of its handlers have returned: it may go. Closed while
    // one waits, it closes the dialog or box of that wait first and hides at once.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind();
    void refresh();
    void setTodayTip();

    HistoryList& m_list;
    const foundation::Texts& m_texts;
    AgentDbWindows& m_windows;
    std::function<void(QWidget&)> m_purge;
    QTableView* m_grid = nullptr;
    ColumnFitter* m_fitter = nullptr;
    QToolButton* m_today = nullptr;
    foundation::WindowWaits* m_waits = nullptr;
};

} // namespace dalvora::history
