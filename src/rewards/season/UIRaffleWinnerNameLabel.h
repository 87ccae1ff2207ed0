#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Puts the season's winner into the text on its node. While none is known the text stays as it is.
class UIRaffleWinnerNameLabel : public Component {
public:
    // "nora" gives "- Nora -". The name is one that has been cleaned as it came in.
    static std::string Framed(const std::string& name);

private:
    void OnEnable() override;
};

}
