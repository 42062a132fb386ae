#pragma once
// The dial pad's logic (FormClavier): the number field with its digit grouping, dialling,
// redial, the keys of the field and dial-by-name over the subscriber list.
#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::foundation {
class AgentIdentity;
class TextOrder;
}

namespace dalvora::calls {

class CallContext;
class Dialler;
class SubscriberTable;

// One row of the colleague board: column 1 the name, its tag and column 2 the mailbox.
struct ColleagueEntry {
    QString nameText;
    QString numberValue;
};

class DialPad : public QObject {
    Q_OBJECT
public:
    // subscriberList may be nullptr while no subscriber list exists: dial-by-name then finds nobody.
    DialPad(Dialler& dialler, const CallContext& context, const SubscriberTable* subscriberList,
            const foundation::AgentIdentity& identity, const foundation::TextOrder& order, QObject* parent = nullptr);

    const QString& NumTelAppel() const { return m_text; }
    int caret() const { return m_caret; }

    // The field changed to text with the caret at caret (typing, paste).
    void edit(const QString& text, int caret);
    // A paste: the whole text replaces the field as it is. Put there from here, it leaves the
    // caret at the start, so the change logic runs (a pasted name lists its colleagues) but
    // regroups nothing: a pasted number keeps its blanks, its "+" and its label.
    void paste(const QString& text) { setText(text, 0); }
    // NumTelAppel_Change: re-examines the field as it stands, for the callers that open the pad.
    void NumTelAppel_Change();

    // CdeGoAppel, LabDial.
    void dial();
    // ImgBis.
    void redial();
    // CdeRazNuméro.
    void clear() { setText({}, 0); }
    // Enter and Escape in the field.
    void enter();
    void escape();

    // The colleague board of dial-by-name: the rows the pad listed, before the board sorts them.
    bool boardOpen() const { return m_boardOpen; }
    const std::vector<ColleagueEntry>& board() const { return m_board; }
    // The board closed itself (its close picture, or a call from it): the pad forgets it.
    void boardClosed();
    // A call from the board: the field is emptied and the pad hides.
    void release();
    // The pad closes or hides: the board goes with it.
    void closeBoard();

    // The previous digit count of the grouping check.
    qsizetype previousDigits() const { return m_previousDigits; }

Q_SIGNALS:
    // The field's text or caret changed from here; the window shows it.
    void textChanged(const QString& text, int caret);
    // The pad is to hide.
    void hideRequested();
    // The board is to show board(), or to close when boardOpen() is false.
    void boardChanged();
    // Enter with several colleagues listed: the focus goes to row 1 of the board.
    void boardFocusRequested();
    // Enter or the call button with one colleague listed: the board calls it (CallAgent).
    void callAgentRequested();

private:
    void setText(const QString& text, int caret);
    void changeLogic(int caret);
    void findColleagues(const QString& q);
    void finishDial();

    Dialler& m_dialler;
    const CallContext& m_context;
    const SubscriberTable* m_subscribers;
    const foundation::AgentIdentity& m_identity;
    const foundation::TextOrder& m_order;
    QString m_text;
    int m_caret = 0;
    qsizetype m_previousDigits = 0;
    bool m_boardOpen = false;
    std::vector<ColleagueEntry> m_board;
};

} // namespace dalvora::calls
