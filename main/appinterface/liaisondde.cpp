/*
 * Links the program to a business application in both directions. Commands arriving on the source
 * go through execute to the decoder, while EnvoyerDDE opens a conversation on m_lab for each event
 * and closes it afterwards. Errors from either side end up in the application trace.
 */
#include "appinterface/liaisondde.h"

#include "appinterface/decodeurcde.h"
#include "appinterface/interfacetrace.h"
#include "common/dde.h"
#include "foundation/texts.h"

namespace dalvora::appinterface {

namespace dde = common::dde;

namespace {
// The source's DDE errors that have a dictionary text.
constexpr int kErrFormat = 1;
constexpr int kErrLienFerme = 6;
constexpr int kErrLiensPleins = 7;
constexpr int kErrPoke = 8;
constexpr int kErrMemoire = 11;
} // namespace

// m_source is declared last and so built last: m_s and m_lab already exist when it receives this
// object as its handler.
LiaisonDDE::LiaisonDDE(Services services, const QDBusConnection& bus, int delaiMs)
    : m_s(std::move(services)), m_lab(bus, delaiMs),
      m_source(bus, QLatin1String(dde::kSourceApplication), QLatin1String(dde::kSourceTopic), *this)
{
}

bool LiaisonDDE::execute(const QString& command)
{
    // 8192 characters still pass; 8193 are refused, traced as a memory error and reported as
    // false.
    if (command.size() > kCommandeMax) {
        LinkError(kErrMemoire);
        return false;
    }
    QString commande = command;
    return m_s.decodeur.DecoderCdeAppli(commande, source::kDde);
}

bool LiaisonDDE::poke(const QString&, const QString&)
{
    // The topic takes commands only.
    LinkError(kErrPoke);
    return false;
}

void LiaisonDDE::LinkError(int numero)
{
    int id = 0;
    switch (numero) {
    case kErrFormat: id = textids::kOtherApplicationAskedForData; break;
    case kErrLienFerme: id = textids::kOtherApplicationWentOnWith; break;
    case kErrLiensPleins: id = textids::kAllDDELinksAreIn; break;
    case kErrPoke: id = textids::kDataSentWasRefused; break;
    case kErrMemoire: id = textids::kNotEnoughMemoryForDDE; break;
    default: break;
    }
    // An id of 0 means no dictionary text: error 3 is traced as "Error DDE : 3".
    const QString texte = id ? m_s.texts.ReadString(id) : QStringLiteral("Error DDE : ") + QString::number(numero);
    tracerErreur(QStringLiteral(" ***** LinkError : ") + texte);
}

void LiaisonDDE::EnvoyerDDE(const QString& message, qint32 niveau)
{
    // With NiveauDDE at 2, events of level 1 and 2 are sent and level 3 is dropped silently.
    if (!m_s.dde.Flag_DDE || niveau > m_s.dde.NiveauDDE)
        return;
    m_lab.setLinkTopic(m_s.dde.TopicDDE);
    if (!m_lab.setLinkMode(platform::DdeLink::kManuel)) {
        tracerErreur(m_lab.descriptionErreur());
        return;
    }
    // Trimmed so that a field of spaces counts as blank and selects the execute path.
    const QString champ = m_s.ChampDDE.trimmed();
    bool ok = false;
    if (!champ.isEmpty()) {
        // LinkPoke takes no argument: the caption is the data and the item its destination, so
        // both are set first.
        m_lab.setCaption(message);
        m_lab.setLinkItem(champ);
        ok = m_lab.LinkPoke();
    } else {
        // The call itself serves the program's pending events while it waits.
        ok = m_lab.LinkExecute(message);
    }
    if (!ok)
        tracerErreur(m_lab.descriptionErreur());
    // Reached after a failed send too, so that the shared label does not keep the partner's topic
    // for its next user.
    m_lab.setLinkTopic(QString());
}

void LiaisonDDE::tracerErreur(const QString& texte) { m_s.trace.TracerEvtAppli(texte, -1); }

} // namespace dalvora::appinterface
