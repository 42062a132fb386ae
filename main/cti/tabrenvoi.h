#pragma once
// TabRenvoi: the local copy of the nine forwardings that the PBX reports for the agent's
// set (1-3 immediate, 4-6 on busy, 7-9 on no answer; each for all, external, internal
// calls). Only line-status messages set and clear them; this class reads them, cancels
// them and draws their entries in the notification-icon menu. Beside them, the set's
// administrative forwarding, do-not-disturb (Flag_RenvoiAdministratif), which the
// line-status messages set and clear.
#include <QString>
#include <array>

namespace dalvora::foundation {
class Settings;
class ServerSender;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::cti {

class ForwardingProfile;
class MenuModel;

struct RenvoiSlot {
    bool Actif = false;
    // The destination as the PBX reported it (meaningless while Actif is false). A number
    // that fits 16 bits is kept in its decimal form ("0123" is "123"); anything else, such
    // as an outside number, is kept as received.
    QString Valeur;
};

class TabRenvoi {
public:
    static constexpr int kSlotCount = 9;

    // callNotificationMenu: the menu of the call notification icon (AppelForm).
    TabRenvoi(foundation::Settings& settings, foundation::ServerSender& sender,
              const foundation::Texts& texts, const ForwardingProfile& flags, MenuModel& callNotificationMenu);

    // Slot k, 1..9; a blank slot out of range.
    const RenvoiSlot& slot(int k) const;

    // Line-status codes 1-9: the PBX reports slot k set to destination.
    void SetForwarding(int k, const QString& destination);
    void EffacerRenvoi(int k);
    void EffacerTousRenvois();

    QString PremierRenvoi() const;          // first set slot, 1..9
    QString PremierRenvoiImmediat() const;  // first set slot, 1..3
    QString LireRenvoiImmediat() const;     // slot 1
    bool EstRenvoiInterneActif() const;

    bool Flag_RenvoiAdministratif() const { return m_renvoiAdministratif; }
    void setFlag_RenvoiAdministratif(bool on) { m_renvoiAdministratif = on; }

    // Blank the program's own forwarding, then ask the PBX to cancel each set slot
    // (3, 1, 2 for the immediate ones; 1 to 9 for all). The slots stay set until the PBX
    // confirms.
    void AnnulerRenvoisImmediats();
    void AnnulerTousRenvois();
    // The cancel command of slot k: 9995 "<20+k>|<Valeur>".
    void SendCancellation(int k);

    void AfficherMenuRenvois();

    // Text 540 + k: the name of slot k in the menus.
    QString ForwardingLabel(int k) const;
    static QString nameOfMnuRenvMatra(int k);

private:
    void clearClientSettings();

    foundation::Settings& m_settings;
    foundation::ServerSender& m_sender;
    const foundation::Texts& m_texts;
    const ForwardingProfile& m_flags;
    MenuModel& m_callNotificationMenu;
    std::array<RenvoiSlot, kSlotCount + 1> m_slots; // index 0 unused
    RenvoiSlot m_blank;
    bool m_renvoiAdministratif = false;
};

} // namespace dalvora::cti
