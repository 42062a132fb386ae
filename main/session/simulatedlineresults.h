#pragma once
// Opcode 279: the server's answer to a call-control command made for a simulated-line client.
// The result code becomes the client's result word; a created call (code 10) is kept in the
// client's slot and fed to the CSTA decoder as an event 19 of the agent's device.
#include "dispatchhandlers.h"

#include <optional>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
} // namespace dalvora::foundation

namespace dalvora::session {

// TabFictif: the simulated-line slots 1 to 10 and their clients.
class SimulatedLineSlots {
public:
    virtual ~SimulatedLineSlots() = default;
    // Stores the call reference in the slot and returns the slot's DIAL parameter; nothing
    // when the slot does not exist.
    virtual std::optional<QString> attachCall(qint16 slot, qint32 refCom) = 0;
    // RepondreFictif: the result word to the slot's client.
    virtual void RepondreFictif(qint16 slot, const QString& word) = 0;
};

class SimulatedLineResults final : public BinaryMessageHandler {
public:
    SimulatedLineResults(const foundation::AgentIdentity& identity, const foundation::Logs& logs, SimulatedLineSlots& lines,
                     CstaEventDecoder& decoder)
        : m_identity(identity), m_logs(logs), m_slots(lines), m_decoder(decoder)
    {
    }

    void reception(int Opcode, QString& StrData) override;

    // The word of a result code; empty for 10, the created call.
    static QString resultWord(qint32 code);

private:
    const foundation::AgentIdentity& m_identity;
    const foundation::Logs& m_logs;
    SimulatedLineSlots& m_slots;
    CstaEventDecoder& m_decoder;
};

} // namespace dalvora::session
