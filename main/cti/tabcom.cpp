/*
 * Stores calls as records addressed by index, with the chain links kept apart in m_links so that a
 * record can be blanked without losing its place. AllouerCom moves an index from the free chain to
 * the tail of the used one; SupprimerCom and RemoveCom take it back through unlink and then
 * LibererCom. Lookups go through find, where 0 means both end of chain and no call. SupprimerCom
 * and InitTableCom report to the rest of the program by signals, whose handlers may change the
 * table before the emit returns.
 */
#include "tabcom.h"

#include <memory>

namespace dalvora::cti {

namespace {
// A record emptied in place: its values go with it, and no blank record is built, moved in
// field by field and destroyed in turn.
void renew(ComRecord& record)
{
    std::destroy_at(&record);
    std::construct_at(&record);
}
} // namespace

QString ComStateName(qint32 etat)
{
    static const char16_t* const kStateWords[] = {u"iddle",        u"Numérotation", u"AppelEnCours",
                                            u"Communication", u"sonnerie",     u"Queue",
                                            u"attente",      u"Failed",       u"Conférence",
                                            u"Music"};
    if (etat >= 0 && etat <= 9)
        return QString::fromUtf16(kStateWords[etat]);
    return QString::number(etat);
}

TabCom::TabCom(const platform::Clock& clock, const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_clock(clock), m_durations(durations)
{
    InitTableCom();
}

void TabCom::releaseAttachments(ComRecord& record)
{
    if (auto window = std::move(record.FenetreQualif))
        window->unload();
    record.ContactCRM.reset();
}

void TabCom::chainIdle(qint32 first, qint32 last)
{
    // Links the records in ascending order and closes both ends with 0: for 101 to 150, record 101
    // points to 102, record 149 to 150, and record 150 to 0.
    for (qint32 i = first; i <= last; ++i) {
        m_links[i].next = i < last ? i + 1 : 0;
        m_links[i].previousState = i > first ? i - 1 : 0;
    }
}

void TabCom::InitTableCom()
{
    // The calls dropped end their history rows, or the next call that gets one of their
    // references would be written into the old row.
    for (const qint32 index : UsedComs())
        Q_EMIT historyCloseRequested(m_records[index].RefCom, m_records[index].Etat);
    // A qualification window left open would save against whichever call reuses its record.
    for (ComRecord& record : m_records)
        releaseAttachments(record);
    // A growth is undone here: after a rise to 150 the table counts 100 again and m_links is cut
    // to 101 entries, while the deque keeps its extra records for the next growth.
    m_nbComMax = kInitialSize;
    m_premiereComLibre = 1;
    m_premiereCom = 0;
    Q_EMIT incomingCallWindowUnloadRequested();
    // Emptied in place, never shrunk: a record a handler holds stays where it was.
    if (m_records.size() < std::size_t(m_nbComMax) + 1)
        m_records.resize(std::size_t(m_nbComMax) + 1);
    for (ComRecord& record : m_records)
        record = ComRecord();
    m_links.assign(m_nbComMax + 1, Links());
    chainIdle(1, m_nbComMax);
    m_newReferences.clear();
    Q_EMIT communicationListClearRequested();
}

qint32 TabCom::ObtenirComLibre()
{
    // Grows only when the free chain is empty: with 100 records all in use, 101 to 150 are added,
    // 101 is handed out and 102 becomes the free head.
    if (m_premiereComLibre == 0) {
        const qint32 first = m_nbComMax + 1;
        const qint32 last = m_nbComMax + kGrowth;
        // Blank beyond the used part since the last reset; a deque keeps its records in
        // place as it grows.
        if (m_records.size() < std::size_t(last) + 1)
            m_records.resize(std::size_t(last) + 1);
        m_links.resize(last + 1);
        chainIdle(first, last);
        m_premiereComLibre = first;
        m_nbComMax = last;
    }
    const qint32 k = m_premiereComLibre;
    m_premiereComLibre = m_links[k].next;
    if (m_premiereComLibre != 0)
        m_links[m_premiereComLibre].previousState = 0;
    m_links[k] = Links();
    return k;
}

qint32 TabCom::AllouerCom()
{
    const qint32 k = ObtenirComLibre();
    if (k == 0)
        return 0;
    if (m_premiereCom == 0) {
        m_premiereCom = k;
    } else {
        qint32 queue = 0;
        qint32 i = m_premiereCom;
        // The step count keeps a damaged chain from looping for ever; if no tail turns up within
        // m_nbComMax steps, the new record is given back and the caller gets 0.
        for (qint32 pas = 0; i != 0 && pas < m_nbComMax; ++pas) {
            if (m_links[i].next == 0) {
                queue = i;
                break;
            }
            i = m_links[i].next;
        }
        if (queue == 0) {
            LibererCom(k);
            return 0;
        }
        m_links[queue].next = k;
        m_links[k].previousState = queue;
        m_links[k].next = 0;
    }
    m_records[k].DateDebut = m_startStamp.now();
    return k;
}

bool TabCom::isUsed(qint32 index) const
{
    if (!inTable(index))
        return false;
    // The chain itself is searched, because a free record has links of the same form and the index
    // alone doesn't tell the two apart.
    qint32 i = m_premiereCom;
    for (qint32 pas = 0; i != 0 && pas < m_nbComMax; ++pas) {
        if (i == index)
            return true;
        i = m_links[i].next;
    }
    return false;
}

void TabCom::unlink(qint32 index)
{
    // Only the neighbours are changed: in a chain 1, 2, 3, taking out 2 links 1 to 3 and 3 back to
    // 1. The record's own links stay stale until LibererCom, so that call must follow.
    const Links l = m_links[index];
    if (l.previousState != 0)
        m_links[l.previousState].next = l.next;
    else
        m_premiereCom = l.next;
    if (l.next != 0)
        m_links[l.next].previousState = l.previousState;
}

void TabCom::SupprimerCom(qint32 index)
{
    if (!isUsed(index))
        return;
    const ComRecord& record = m_records[index];
    Q_EMIT simulatedLineCallEnded(record.RefCom);
    Q_EMIT historyCloseRequested(record.RefCom, record.Etat);
    // A handler may have ended the call meanwhile.
    if (!isUsed(index))
        return;
    // Read afresh from the table, since the handlers just run may have moved the window to another
    // call.
    if (m_records[index].AffichageCom)
        Q_EMIT incomingCallWindowUnloadRequested();
    unlink(index);
    LibererCom(index);
}

void TabCom::RemoveCom(qint32 index)
{
    if (!isUsed(index))
        return;
    unlink(index);
    LibererCom(index);
}

void TabCom::LibererCom(qint32 index)
{
    if (!inTable(index))
        return;
    // Pushed on the front: with 5 as the free head, freeing 2 gives 2, then 5, and the next call
    // takes 2. An index still in the used chain must be unlinked first, since its links are
    // overwritten here.
    if (m_premiereComLibre != 0)
        m_links[m_premiereComLibre].previousState = index;
    m_links[index].previousState = 0;
    m_links[index].next = m_premiereComLibre;
    m_premiereComLibre = index;
    // Nothing of the previous call may reach the next one that takes this record.
    releaseAttachments(m_records[index]);
    renew(m_records[index]);
}

void TabCom::ViderCom(qint32 index)
{
    if (index < 0 || index > m_nbComMax)
        return;
    ComRecord& record = m_records[index];
    releaseAttachments(record);
    // The values to keep are moved out first because renew destroys the old record. RefCom isn't
    // among them, so a lookup by the old reference no longer finds this record.
    QString deviceCom = std::move(record.DeviceCom);
    const bool entrant = record.Entrant;
    std::array<QString, 2> numeroConf = std::move(record.NumeroConf);
    const bool affichageCom = record.AffichageCom;
    QString ficheTransfert = std::move(record.FicheTransfert);
    QString dateDebut = std::move(record.DateDebut);
    renew(record);
    record.DeviceCom = std::move(deviceCom);
    record.Entrant = entrant;
    record.NumeroConf = std::move(numeroConf);
    record.AffichageCom = affichageCom;
    record.FicheTransfert = std::move(ficheTransfert);
    record.DateDebut = std::move(dateDebut);
}

ComRecord& TabCom::outOfTable()
{
    m_outOfTable = ComRecord();
    return m_outOfTable;
}

template <typename Pred>
qint32 TabCom::find(Pred pred) const
{
    qint32 i = m_premiereCom;
    for (qint32 pas = 0; i != 0 && pas < m_nbComMax; ++pas) {
        if (pred(m_records[i]))
            return i;
        i = m_links[i].next;
    }
    return 0;
}

qint32 TabCom::ChercherComParRefCom(qint32 refCom) const
{
    return find([refCom](const ComRecord& r) { return r.RefCom == refCom; });
}

void TabCom::noteNewReference(qint32 refBefore, qint32 refAfter)
{
    // A chain of transfers leads each older reference to the newest; the references of calls
    // that have ended since are dropped.
    for (auto it = m_newReferences.begin(); it != m_newReferences.end();) {
        // With 10 to 20 on file, a move from 20 to 30 turns that entry into 10 to 30, then adds 20
        // to 30. An entry whose target isn't in the table is erased, so the record must carry
        // refAfter before this is called.
        if (it.value() == refBefore)
            it.value() = refAfter;
        if (ChercherComParRefCom(it.value()) == 0)
            it = m_newReferences.erase(it);
        else
            ++it;
    }
    if (refBefore != refAfter)
        m_newReferences.insert(refBefore, refAfter);
}

qint32 TabCom::findCallFollowingTransfers(qint32 refCom) const
{
    // A live call under the reference itself wins over the map. One step through the map is
    // enough, because noteNewReference rewrites older entries to point at the newest reference.
    if (const qint32 index = ChercherComParRefCom(refCom))
        return index;
    const auto moved = m_newReferences.constFind(refCom);
    return moved == m_newReferences.cend() ? 0 : ChercherComParRefCom(moved.value());
}

qint32 TabCom::ChercherComParEtat(qint32 etat) const
{
    return find([etat](const ComRecord& r) { return r.Etat == etat; });
}

qint32 TabCom::ChercherComActive() const
{
    return find([](const ComRecord& r) {
        return r.Etat == etat::kAppelEnCours || r.Etat == etat::kCommunication;
    });
}

qint32 TabCom::ChercherComEnCours() const { return ChercherComParEtat(etat::kCommunication); }

qint32 TabCom::ChercherComEnAttente() const { return ChercherComParEtat(etat::kAttente); }

qint32 TabCom::ChercherComRecente() const
{
    const qint64 now = m_clock.nowMs();
    const qint64 limit = m_durations.recentCallAge;
    return find([now, limit](const ComRecord& r) {
        if (!r.TopCom)
            return false;
        // A negative age, as after the clock is set back, doesn't match, and neither does an age
        // equal to the limit.
        const qint64 age = now - *r.TopCom;
        return age >= 0 && age < limit;
    });
}

qint32 TabCom::ChercherPremiereCom() const
{
    return find([](const ComRecord& r) { return r.RefCom > 0; });
}

std::optional<qint32> TabCom::ChercherComParMarque(qint32 mark) const
{
    const qint32 i = find([mark](const ComRecord& r) { return r.MarqueCom == mark; });
    if (i == 0)
        return std::nullopt;
    return i;
}

qint32 TabCom::RefComParIndex(qint32 index) const { return (*this)[index].RefCom; }

qint32 TabCom::NbComEnAttente() const
{
    qint32 n = 0;
    // The predicate never matches, so find is made to visit the whole used chain just for the
    // count.
    find([&n](const ComRecord& r) {
        if (r.Etat == etat::kAttente)
            ++n;
        return false;
    });
    return n;
}

void TabCom::StampCom(qint32 index)
{
    if (inTable(index))
        m_records[index].TopCom = m_clock.nowMs();
}

void TabCom::setAffichageCom(qint32 index)
{
    for (qint32 i = 1; i <= m_nbComMax; ++i)
        m_records[i].AffichageCom = (i == index);
}

qint32 TabCom::Suivant(qint32 index) const { return inTable(index) ? m_links[index].next : 0; }

qint32 TabCom::Precedent(qint32 index) const { return inTable(index) ? m_links[index].previousState : 0; }

std::vector<qint32> TabCom::UsedComs() const
{
    std::vector<qint32> out;
    for (qint32 i = m_premiereCom, pas = 0; i != 0 && pas < m_nbComMax; ++pas, i = m_links[i].next)
        out.push_back(i);
    return out;
}

} // namespace dalvora::cti
