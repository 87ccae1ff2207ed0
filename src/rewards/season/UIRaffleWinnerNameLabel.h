#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Puts the season's winner into the text on its node. While none is known the text stays as it is.
class UIRaffleWinnerNameLabel : public Component {
public:
    // A name as another player gave it, made fit for one line: breaks and runs of spaces become one space, and what
    // draws nothing or turns the text about (control characters, direction and zero-width marks) is left out. A name
    // of nothing else is empty.
    static std::string OneLine(std::string_view name);
    // "nora" gives "- Nora -".
    static std::string Framed(const std::string& name);

private:
    void OnEnable() override;
};

}
