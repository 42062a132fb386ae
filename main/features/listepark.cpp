#include "features/listepark.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/numberroutines.h"
#include "foundation/serversender.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::features {

namespace {
const QString kTitre = QStringLiteral("Liste des communications en parcage");
const QString kTitreCourt = QStringLiteral("Reprise de parcage");
} // namespace

ListePark::ListePark(const ParkServices& services) : ParkCard(services, QString(), kTaille) { reset(); }

void ListePark::reset()
{
    m_lignes.clear();
    m_titre = kTitre;
    m_courte = false;
    m_code.clear();
    m_codeParkMenu = 0;
}

void ListePark::Listerlespark(QString message)
{
    unload();
    load();
    const QString compte = common::ExtraireChamp(message);
    const qint64 n = platform::valInteger(compte);
    for (qint64 i = 0; i < std::min<qint64>(n, kMaxLignes) && message.contains(QLatin1Char('|')); ++i) {
        const QString park = common::ExtraireChamp(message);
        const QString appelant = cti::EspacerNumero(common::ExtraireChamp(message));
        const QString client = common::ExtraireChamp(message);
        const std::optional<qint32> id = common::MessageParcage::lireParkId(park);
        if (!id) {
            trace(QStringLiteral(" Liste_Park : numero de parcage invalide ") + park);
            continue;
        }
        m_lignes.push_back({*id, client.isEmpty() ? appelant : appelant + QLatin1Char(' ') + client});
    }
    if (n != qint64(m_lignes.size()) || message.contains(QLatin1Char('|')))
        trace(QStringLiteral(" Liste_Park : %1 annonces, %2 lignes lues").arg(compte).arg(m_lignes.size()));
    if (m_lignes.empty()) {
        m_courte = true;
        m_titre = kTitreCourt;
        setHauteur(kHauteurCourte);
    }
    if (m_lignes.size() == 1)
        m_code = QString::number(m_lignes.front().parkId);
    const QPoint pad = m_s.context.dialPadTwips();
    setPosition({pad.x(), pad.y() - taille().height()});
    Q_EMIT changed();
}

void ListePark::CdeUnpark_Click()
{
    const std::optional<qint32> id = common::MessageParcage::lireParkId(m_code);
    if (!id)
        return;
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::CDE_MOTCLE, common::MessageParcage::reprendre(m_s.context.NAMEBV(), *id));
    unload();
    m_s.actions.ArmerAutoAnswer();
}

void ListePark::ligne_Click(int row)
{
    if (row >= 0 && row < int(m_lignes.size())) {
        m_code = QString::number(m_lignes[std::size_t(row)].parkId);
        Q_EMIT changed();
    }
}

void ListePark::ligne_DblClick(int row)
{
    if (row < 0 || row >= int(m_lignes.size()))
        return;
    ligne_Click(row);
    CdeUnpark_Click();
}

bool ListePark::ligne_MenuPress(int row)
{
    if (row < 0 || row >= int(m_lignes.size()))
        return false;
    m_codeParkMenu = m_lignes[std::size_t(row)].parkId;
    return true;
}

void ListePark::Mnu_Park_Click()
{
    m_code = QString::number(m_codeParkMenu);
    CdeUnpark_Click();
}

bool ListePark::finPark(qint32 parkId)
{
    if (!loaded())
        return false;
    const auto it = std::find_if(m_lignes.begin(), m_lignes.end(), [parkId](const Ligne& l) { return l.parkId == parkId; });
    if (it == m_lignes.end())
        return false;
    m_lignes.erase(it);
    if (m_lignes.empty())
        unload();
    else
        Q_EMIT changed();
    return true;
}

} // namespace dalvora::features
