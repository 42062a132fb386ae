#pragma once
// A check box of a dialog's logic: ticked or not, open to the agent or not.
namespace dalvora::foundation {

struct CheckState {
    bool ticked = false;
    bool enabled = true;
};

} // namespace dalvora::foundation
