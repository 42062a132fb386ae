#pragma once
// TabCom: the table of the agent's current calls. Records 1..NbComMax lie either in the used
// chain, in order of addition, or in the free chain (last freed, first reused); record 0 is
// the call-back cards' scratch record and never a call.
#include "cti/comrecord.h"
#include "foundation/durations.h"
#include "platform/clock.h"
#include "platform/secondtext.h"

#include <QHash>
#include <QObject>
#include <deque>
#include <optional>
#include <vector>

namespace dalvora::cti {

class TabCom : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 kInitialSize = 100;
    static constexpr qint32 kGrowth = 50;

    TabCom(const platform::Clock& clock, const foundation::Durations& durations,
           QObject* parent = nullptr);

    // Empties the table: every call is dropped, with its qualification window and contact.
    void InitTableCom();
    // Appends a new record to the used chain and stamps its start time; 0 when none.
    qint32 AllouerCom();
    // Ends the call of a record of the used chain: the simulated-line client waiting on it is
    // answered, its history row closed, its incoming-call window closed; then the record is
    // released. An index that holds no call is ignored.
    void SupprimerCom(qint32 index);
    // Takes a record out of the used chain with none of the end-of-call effects (a call
    // merged into another one lives on under another record).
    void RemoveCom(qint32 index);
    // Clears one record's call data; the links, DeviceCom, Entrant, NumeroConf,
    // AffichageCom, FicheTransfert and DateDebut keep their values.
    void ViderCom(qint32 index);

    // The record of an index; out of range, a blank record whose changes are dropped.
    // Inline: the decoder reaches a record a dozen times per event.
    ComRecord& operator[](qint32 index)
    {
        return index < 0 || index > m_nbComMax ? outOfTable() : m_records[std::size_t(index)];
    }
    const ComRecord& operator[](qint32 index) const
    {
        return index < 0 || index > m_nbComMax ? m_empty : m_records[std::size_t(index)];
    }

    // Lookups walk the used chain from its head: first = earliest added. 0 = none.
    qint32 ChercherComParRefCom(qint32 refCom) const;
    // A transfer went on under a new reference (event 17): a handler that held the old one
    // across a wait finds the call under the new one.
    void noteNewReference(qint32 refBefore, qint32 refAfter);
    // The record of the call known by that reference when it was held, under the reference it
    // has now; 0 when the call has ended.
    qint32 findCallFollowingTransfers(qint32 refCom) const;
    qint32 ChercherComParEtat(qint32 etat) const;
    qint32 ChercherComActive() const;    // state 2 or 3
    qint32 ChercherComEnCours() const;   // state 3
    qint32 ChercherComEnAttente() const; // state 6
    // The first call stamped less than the recent-call age ago.
    qint32 ChercherComRecente() const;
    qint32 ChercherPremiereCom() const;  // RefCom above 0
    std::optional<qint32> ChercherComParMarque(qint32 mark) const;
    qint32 RefComParIndex(qint32 index) const;
    bool ExisteCom() const { return m_premiereCom != 0; }
    qint32 NbComEnAttente() const;

    // Stamps the call now, for ChercherComRecente.
    void StampCom(qint32 index);
    // The incoming-call window now shows record index (0: none): only that record has
    // AffichageCom set.
    void setAffichageCom(qint32 index);

    qint32 NbComMax() const { return m_nbComMax; }
    qint32 PremiereCom() const { return m_premiereCom; }
    qint32 PremiereComLibre() const { return m_premiereComLibre; }
    qint32 Suivant(qint32 index) const;
    qint32 Precedent(qint32 index) const;
    // The used chain from head to tail.
    std::vector<qint32> UsedComs() const;

Q_SIGNALS:
    // Emitted in this order while a call ends, before its record is released; a reset
    // emits historyCloseRequested for each call it drops.
    void simulatedLineCallEnded(qint32 refCom);
    void historyCloseRequested(qint32 refCom, qint32 etat);
    // The incoming-call window FrmCall is to be unloaded (its call ended, or a reset).
    void incomingCallWindowUnloadRequested();
    // A reset: the communications list is to be emptied.
    void communicationListClearRequested();

private:
    struct Links {
        qint32 next = 0;
        qint32 previousState = 0;
    };

    bool inTable(qint32 index) const { return index >= 1 && index <= m_nbComMax; }
    bool isUsed(qint32 index) const;
    qint32 ObtenirComLibre();
    void chainIdle(qint32 first, qint32 last);
    void unlink(qint32 index);
    void LibererCom(qint32 index);
    static void releaseAttachments(ComRecord& record);
    template <typename Pred>
    qint32 find(Pred pred) const;
    ComRecord& outOfTable();

    const platform::Clock& m_clock;
    platform::SecondText m_startStamp{QStringLiteral("yyyy-MM-dd hh:mm:ss")}; // DateDebut of a new call
    const foundation::Durations& m_durations;
    // 0..NbComMax and beyond after a reset; a record keeps its place for as long as the
    // table lives, so one found before a wait is the same record after it.
    std::deque<ComRecord> m_records;
    std::vector<Links> m_links;       // 0..NbComMax
    qint32 m_nbComMax = 0;
    qint32 m_premiereCom = 0;
    qint32 m_premiereComLibre = 0;
    // Older references of the calls that are still up, each to the one it has now.
    QHash<qint32, qint32> m_newReferences;
    ComRecord m_outOfTable; // handed out for an index out of range, reset each time
    const ComRecord m_empty;
};

} // namespace dalvora::cti
