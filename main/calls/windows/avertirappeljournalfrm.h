#pragma once
// The missed-call notice window: a small borderless notice on top, shown without the focus.
// Built when first shown, at the first missed call.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::calls {

class MissedCallNotice;

class AvertirAppelJournalFrm : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    AvertirAppelJournalFrm(MissedCallNotice& notice, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLabel* LabMessage() const { return (ensureBuilt(), m_message); }
    QCheckBox* CheckAvertir() const { return (ensureBuilt(), m_check); }
    QToolButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QToolButton* CdeLireJournal() const { return (ensureBuilt(), m_journal); }
    QToolButton* btn_close() const { return (ensureBuilt(), m_close); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    MissedCallNotice& m_notice;
    // The captions as the dictionary gave them when the window was made.
    QString m_titleText, m_checkText, m_okText, m_journalText;
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QCheckBox* m_check = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_journal = nullptr;
    QToolButton* m_close = nullptr;
};

} // namespace dalvora::calls
