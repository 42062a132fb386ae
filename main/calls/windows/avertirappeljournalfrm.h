#pragma once
// The missed-call notice window: a small borderless notice on top, shown without the focus.
#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::calls {

class MissedCallNotice;

class AvertirAppelJournalFrm : public QWidget {
    Q_OBJECT
public:
    AvertirAppelJournalFrm(MissedCallNotice& notice, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLabel* LabMessage() const { return m_message; }
    QCheckBox* CheckAvertir() const { return m_check; }
    QToolButton* CdeOk() const { return m_ok; }
    QToolButton* CdeLireJournal() const { return m_journal; }
    QToolButton* btn_close() const { return m_close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    MissedCallNotice& m_notice;
    QLabel* m_title;
    QLabel* m_message;
    QCheckBox* m_check;
    QToolButton* m_ok;
    QToolButton* m_journal;
    QToolButton* m_close;
};

} // namespace dalvora::calls
