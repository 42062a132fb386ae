#include "tabcom.h"

#include <QDateTime>

namespace dalvora::cti {

QString MotEtatCom(qint32 etat)
{
    static const char16_t* const kMots[] = {u"iddle",        u"Numérotation", u"AppelEnCours",
                                            u"Communication", u"sonnerie",     u"Queue",
                                            u"attente",      u"Failed",       u"Conférence",
                                            u"Music"};
    if (etat >= 0 && etat <= 9)
        return QString::fromUtf16(kMots[etat]);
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

void TabCom::chainerLibres(qint32 premier, qint32 dernier)
{
    for (qint32 i = premier; i <= dernier; ++i) {
        m_liens[i].suivant = i < dernier ? i + 1 : 0;
        m_liens[i].precedent = i > premier ? i - 1 : 0;
    }
}

void TabCom::InitTableCom()
{
    // The calls dropped end their history rows, or the next call that gets one of their
    // references would be written into the old row.
    for (const qint32 index : ComsUtilisees())
        Q_EMIT historyCloseRequested(m_records[index].RefCom, m_records[index].Etat);
    // A qualification window left open would save against whichever call reuses its record.
    for (ComRecord& record : m_records)
        releaseAttachments(record);
    m_nbComMax = kTailleInitiale;
    m_premiereComLibre = 1;
    m_premiereCom = 0;
    Q_EMIT incomingCallWindowUnloadRequested();
    m_records.assign(m_nbComMax + 1, ComRecord());
    m_liens.assign(m_nbComMax + 1, Liens());
    chainerLibres(1, m_nbComMax);
    Q_EMIT communicationListClearRequested();
}

qint32 TabCom::ObtenirComLibre()
{
    if (m_premiereComLibre == 0) {
        const qint32 premier = m_nbComMax + 1;
        const qint32 dernier = m_nbComMax + kCroissance;
        m_records.resize(dernier + 1);
        m_liens.resize(dernier + 1);
        chainerLibres(premier, dernier);
        m_premiereComLibre = premier;
        m_nbComMax = dernier;
    }
    const qint32 k = m_premiereComLibre;
    m_premiereComLibre = m_liens[k].suivant;
    if (m_premiereComLibre != 0)
        m_liens[m_premiereComLibre].precedent = 0;
    m_liens[k] = Liens();
    return k;
}

// The local time of day, formatted once per second: calls come faster than that.
const QString& TabCom::dateDuJour()
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != m_secondeDate || m_textDate.isEmpty()) {
        m_secondeDate = second;
        m_textDate = QDateTime::fromSecsSinceEpoch(second).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return m_textDate;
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
        for (qint32 pas = 0; i != 0 && pas < m_nbComMax; ++pas) {
            if (m_liens[i].suivant == 0) {
                queue = i;
                break;
            }
            i = m_liens[i].suivant;
        }
        if (queue == 0) {
            LibererCom(k);
            return 0;
        }
        m_liens[queue].suivant = k;
        m_liens[k].precedent = queue;
        m_liens[k].suivant = 0;
    }
    m_records[k].DateDebut = dateDuJour();
    return k;
}

bool TabCom::estUtilisee(qint32 index) const
{
    if (!inTable(index))
        return false;
    qint32 i = m_premiereCom;
    for (qint32 pas = 0; i != 0 && pas < m_nbComMax; ++pas) {
        if (i == index)
            return true;
        i = m_liens[i].suivant;
    }
    return false;
}

void TabCom::delier(qint32 index)
{
    const Liens l = m_liens[index];
    if (l.precedent != 0)
        m_liens[l.precedent].suivant = l.suivant;
    else
        m_premiereCom = l.suivant;
    if (l.suivant != 0)
        m_liens[l.suivant].precedent = l.precedent;
}

void TabCom::SupprimerCom(qint32 index)
{
    if (!estUtilisee(index))
        return;
    const ComRecord& record = m_records[index];
    Q_EMIT fictifCallEnded(record.RefCom);
    Q_EMIT historyCloseRequested(record.RefCom, record.Etat);
    // A handler may have ended the call meanwhile.
    if (!estUtilisee(index))
        return;
    if (m_records[index].AffichageCom)
        Q_EMIT incomingCallWindowUnloadRequested();
    delier(index);
    LibererCom(index);
}

