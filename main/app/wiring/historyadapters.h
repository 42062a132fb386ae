#pragma once
// The call history and the filtering engine as the decoder reaches them, and the call
// table as the filtering engine reads it.
#include "cti/decoderports.h"
#include "history/calltableview.h"

namespace dalvora::history {
class HistoryJournal;
class FilterEngine;
} // namespace dalvora::history

namespace dalvora::cti {

class TabCom;

class HistoryJournalPort final : public CallJournal {
public:
    explicit HistoryJournalPort(history::HistoryJournal& journal) : m_journal(journal) {}

    void AjouterComHisto(const QString& typeCom, qint32 refCom, const QString& numberValue, const QString& content,
                         qint32 etat) override;
    void ChangeHistoCom(qint32 refCom, qint32 nouvelleRefCom) override;
    void FinHistorique(qint32 refCom, qint32 etat) override;

private:
    history::HistoryJournal& m_journal;
};

// The call as the filtering rules see it: reference, state, number and device.
class TabComCalls final : public history::CallTable {
public:
    explicit TabComCalls(const TabCom& calls) : m_calls(calls) {}

    std::optional<history::CurrentCall> ChercherComParRefCom(qint32 refCom) const override;
    std::optional<history::CurrentCall> callInfo(qint32 index) const;

private:
    const TabCom& m_calls;
};

class FilterEnginePort final : public CallFiltering {
public:
    FilterEnginePort(history::FilterEngine& engine, const TabCom& calls) : m_engine(engine), m_callList(calls) {}

    void FiltrerAppelEntrant(qint32 index, bool posteLibre) override;

private:
    history::FilterEngine& m_engine;
    TabComCalls m_callList;
};

} // namespace dalvora::cti
