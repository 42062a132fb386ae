#pragma once
// What the call subsystem reads of the agent's profile, which the CTI link receives at
// log-in and owns.
namespace dalvora::cti {

class ForwardingProfile {
public:
    virtual ~ForwardingProfile() = default;
    // Flag_Renvoi: the agent's profile allows forwarding.
    virtual bool FlagRenvoi() const = 0;
};

} // namespace dalvora::cti
