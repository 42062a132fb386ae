#include "listeacdadmin.h"

#include "common/linestatus.h"
#include "common/opcodes.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "session/acdgroups.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::agent {

namespace {

const QString kVylAcd = QStringLiteral("VYL_ACD");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");

} // namespace

ListeAcdAdmin::ListeAcdAdmin(link::AcdAgentTable& groupes, const foundation::SocketHolder& socket,
                             const foundation::Settings& settings, QObject* parent)
    : QObject(parent), m_groupes(groupes), m_socket(socket), m_settings(settings)
{
}

void ListeAcdAdmin::setEcran(int width, int height)
{
    m_ecranLargeur = width;
    m_ecranHauteur = height;
    if (m_toMiddle && width > 0 && height > 0)
        placeAtMiddle();
}

void ListeAcdAdmin::placeAtMiddle()
{
    m_toMiddle = false;
    m_top = m_ecranHauteur / 2;
    m_left = m_ecranLargeur / 2;
    m_height = kHauteurDefaut;
    m_width = kLargeurMin;
    Q_EMIT geometryChanged();
}

void ListeAcdAdmin::ouvrir()
{
    if (m_exists)
        return;
    m_exists = true;
    charger();
    Q_EMIT opened();
    AfficheACD();
}

void ListeAcdAdmin::groupeAjoute()
{
    if (m_exists)
        AfficheACD();
    else
        ouvrir();
}

void ListeAcdAdmin::charger()
{
    const auto lire = [this](const QString& key) { return int(platform::valInteger(m_settings.LireParam(kVylAcd, key))); };
    m_left = lire(kLeft);
    m_top = lire(kTop);
    m_width = lire(kWidth);
    m_height = lire(kHeight);
    if (m_width <= 0)
        m_width = kLargeurMin;
    if (m_height <= 0)
        m_height = kHauteurDefaut;
    // Never placed yet, or placed off the screen's top-left: the corner goes to the middle,
    // once the screen is known (the window tells it when it loads).
    m_toMiddle = m_left <= 0 || m_top <= 0;
    if (m_toMiddle && m_ecranLargeur > 0 && m_ecranHauteur > 0)
        placeAtMiddle();
    else
        Q_EMIT geometryChanged();
}

void ListeAcdAdmin::deplacer(int left, int top)
{
    m_left = left;
    m_top = top;
}

void ListeAcdAdmin::redimensionner(int width, int height)
{
    m_width = std::max(width, kLargeurMin);
    m_height = std::max(height, kHauteurMin);
    if (m_width != width || m_height != height)
        Q_EMIT geometryChanged();
}

void ListeAcdAdmin::AfficheACD()
{
    m_lignes.clear();
    for (int i = 1; i <= m_groupes.NbACDAgent(); ++i) {
        const foundation::ACDRecord& r = m_groupes.record(i);
        m_lignes.push_back({r.NomACD, !r.FlagACD, QString::number(r.NumACD)});
    }
    std::stable_sort(m_lignes.begin(), m_lignes.end(),
                     [](const Ligne& a, const Ligne& b) { return a.nom < b.nom; });
    Q_EMIT rowsChanged();
}

void ListeAcdAdmin::cocher(qint32 numero, bool coche)
{
    if (!m_exists)
        return;
    for (std::size_t i = 0; i < m_lignes.size(); ++i) {
        if (platform::valInteger(m_lignes[i].numero) == numero) {
            m_lignes[i].coche = coche;
            Q_EMIT rowChanged(int(i));
            return;
        }
    }
}

void ListeAcdAdmin::Activer(qint32 numero)
{
    cocher(numero, true);
}

void ListeAcdAdmin::Desactiver(qint32 numero)
{
    cocher(numero, false);
}

void ListeAcdAdmin::clicCase(int ligne, bool coche)
{
    if (ligne < 0 || std::size_t(ligne) >= m_lignes.size())
        return;
    Ligne& l = m_lignes[std::size_t(ligne)];
    // The box shows the click until the server's confirmation sets it.
    l.coche = coche;
    if (foundation::FrameSink* socket = m_socket.ObjSocket())
        socket->SendSocket(common::opcode::ACD_VYL_ACTIVATION,
                           l.numero + (coche ? QStringLiteral("|T|") : QStringLiteral("|F|")));
    if (foundation::ACDRecord* r = m_groupes.chercher(qint32(platform::valInteger(l.numero))))
        r->FlagACD = !coche;
}

void ListeAcdAdmin::fermer()
{
    if (!m_exists)
        return;
    SavPositionACDAdmin();
    m_exists = false;
    Q_EMIT closed();
}

void ListeAcdAdmin::SavPositionACDAdmin() const
{
    if (m_left > 0 && m_left < m_ecranLargeur)
        m_settings.EcrireParam(kVylAcd, kLeft, QString::number(m_left));
    if (m_top > 0 && m_top < m_ecranHauteur)
        m_settings.EcrireParam(kVylAcd, kTop, QString::number(m_top));
    m_settings.EcrireParam(kVylAcd, kWidth, QString::number(m_width));
    m_settings.EcrireParam(kVylAcd, kHeight, QString::number(m_height));
}

} // namespace dalvora::agent
