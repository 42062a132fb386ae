// Acceptation_cnx: the text style's login acceptance ("cnx_ok") and the profile's key/value
// pairs that follow it.
#include "loginacceptance.h"

#include "agentprofile.h"
#include "common/fields.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace dalvora::session {

namespace {

// Case and spelling count: "t", "1" and an empty value all read as false.
bool isTrue(const QString& value) { return value == QLatin1String("T"); }

} // namespace

void LoginAcceptance::Acceptation_cnx(QString& StrData)
{
    resetSession();
    m_services.logs.TraceInfo(QStringLiteral("Acceptation_cnx : cnx_ok  Init Connection "));
    markLoggedIn();
    // A setting made of blanks counts as empty, so no card is requested for it.
    if (!m_services.settings.LireParam(foundation::sections::kAsset, foundation::keys::kCleAsset).trimmed().isEmpty())
        Q_EMIT assetCardRequested();
    // Comes before the first pair is read, so that a key absent from this message leaves its field
    // at the reset value.
    resetProfile();
    for (;;) {
        const QString key = common::ExtraireChamp(StrData).trimmed();
        // A blank key ends the list, at the end of the data or earlier: in
        // "flg_stat|T||flg_enr|T|" the empty third field stops the loop and flg_enr is not
        // applied.
        if (key.isEmpty())
            break;
        // The value is cut out whatever the key is, which keeps the next read on a key: after
        // "email|x|" the loop goes on with the following key, not with "x".
        applyProfileKey(key, common::ExtraireChamp(StrData).trimmed());
    }
}

// Keys are compared exactly, case included. When a key comes twice, its branch runs twice and the
// later value of a profile field stands.
void LoginAcceptance::applyProfileKey(const QString& key, const QString& value)
{
    AgentProfile& p = m_state.profile;
    if (key == QLatin1String("flg_renvoi")) {
        p.Flag_Renvoi = isTrue(value);
    } else if (key == QLatin1String("flg_redirection")) {
        p.Flag_Redirection = isTrue(value);
    } else if (key == QLatin1String("flg_stat")) {
        p.Flag_Stat = isTrue(value);
    } else if (key == QLatin1String("niveau_configuration")) {
        // CInt of the value: the nearest whole number, halves to the even one; a value outside
        // 16 bits is refused and the level stays at its default.
        const double level = std::nearbyint(platform::val(value));
        // Tested on the double, before the cast, because converting an out-of-range double to
        // qint16 is undefined. "32767.4" rounds to 32767 and is kept; "32768" is refused.
        if (level >= std::numeric_limits<qint16>::min() && level <= std::numeric_limits<qint16>::max())
            p.Niveau_Configuration = qint16(level);
        else
            m_services.logs.TraceInfo(QStringLiteral("Acceptation_cnx : niveau de configuration hors limites : ") + value);
    } else if (key == QLatin1String("flg_supervision")) {
        // Sent for both values, so that anything but "T" hides the menu; the tray request follows
        // for "T" alone.
        Q_EMIT supervisionMenuVisible(isTrue(value));
        if (isTrue(value))
            Q_EMIT supervisionTrayRequested();
    } else if (key == QLatin1String("flg_hide_bv")) {
        p.Flag_HideBV = isTrue(value);
    } else if (key == QLatin1String("flg_hide_tel")) {
        p.Flag_HideTel = isTrue(value);
    } else if (key == QLatin1String("flg_renv_pause")) {
        p.Flag_RenvPause = isTrue(value);
        // Both fields carry the same answer and have to change together.
        p.Flag_RenvoiPause = p.Flag_RenvPause;
    } else if (key == QLatin1String("flg_hide_cancel_rappel")) {
        p.Flag_HideCancelRappel = isTrue(value);
    } else if (key == QLatin1String("flg_hide_sup_agent")) {
        p.Flag_HideSupAgent = isTrue(value);
    } else if (key == QLatin1String("flg_enr")) {
        p.Flag_Enr = isTrue(value);
    } else if (key == QLatin1String("poste_secretaire")) {
        p.Poste_Secretaire = value;
        // The key itself sets the flag, whatever number comes with it.
        p.Flag_Secretaire = true;
    } else if (key == QLatin1String("voicemail")) {
        p.NumeroMessagerie = value;
    } else if (key == QLatin1String("datetime")) {
        if (m_services.settings.LireGestion(foundation::sections::kConnexion, foundation::keys::kHorloge)
                == foundation::values::kOui
            && !value.isEmpty())
            setClock(value);
    } else if (key == QLatin1String("cti")) {
        // The value is not tested: receiving the key is enough to connect.
        if (m_peers.application)
            m_peers.application->ConnecterWebService();
    }
    // "email" and the keys this program does not know are skipped with their value.
}

} // namespace dalvora::session
