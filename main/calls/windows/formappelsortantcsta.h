#pragma once
// The communication window: a small borderless window on top of the others, drawn as a skin
// of nine pictures over a see-through background. Its call rows CallRef/TimeCallRef mirror
// the decoder's call list (ListView1, kept below the visible area), the four action buttons
// send the selected call's commands, and the tool buttons reach the call tools.
#include "calls/actionhighlight.h"
#include "calls/communicationframe.h"
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>
#include <array>

class QLabel;
class QToolButton;
class QTreeWidget;

namespace dalvora::foundation {
class Texts;
}
namespace dalvora::cti {
class ActionButtons;
class CallLabels;
class CommunicationList;
class CommunicationWindow;
} // namespace dalvora::cti

namespace dalvora::calls {

class CallCommandDispatcher;
class CallRows;

// Built when first loaded or shown: until the first call the window, its place and its wiring
// exist, its skin, rows and buttons do not.
class FormAppelSortantCsta : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    static constexpr int kActionCount = frame::kActionCount;

    struct Models {
        cti::CommunicationList& list;
        cti::CallLabels& labels;
        CallRows& rows;
        CommunicationFrame& frame;
        const foundation::Texts& texts;
    };

    // buttons: the action buttons of the selected call, drawn as they change, and told where
    // the layout puts the customer-card button; nullptr leaves them to setAction.
    FormAppelSortantCsta(Models models, CallCommandDispatcher& dispatcher, cti::ActionButtons* buttons = nullptr,
                         QWidget* parent = nullptr);

    // What the buttons' logic gives for the selected call: button i shows code with its
    // tooltip, and its label the caption.
    void setAction(int i, const QString& code, const QString& tooltip, const QString& caption);
    void hideActions();
    // Shows, raises, hides, loads and unloads itself as the decoder's communication window says.
    void follow(cti::CommunicationWindow& window);
    // Form_Load: the stored place and size, the rows' font and the tool buttons.
    void load();
    // LabRefComAnswer: the ringing call that Select_Call answers; 0 when none.
    void setRefComAnswer(qint32 index) { m_refComAnswer = index; }
    qint32 refComAnswer() const { return m_refComAnswer; }
    // CopyCodeClient follows the customer flag; Cde_Enregistreur the server's recorder.
    void setCopyCodeClientVisible(bool visible);
    void setRecorderVisible(bool visible);
    bool minimised() const { return m_minimised; }

    QTreeWidget* ListView1() const { return (ensureBuilt(), m_view); }
    QToolButton* CdeAction(int i) const { return (ensureBuilt(), m_actions[std::size_t(i)]); }
    QLabel* LabAction(int i) const { return (ensureBuilt(), m_captions[std::size_t(i)]); }
    QLabel* CallRef(int i) const { return (ensureBuilt(), m_rowLabels[std::size_t(i - 1)]); }
    QLabel* TimeCallRef(int i) const { return (ensureBuilt(), m_timeLabels[std::size_t(i - 1)]); }
    QToolButton* Select_Call() const { return (ensureBuilt(), m_selectCall); }
    QToolButton* tool(frame::ToolKind o) const { return (ensureBuilt(), m_tools[std::size_t(o)]); }
    QToolButton* BtnMin() const { return (ensureBuilt(), m_btnMin); }
    QToolButton* BtnMax() const { return (ensureBuilt(), m_btnMax); }
    QToolButton* BtnClose() const { return (ensureBuilt(), m_btnClose); }
    QLabel* piece(frame::Piece p) const { return (ensureBuilt(), m_pieces[std::size_t(p)]); }
    // Aff_Btn: the action button under the pointer is highlighted.
    ActionHighlight& highlight() { return m_highlight; }

Q_SIGNALS:
    // A click on the list or on a call row: the buttons and call rows are to follow the
    // selected call.
    void selectionClicked();
    // A tool button was clicked (Ctrl+Shift+Z runs the customer card too).
    void toolClicked(frame::ToolKind tool);
    // The window goes: its logic empties the call table and keeps the place.
    void closed();

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fill();
    void durations();
    void drawRows();
    void layOut();
    void execute(int i);
    void drawButtons();
    // Button i as given, or hidden: true when its visibility changed, so that the window's
    // shape is to be drawn again.
    bool showAction(int i, const QString& code, const QString& tooltip, const QString& caption);
    bool hideAction(int i);
    void applyFont(int size);
    void minimiseWindow();
    void restore();
    void unloadWindow();
    void setBackground(bool grey);
    void drawHighlight();
    int durationsWidth() const;

    cti::CommunicationList& m_list;
    cti::CallLabels& m_labels;
    CallRows& m_rows;
    CommunicationFrame& m_frame;
    const foundation::Texts& m_texts;
    CallCommandDispatcher& m_dispatcher;
    cti::ActionButtons* m_buttons;
    QTreeWidget* m_view = nullptr;
    std::array<QLabel*, frame::kPieceCount> m_pieces{};
    QLabel* m_formLabel = nullptr;
    QToolButton* m_btnMin = nullptr;
    QToolButton* m_btnMax = nullptr;
    QToolButton* m_btnClose = nullptr;
    std::array<QLabel*, frame::kRowCount> m_rowLabels{};
    std::array<QLabel*, frame::kRowCount> m_timeLabels{};
    std::array<QToolButton*, kActionCount> m_actions{};
    std::array<QLabel*, kActionCount> m_captions{};
    ActionHighlight m_highlight;
    std::array<QToolButton*, frame::kToolCount> m_tools{};
    QToolButton* m_selectCall = nullptr;
    CommunicationLayout m_layout;
    qint32 m_refComAnswer = 0;
    bool m_minimised = false;
    bool m_loaded = false;
    int m_timeWidth = 0;
    bool m_listClickRunning = false;
    // Changes told to the unbuilt window, drawn when it is built.
    bool m_rowsPending = false;
    bool m_buttonsPending = false;
};

} // namespace dalvora::calls
