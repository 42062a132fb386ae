#pragma once
// The server's card and dialler messages: the campaign card (515, 516), the lost-call card
// (517 to 519), the web call-back card (529, 530), the dialler's notice (527), the dialler's
// record of the next call (528) and the dialler and preview data for the business
// applications (522, 526, 531). Each message fills its card through the card's members in
// the order the card expects.
#include "session/dispatchhandlers.h"

#include <QString>

namespace dalvora::foundation {
class CustomerSheet;
class DialerCard;
class Logs;
class Settings;
class Texts;
struct StartupState;
} // namespace dalvora::foundation
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
struct AgentProfile;
} // namespace dalvora::session
namespace dalvora::cti {
class TabCom;
struct CallAnnouncements;
} // namespace dalvora::cti

namespace dalvora::features {

class CampaignCard;
class CardEvents;
class InfoNotice;
class LostCallCard;
class WallClock;
class WebCallCard;

class CardMessages final : public session::BinaryMessageHandler {
public:
    struct Cards {
        CampaignCard& campaign;
        LostCallCard& lostCall;
        WebCallCard& webCall;
        InfoNotice& notice;
    };
    struct Services {
        foundation::DialerCard& dialer;
        foundation::CustomerSheet& sheet;
        CardEvents& events;
        cti::CallAnnouncements& announcements;
        const cti::TabCom& calls;
        const link::LinkFlags& flags;
        const session::AgentProfile& profile;
        const foundation::StartupState& start;
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        const foundation::Logs& logs;
        const WallClock& clock;
    };

    CardMessages(Cards cards, Services services) : m_c(cards), m_s(services) {}

    void reception(int Opcode, QString& StrData) override;

private:
    void campaignCard(QString& StrData);        // 515
    void callBackCard(QString& StrData);        // 517
    void callBackCardTaken();                   // 519
    void webCallCard(QString& StrData);         // 529
    void information(QString& StrData);         // 527
    void callNextFromDialler(QString& StrData); // 528
    void diallerData(const QString& StrData);   // 522

    Cards m_c;
    Services m_s;
};

} // namespace dalvora::features
