#include "pausepicker.h"

#include "agent/connectfrm.h"
#include "agent/pausereasons.h"
#include "agent/statusbaricons.h"
#include "agent/statusbarsettings.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <limits>

namespace dalvora::agent {

namespace {


// A saved size as a twips count; absurd values count as none.
int taille(double valeur)
{
    if (!(valeur > 0) || valeur > std::numeric_limits<int>::max() / 2)
        return 0;
    return int(valeur);
}

QString texteSimple(double valeur)
{
    return QString::number(double(float(valeur)));
}

} // namespace

PausePicker::PausePicker(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    connect(&m_s.reasons, &PauseReasons::listeComplete, this, [this] { Remplir(m_s.reasons); });
}

double PausePicker::largeurColonne(int n) const
{
    return n >= 1 && n <= kColonnes ? m_largeursColonnes[n - 1] : 0;
}

void PausePicker::Remplir(const PauseReasons& reasons)
{
    const foundation::Settings& st = m_s.settings;
    const QString& section = foundation::sections::kVyl;
    m_lignes.clear();
    const qint32 n = reasons.NbMotifsPause();
    for (qint32 i = 1; i <= n; ++i) {
        const PauseRecord& r = reasons.motif(i);
        m_lignes.push_back({i, r.label, QString::number(r.code)});
    }

    const int largeurSauvee = taille(platform::val(st.LireParam(section, keys::kListePauseL)));
    const int hauteurSauvee = taille(platform::val(st.LireParam(section, keys::kListePauseH)));
    if (largeurSauvee != 0 && hauteurSauvee != 0) {
        m_largeur = largeurSauvee;
        m_hauteur = hauteurSauvee;
    } else {
        m_hauteur = n >= 10 ? 3000 : n * 300 + 150;
    }
    m_grille = QRect(0, 100, m_largeur - 100, m_hauteur - 100);

    const qint64 colonne = platform::valInteger(st.LireParam(section, keys::kListePauseOrdreCol));
    if (colonne > 0 && colonne <= kColonnes) {
        m_colonneTri = int(colonne);
        m_ordre = st.LireParam(section, keys::kListePauseOrdre) == keys::kOrdreAsc ? OrdreTri::Croissant
                                                                                   : OrdreTri::Decroissant;
    } else {
        m_colonneTri = 0;
        m_ordre = OrdreTri::Aucun;
    }

    const double col1 = platform::val(st.LireParam(section, keys::listePauseColonne(1)));
    const double col2 = platform::val(st.LireParam(section, keys::listePauseColonne(2)));
    m_largeursColonnes[0] = col1 > 2 ? col1 : 0;
    m_largeursColonnes[1] = col2 > 2 ? col2 : 0;
    Q_EMIT rempli();
    Q_EMIT geometryChanged();
}

void PausePicker::CliquerEntete(int colonne)
{
    if (colonne < 1 || colonne > kColonnes)
        return;
    const QString& section = foundation::sections::kVyl;
    m_colonneTri = colonne;
    if (m_ordre == OrdreTri::Decroissant) {
        m_ordre = OrdreTri::Croissant;
        m_s.settings.EcrireParam(section, keys::kListePauseOrdre, keys::kOrdreAsc);
    } else {
        m_ordre = OrdreTri::Decroissant;
        m_s.settings.EcrireParam(section, keys::kListePauseOrdre, keys::kOrdreDesc);
    }
    Q_EMIT triDemande(colonne, m_ordre == OrdreTri::Croissant);
    m_s.settings.EcrireParam(section, keys::kListePauseOrdreCol, QString::number(colonne));
}

void PausePicker::Choisir(const QString& libelle, const QString& code)
{
    m_s.agent.setMotifPauseEnCours(libelle);
    const qint32 s = m_s.agent.AgentACD();
    const bool envoyer = s != etat::kNotWorkReady && s != etat::kDeconnecte && s != etat::kIndisponible;
    bool accordee = false;
    if (envoyer && m_s.socket.ObjSocket() != nullptr) {
        m_s.sender.EnvoyerServeur(common::opcode::OPWS_PauseAdministrative, common::FieldString().add(code).text());
        platform::pumpEvents(0);
        // The server may have granted the pause while events ran: nothing left to wait for.
        accordee = m_s.agent.AgentACD() == etat::kNotWorkReady;
    }
    if (envoyer && s != etat::kNotReady && !accordee) {
        m_s.icons.setBlink(0, false);
        m_s.icons.setBorderStyle(StatusBarIcons::kPause, 0);
        m_s.icons.setBlink(1, true);
    }
    Masquer();
}

void PausePicker::Redimensionner(int largeur, int hauteur)
{
    if (!m_visible)
        return;
    m_largeur = largeur;
    m_hauteur = hauteur;
    m_grille = QRect(m_grille.left(), m_grille.top(), largeur - 100, hauteur - 200);
    m_s.settings.EcrireParam(foundation::sections::kVyl, keys::kListePauseL, texteSimple(largeur));
    m_s.settings.EcrireParam(foundation::sections::kVyl, keys::kListePauseH, texteSimple(hauteur));
    Q_EMIT geometryChanged();
}

void PausePicker::ColonneRedimensionnee(int colonne, double largeur)
{
    if (colonne < 1 || colonne > kColonnes)
        return;
    m_largeursColonnes[colonne - 1] = largeur;
    m_s.settings.EcrireParam(foundation::sections::kVyl, keys::listePauseColonne(colonne),
                             QString::number(largeur));
}

void PausePicker::Afficher(QPoint pointeur)
{
    int left = pointeur.x() - m_largeur / 2;
    int top = pointeur.y() - m_hauteur / 2;
    if (top < 0)
        top = 0;
    if (left < 0)
        left = 0;
    m_position = QPoint(left, top);
    Q_EMIT geometryChanged();
    if (!m_visible) {
        m_visible = true;
        Q_EMIT visibilityChanged(true);
    }
}

void PausePicker::Masquer()
{
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT visibilityChanged(false);
}

} // namespace dalvora::agent
