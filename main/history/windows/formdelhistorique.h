#pragma once
// FormDelHistorique: the purge of the call history by today, by a number of days or whole.
// FormInfoHisto: the notice that the history has grown past its limit, which leads to it and
// refuses to be closed by its close box.
#include "platform/clock.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace dalvora::foundation {
class Texts;
class UserQuestions;
class WindowWaits;
} // namespace dalvora::foundation

namespace dalvora::history {

class HistoryPurge;

class FormDelHistorique final : public QDialog {
    Q_OBJECT
public:
    FormDelHistorique(const HistoryPurge& purge, const foundation::Texts& texts, foundation::UserQuestions& questions,
                      QWidget* parent = nullptr);

    QRadioButton* OptionToday() const { return m_today; }
    QRadioButton* OptionDelJour() const { return m_days; }
    QRadioButton* OptionTous() const { return m_all; }
    QLineEdit* TxtNbJours() const { return m_dayCount; }
    // CdeOk: purges by the chosen option, then closes; stays open when the file cannot be
    // opened (silently) or the number of days is refused (with a message).
    void CdeOk_Click();
    // Every end of the dialog: its message box goes first, and while OK waits on that box the
    // dialog only hides, and ends once OK has returned.
    void done(int result) override;

private:
    // The message, in the dialog's wait; true when the dialog is still loaded afterwards.
    bool tell(const platform::WaitSite& site, const QString& text);

    const HistoryPurge& m_purge;
    const foundation::Texts& m_texts;
    foundation::UserQuestions& m_questions;
    QRadioButton* m_today = nullptr;
    QRadioButton* m_days = nullptr;
    QRadioButton* m_all = nullptr;
    QLineEdit* m_dayCount = nullptr;
    foundation::WindowWaits* m_waits = nullptr;
};

class FormInfoHisto final : public QDialog {
    Q_OBJECT
public:
    explicit FormInfoHisto(const foundation::Texts& texts, QWidget* parent = nullptr);
    // The program's own closing of its windows.
    void shutDown();

Q_SIGNALS:
    // CdeContinuer: the purge dialog is to open; the notice closes.
    void proceed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    bool m_closing = false;
};

} // namespace dalvora::history
