#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "offers/providers/AppOfTheDayData.h"

namespace Tallowfen::UI {

// One offer in a list, which a tap opens. Without an offer it is the help row.
class UIAppOfferEntry : public Component {
public:
    Text *title{}, *description{}, *rewardValue{};
    Image *image{}, *gifImage{};
    Sprite defaultAppIcon;

    void Init(Corvask::OfferPtr record, std::size_t position);
    void ActionStartOffer();
    void ActionOpenSupport();

private:
    Routine PlayGif(std::string url);

    Corvask::OfferPtr offer;
};

}
