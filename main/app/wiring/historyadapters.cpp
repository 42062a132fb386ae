/*
 * Forwards the decoder's journal and filtering calls to the history objects, and reduces a
 * call-table record to the CurrentCall that the filtering rules take. Look-ups by index and by
 * reference both end in callInfo, which decides whether there is a call to show.
 */
#include "app/wiring/historyadapters.h"

#include "cti/tabcom.h"
#include "history/filterengine.h"
#include "history/historyjournal.h"

namespace dalvora::cti {

void HistoryJournalPort::AjouterComHisto(const QString& typeCom, qint32 refCom, const QString& numberValue,
                                         const QString& content, qint32 etat)
{
    m_journal.AjouterComHisto(typeCom, refCom, numberValue, content, etat);
}

void HistoryJournalPort::ChangeHistoCom(qint32 refCom, qint32 nouvelleRefCom)
{
    m_journal.ChangeHistoCom(refCom, nouvelleRefCom);
}

void HistoryJournalPort::FinHistorique(qint32 refCom, qint32 etat) { m_journal.FinHistorique(refCom, etat); }

std::optional<history::CurrentCall> TabComCalls::callInfo(qint32 index) const
{
    // An index of 0 or below stands for no call, so the table is not read for it.
    if (index <= 0)
        return std::nullopt;
    const ComRecord& r = m_calls[index];
    return history::CurrentCall{r.RefCom, r.Etat, r.Numero, r.DeviceCom};
}

std::optional<history::CurrentCall> TabComCalls::ChercherComParRefCom(qint32 refCom) const
{
    return callInfo(m_calls.ChercherComParRefCom(refCom));
}

void FilterEnginePort::FiltrerAppelEntrant(qint32 index, bool posteLibre)
{
    // With an empty answer from callInfo the engine is not run.
    if (const auto callInfo = m_callList.callInfo(index))
        m_engine.TestFiltrageAppel(*callInfo, posteLibre);
}

} // namespace dalvora::cti
