#pragma once
// The missed-call notice (AvertirAppelJournalFrm): how many calls went unanswered, with the way
// to the call journal and the choice to stop such notices (AvertirAppelJournal "Non").
#include <QObject>
#include <QString>

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::calls {

class CallDatabaseWindows;

class MissedCallNotice : public QObject {
    Q_OBJECT
public:
    MissedCallNotice(const foundation::Settings& settings, const foundation::Texts& texts,
                     CallDatabaseWindows& database, QObject* parent = nullptr);

    // AvertirMsg = count: fills the notice and shows it, unless the notices are off or the
    // count is 0.
    void AvertirMsg(int count);
    // CdeOk, Lab_Annuler: with CheckAvertir ticked no later notice shows.
    void CdeOk_Click(bool checkAvertir);
    // CdeLireJournal, Lab_OK: the call journal.
    void CdeLireJournal_Click();
    // btn_close.
    void shutDown();

    bool visible() const { return m_visible; }
    const QString& LabMessage() const { return m_message; }
    QString title() const;

Q_SIGNALS:
    // Shown (topmost, without the focus), or hidden; CheckAvertir is unticked at each count.
    void changed();

private:
    bool turnedOff() const;
    void setVisible(bool visible);

    const foundation::Settings& m_settings;
    const foundation::Texts& m_texts;
    CallDatabaseWindows& m_database;
    bool m_visible = false;
    QString m_message;
};

} // namespace dalvora::calls
