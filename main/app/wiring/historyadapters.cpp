#include "app/wiring/historyadapters.h"

#include "cti/tabcom.h"
#include "history/filterengine.h"
#include "history/historyjournal.h"

namespace dalvora::cti {

void HistoryJournalPort::AjouterComHisto(const QString& typeCom, qint32 refCom, const QString& numero,
                                         const QString& texte, qint32 etat)
{
    m_journal.AjouterComHisto(typeCom, refCom, numero, texte, etat);
}

void HistoryJournalPort::ChangeHistoCom(qint32 refCom, qint32 nouvelleRefCom)
{
    m_journal.ChangeHistoCom(refCom, nouvelleRefCom);
}

void HistoryJournalPort::FinHistorique(qint32 refCom, qint32 etat) { m_journal.FinHistorique(refCom, etat); }

std::optional<history::AppelCourant> TabComAppels::appel(qint32 index) const
{
    if (index <= 0)
        return std::nullopt;
    const ComRecord& r = m_calls[index];
    return history::AppelCourant{r.RefCom, r.Etat, r.Numero, r.DeviceCom};
}

std::optional<history::AppelCourant> TabComAppels::ChercherComParRefCom(qint32 refCom) const
{
    return appel(m_calls.ChercherComParRefCom(refCom));
}

void FilterEnginePort::FiltrerAppelEntrant(qint32 index, bool posteLibre)
{
    if (const auto appel = m_appels.appel(index))
        m_engine.TestFiltrageAppel(*appel, posteLibre);
}

} // namespace dalvora::cti
