#pragma once
// The board's colour dialog: the system colour picker, started from the board colour.
#include "supervision/supervisionpeers.h"

namespace dalvora::supervision {

class BoardColourDialog final : public ColourQuestion {
public:
    std::optional<quint32> chooseColour(const QString& title, quint32 initial) override;
};

} // namespace dalvora::supervision
