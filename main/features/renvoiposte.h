#pragma once
// FrmRenvoiPoste's logic: the extension forwarding dialog of every PBX model but 102 and 104.
// It forwards the set on the PBX (opcode 9995) or has the program forward incoming calls
// itself, which also pauses the agent.
#include "features/forwardingform.h"

#include <QObject>

namespace dalvora::foundation {
class ServerSender;
class Settings;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::cti { class Pabx; }
namespace dalvora::session { class AgentStateOwner; }

namespace dalvora::features {

class ForwardingAccount;
class ForwardingCancelEntries;
class ForwardingSubscriberList;

// The peers of the three forwarding dialogs.
struct ForwardingServices {
    foundation::Settings& settings;
    const foundation::Texts& texts;
    foundation::UserQuestions& questions;
    foundation::ServerSender& sender;
    const cti::Pabx& pabx;
    const ForwardingAccount& account;
    const ForwardingSubscriberList& subscribers;
    session::AgentStateOwner& agent;            // the pause menu entries
    ForwardingCancelEntries& cancelEntries;
};

class RenvoiPoste : public QObject {
    Q_OBJECT
public:
    // The forwarding kinds on offer. PBX 100 offers the three of FrameTypeRenvoiSiemens, the
    // others the four of FrameRenvoiAlcatel (105 and 107 the immediate one only).
    enum class Choice { Immediate, Busy, InternalClient, ExternalClient, All, External, Internal };

    // The width that resizing keeps and the least height, in twips.
    static constexpr int kWidth = 5145;
    static constexpr int kMinHeight = 7000;

    explicit RenvoiPoste(ForwardingServices services, QObject* parent = nullptr);

    // FrameTypeRenvoiSiemens shown in place of FrameRenvoiAlcatel.
    bool siemens() const;
    // Only OptionRenvoiImmediat left in FrameRenvoiAlcatel.
    bool immediateOnly() const;

    Choice choice() const { return m_choice; }
    void setChoice(Choice choice);
    ForwardingForm& form() { return m_form; }

    // CdeOk: sends or writes the forwarding and closes, or refuses with a message and stays.
    void CdeOk_Click();

Q_SIGNALS:
    void changed();
    // The window is to unload.
    void closeRequested();

private:
    ForwardingServices m_s;
    ForwardingForm m_form;
    Choice m_choice;
};

// RenvoiAdministratif := "Non" for the personal pause, "Oui" for the administrative one.
void writeAdministrativeForwarding(foundation::Settings& settings, bool administrative);

} // namespace dalvora::features