void TabCom::RetirerCom(qint32 index)
{
    if (!estUtilisee(index))
        return;
    delier(index);
    LibererCom(index);
}

void TabCom::LibererCom(qint32 index)
{
    if (!inTable(index))
        return;
    if (m_premiereComLibre != 0)
        m_liens[m_premiereComLibre].precedent = index;
    m_liens[index].precedent = 0;
    m_liens[index].suivant = m_premiereComLibre;
    m_premiereComLibre = index;
    // Nothing of the previous call may reach the next one that takes this record.
    releaseAttachments(m_records[index]);
    m_records[index] = ComRecord();
}

void TabCom::ViderCom(qint32 index)
{
    if (index < 0 || index > m_nbComMax)
        return;
    ComRecord& record = m_records[index];
    releaseAttachments(record);
    ComRecord vide;
    vide.DeviceCom = std::move(record.DeviceCom);
    vide.Entrant = record.Entrant;
    vide.NumeroConf = std::move(record.NumeroConf);
    vide.AffichageCom = record.AffichageCom;
    vide.FicheTransfert = std::move(record.FicheTransfert);
    vide.DateDebut = std::move(record.DateDebut);
    record = std::move(vide);
}

ComRecord& TabCom::horsTable()
{
    m_horsTable = ComRecord();
    return m_horsTable;
}

template <typename Pred>
qint32 TabCom::chercher(Pred pred) const
{
    qint32 i = m_premiereCom;
    for (qint32 pas = 0; i != 0 && pas < m_nbComMax; ++pas) {
        if (pred(m_records[i]))
            return i;
        i = m_liens[i].suivant;
    }
    return 0;
}

qint32 TabCom::ChercherComParRefCom(qint32 refCom) const
{
    return chercher([refCom](const ComRecord& r) { return r.RefCom == refCom; });
}

qint32 TabCom::ChercherComParEtat(qint32 etat) const
{
    return chercher([etat](const ComRecord& r) { return r.Etat == etat; });
}

qint32 TabCom::ChercherComActive() const
{
    return chercher([](const ComRecord& r) {
        return r.Etat == etat::kAppelEnCours || r.Etat == etat::kCommunication;
    });
}

qint32 TabCom::ChercherComEnCours() const { return ChercherComParEtat(etat::kCommunication); }

qint32 TabCom::ChercherComEnAttente() const { return ChercherComParEtat(etat::kAttente); }

qint32 TabCom::ChercherComRecente() const
{
    const qint64 now = m_clock.nowMs();
    const qint64 limite = m_durations.recentCallAge;
    return chercher([now, limite](const ComRecord& r) {
        if (!r.TopCom)
            return false;
        const qint64 age = now - *r.TopCom;
        return age >= 0 && age < limite;
    });
}

qint32 TabCom::ChercherPremiereCom() const
{
    return chercher([](const ComRecord& r) { return r.RefCom > 0; });
}

std::optional<qint32> TabCom::ChercherComParMarque(qint32 marque) const
{
    const qint32 i = chercher([marque](const ComRecord& r) { return r.MarqueCom == marque; });
    if (i == 0)
        return std::nullopt;
    return i;
}

qint32 TabCom::RefComParIndex(qint32 index) const { return (*this)[index].RefCom; }

qint32 TabCom::NbComEnAttente() const
{
    qint32 n = 0;
    chercher([&n](const ComRecord& r) {
        if (r.Etat == etat::kAttente)
            ++n;
        return false;
    });
    return n;
}

void TabCom::TamponnerCom(qint32 index)
{
    if (inTable(index))
        m_records[index].TopCom = m_clock.nowMs();
}

void TabCom::setAffichageCom(qint32 index)
{
    for (qint32 i = 1; i <= m_nbComMax; ++i)
        m_records[i].AffichageCom = (i == index);
}

qint32 TabCom::Suivant(qint32 index) const { return inTable(index) ? m_liens[index].suivant : 0; }

qint32 TabCom::Precedent(qint32 index) const { return inTable(index) ? m_liens[index].precedent : 0; }

std::vector<qint32> TabCom::ComsUtilisees() const
{
    std::vector<qint32> out;
    chercher([&out, this](const ComRecord& r) {
        out.push_back(qint32(&r - m_records.data()));
        return false;
    });
    return out;
}

} // namespace dalvora::cti
