/*
 * Holds the state behind the missed-call notice, a text and a visible flag, which a window reads
 * back on changed(). Every action ends in setVisible, the one place that emits the signal.
 */
#include "calls/missedcallnotice.h"

#include "calls/calldatabasewindows.h"
#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::calls {

namespace {
using foundation::keys::kAvertirAppelJournal;
using foundation::values::kNon;
} // namespace

MissedCallNotice::MissedCallNotice(const foundation::Settings& settings, const foundation::Texts& texts,
                                   CallDatabaseWindows& database, QObject* parent)
    : QObject(parent), m_settings(settings), m_texts(texts), m_database(database)
{
}

bool MissedCallNotice::turnedOff() const
{
    return m_settings.LireParam(foundation::sections::kVyl, kAvertirAppelJournal) == kNon;
}

QString MissedCallNotice::title() const
{
    return m_texts.ReadString(textids::kMissedCalls);
}

void MissedCallNotice::AvertirMsg(int count)
{
    if (turnedOff()) {
        setVisible(false);
        return;
    }
    // The text is replaced before the zero test, so a count of 0 leaves a cut-off sentence in
    // LabMessage while the notice is hidden.
    m_message = m_texts.ReadString(textids::kYouHave) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ');
    if (count == 0) {
        setVisible(false);
        return;
    }
    m_message += m_texts.ReadString(count == 1 ? textids::kUnansweredCall : textids::kUnansweredCalls);
    setVisible(true);
}

void MissedCallNotice::CdeOk_Click(bool checkAvertir)
{
    if (checkAvertir)
        m_settings.EcrireParam(foundation::sections::kVyl, kAvertirAppelJournal, kNon);
    setVisible(false);
}

void MissedCallNotice::CdeLireJournal_Click()
{
    m_database.FormHistorique();
    setVisible(false);
}

void MissedCallNotice::shutDown()
{
    setVisible(false);
}

void MissedCallNotice::setVisible(bool visible)
{
    // Emits even when the flag keeps its value: a second count on a notice already showing changes
    // only the text, and the window must still hear of it.
    m_visible = visible;
    Q_EMIT changed();
}

} // namespace dalvora::calls
