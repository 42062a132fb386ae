#include "calls/dialpadpanel.h"

#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "foundation/aboutbox.h"
#include "foundation/agentidentity.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "history/speeddialstore.h"
#include "platform/numbers.h"

namespace dalvora::calls {

namespace {

using foundation::sections::kVyl;
const QString kClavier = QStringLiteral("Clavier");
const QString kClavier2 = QStringLiteral("Clavier2");
const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");
const QString kLienClavier = QStringLiteral("LienClavier");
constexpr int kGoldMine = 2;

bool valide(int i)
{
    return i >= 1 && i <= DialPadPanel::kNbAbreges;
}

} // namespace

DialPadPanel::DialPadPanel(Peers peers, QObject* parent) : QObject(parent), m_p(peers)
{
    connect(&m_p.store, &history::SpeedDialStore::entreeModifiee, this, [this](int n) {
        if (valide(n)) {
            lireAbrege(n);
            Q_EMIT abregeChanged(n);
        }
    });
}

void DialPadPanel::Form_Load()
{
    m_clavier2 = m_p.settings.LireParam(kVyl, kClavier2) == kOn;
    const bool clavier = m_p.settings.LireParam(kVyl, kClavier) == kOn;
    m_pli = clavier ? (m_clavier2 ? Pli::Ouvert : Pli::Semi) : Pli::Ferme;
    for (int i = 1; i <= kNbAbreges; ++i)
        lireAbrege(i);
    Q_EMIT pliChanged();
}

void DialPadPanel::lireAbrege(int i)
{
    const QString libelle = m_p.store.Libelle(i);
    m_abreges[std::size_t(i)] = {history::SpeedDialStore::Legende(libelle), m_p.store.Numero(i),
                                 m_p.texts.ReadString(textids::kSpeedDial) + QStringLiteral(" : ") + libelle};
}

bool DialPadPanel::abregeVisible(int i) const
{
    if (!valide(i))
        return false;
    if (i == 11 || i == 16)
        return m_pli == Pli::Ouvert;
    return true;
}

void DialPadPanel::setPli(Pli pli)
{
    m_pli = pli;
    Q_EMIT pliChanged();
}

void DialPadPanel::ImgDown_Click()
{
    m_p.settings.EcrireParam(kVyl, kClavier, kOn);
    setPli(m_clavier2 ? Pli::Ouvert : Pli::Semi);
}

void DialPadPanel::ImgUp_Click()
{
    m_p.settings.EcrireParam(kVyl, kClavier, kOff);
    setPli(Pli::Ferme);
}

void DialPadPanel::ImgDown2_Click()
{
    m_clavier2 = true;
    m_p.settings.EcrireParam(kVyl, kClavier2, kOn);
    setPli(Pli::Ouvert);
}

void DialPadPanel::ImgUp2_Click()
{
    m_clavier2 = false;
    m_p.settings.EcrireParam(kVyl, kClavier2, kOff);
    setPli(Pli::Semi);
}

const DialPadPanel::Abrege& DialPadPanel::abrege(int i) const
{
    return valide(i) ? m_abreges[std::size_t(i)] : m_vide;
}

void DialPadPanel::abregePresse(int i, bool droit)
{
    m_pressionDroite = droit;
    if (droit && valide(i))
        Q_EMIT editeurRequested(i);
}

void DialPadPanel::abregeClic(int i)
{
    if (m_pressionDroite || !valide(i))
        return;
    const QString numero = m_abreges[std::size_t(i)].numero;
    if (numero.trimmed().isEmpty())
        return;
    m_p.dialler.ComposerNumero(numero);
    Q_EMIT hideRequested();
}

void DialPadPanel::coller(const QString& texte)
{
    if (int(platform::val(m_p.settings.LireParam(kVyl, QStringLiteral("AppliInformatique")))) != kGoldMine) {
        m_p.pad.coller(texte);
        return;
    }
    if (std::optional<MenuNumerosCrm> menu = m_p.crm.MenuGoldmine()) {
        m_menuGoldmine = std::move(*menu);
        Q_EMIT menuGoldmineRequested();
    }
}

void DialPadPanel::MnuDial_Click(int k)
{
    if (k >= 1 && k <= m_menuGoldmine.numeros.size())
        m_p.pad.coller(m_menuGoldmine.numeros[k - 1]);
}

void DialPadPanel::fonction(Fonction f)
{
    if (f != Fonction::Parcage) {
        Q_EMIT fonctionRequested(f);
        return;
    }
    if (foundation::FrameSink* s = m_p.socket.ObjSocket())
        s->SendSocket(common::opcode::CDE_MOTCLE, common::MessageParcage::demanderListe(m_p.identity.nameBv()));
}

void DialPadPanel::setFonctionVisible(Fonction f, bool visible)
{
    if (m_visibles[std::size_t(f)] == visible)
        return;
    m_visibles[std::size_t(f)] = visible;
    Q_EMIT fonctionsChanged();
}

void DialPadPanel::setFonctionBulle(Fonction f, const QString& bulle)
{
    if (m_bulles[std::size_t(f)] == bulle)
        return;
    m_bulles[std::size_t(f)] = bulle;
    Q_EMIT fonctionsChanged();
}

QUrl DialPadPanel::lienWeb() const
{
    const QString lien = m_p.settings.LireParam(kVyl, kLienClavier).trimmed();
    if (lien.isEmpty())
        return foundation::AboutBox::webAddress();
    const QUrl url(lien, QUrl::StrictMode);
    // Only a web page is opened: another scheme in the settings would start a program.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        return url;
    return foundation::AboutBox::webAddress();
}

void DialPadPanel::Label3_Click() { Q_EMIT lienWebRequested(lienWeb()); }

} // namespace dalvora::calls
