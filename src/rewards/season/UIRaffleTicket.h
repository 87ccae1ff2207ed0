#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace Tallowfen {
struct RaffleTicket;
}

namespace Tallowfen::UI {

// A ticket as a card that turns over when it is tapped. It shares its record with the season's list.
class UIRaffleTicket : public Component {
public:
    static inline Event<void(const RaffleTicket& ticket)> OnRaffleTicketFlipped;

    Text *textTicketIndex{}, *textPrize{};
    // The closed face and the open one.
    Image *imageTicketFront{}, *imageTicketBack{};
    Sprite spriteBlankTicket, sprite1CoinTicket, sprite5CoinTicket, spriteGoldenTicket;
    Node *facesTransform{}, *sparkleFx{};
    Component* glowGradientAnim = nullptr;

    float scaleUpFactor = 0.2f, scaleDuration = 0.25f, flipDuration = 1;
    Ease scalePart1Ease = Ease::InBack, scalePart2Ease = Ease::InBack;
    Ease flipPart1Ease = Ease::InBack, flipPart2Ease = Ease::OutBack;

    void Init(std::shared_ptr<RaffleTicket> ticket);
    void ActionOpenTicket();
    void PlayPostOpenAnimation() { SetFx(); }

private:
    void SetIsOpenState(bool open);
    void OnHalfFlipDone();
    void OnFlipCompleted();
    void SetFx();

    bool isFlipping = false;
    std::shared_ptr<RaffleTicket> raffleTicket;
};

}
