#include "callerdisplay.h"

#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::link {

namespace {

constexpr int kAppel = textids::kCallCaption;
constexpr int kAppelPour = textids::kCallFor;
constexpr int kAppelEntrant = textids::kIncomingCall;

} // namespace

QString CallerDisplayRequest::texte(const QString& Appelant, const QString& appele) const
{
    const std::optional<QString> appeleNom = m_subscribers.nomAffiche(appele);
    const QString blank = QStringLiteral(" ");
    const foundation::Texts& t = m_texts;
    if (!Appelant.trimmed().isEmpty()) {
        // The caller's text stands between two "call" words when the called party is known.
        return appeleNom ? t.ReadString(kAppel) + blank + Appelant + blank + t.ReadString(kAppel) + blank + *appeleNom
                         : t.ReadString(kAppel) + blank + Appelant;
    }
    if (appeleNom)
        return t.ReadString(kAppelPour) + blank + *appeleNom;
    return Appelant.isEmpty() ? QString() : t.ReadString(kAppelEntrant);
}

void CallerDisplayRequest::AffichageIndicationAppel(const QString& Appelant, const QString& appele)
{
    if (m_settings.LireParam(foundation::sections::kVyl, QStringLiteral("AffAppel")) != QLatin1String("Oui"))
        return;
    const QString text = texte(Appelant, appele);
    if (!text.isEmpty())
        m_notice.afficher(text);
}

} // namespace dalvora::link
