#pragma once
// The communication window: the current calls with their durations, and the four action
// buttons of the selected call. The list is the event decoder's ListView1; each button's
// code goes to the call-command dispatcher.
#include <QWidget>
#include <array>

class QLabel;
class QToolButton;
class QTreeWidget;

namespace dalvora::cti {
class ActionButtons;
class CommunicationList;
class CommunicationWindow;
} // namespace dalvora::cti

namespace dalvora::calls {

class CallCommandDispatcher;
class CallRows;

class FormAppelSortantCsta : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNbActions = 4;

    // buttons: the action buttons of the selected call, drawn as they change; nullptr leaves
    // them to setAction.
    FormAppelSortantCsta(cti::CommunicationList& listView, CallRows& rows, CallCommandDispatcher& dispatcher,
                         const cti::ActionButtons* buttons = nullptr, QWidget* parent = nullptr);

    // What the buttons' logic gives for the selected call: button i shows code with its
    // tooltip and caption.
    void setAction(int i, const QString& code, const QString& tooltip, const QString& caption);
    void hideActions();
    // Shows, raises and hides itself as the decoder's communication window says.
    void suivre(const cti::CommunicationWindow& window);
    // LabRefComAnswer: the ringing call that Select_Call answers; 0 when none.
    void setRefComAnswer(qint32 index) { m_refComAnswer = index; }
    qint32 refComAnswer() const { return m_refComAnswer; }

    QTreeWidget* ListView1() const { return m_view; }
    QToolButton* CdeAction(int i) const { return m_actions[std::size_t(i)]; }
    QLabel* LabAction(int i) const { return m_captions[std::size_t(i)]; }
    QToolButton* Select_Call() const { return m_selectCall; }

Q_SIGNALS:
    // A click on the list: the buttons and call rows are to follow the selected call.
    void selectionClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remplir();
    void durees();
    void executer(int i);
    void dessinerBoutons();

    cti::CommunicationList& m_list;
    CallRows& m_rows;
    CallCommandDispatcher& m_dispatcher;
    const cti::ActionButtons* m_buttons;
    QTreeWidget* m_view;
    std::array<QToolButton*, kNbActions> m_actions{};
    std::array<QLabel*, kNbActions> m_captions{};
    QToolButton* m_selectCall;
    qint32 m_refComAnswer = 0;
};

} // namespace dalvora::calls
