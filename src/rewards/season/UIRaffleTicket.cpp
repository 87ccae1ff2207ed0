/*
 * Shows one raffle ticket as a card and plays the flip that opens it. Init must come first, as the
 * other methods use the record it stores. A tap starts a tween that swaps the faces halfway, and
 * at its end the ticket is marked for sending before listeners hear of the flip. The opened state
 * lives in the shared record, so the season's list sees it at once.
 */
#include "rewards/season/UIRaffleTicket.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/season/RaffleTicket.h"
#include "rewards/season/SeasonChallengeController.h"

namespace Tallowfen::UI {
namespace {

std::string PrizeText(const RaffleTicket& ticket) {
    switch (ticket.TicketType) {
        case RaffleTicket::Type::Blank: return Localization::Get("SeasonChallenge.Ticket.Blank");
        case RaffleTicket::Type::GoldenTicket: return Localization::Get("SeasonChallenge.Ticket.Golden");
        default: {
            // Only a gain wears a plus; the back end may send any number.
            const int value = ticket.Reward.RewardValue();
            return value > 0 ? fmt::format("+{}", value) : std::to_string(value);
        }
    }
}

}

void UIRaffleTicket::Init(std::shared_ptr<RaffleTicket> ticket) {
    raffleTicket = std::move(ticket);
    const std::array faces{spriteBlankTicket, sprite1CoinTicket, sprite5CoinTicket, spriteGoldenTicket};
    // The ticket type is the subscript, so the sprites must stand in the order of the enum's
    // values.
    imageTicketBack->sprite = faces[static_cast<int>(raffleTicket->TicketType)];
    textTicketIndex->SetText(std::to_string(raffleTicket->Index + 1));
    textPrize->SetText(PrizeText(*raffleTicket));

    SetIsOpenState(raffleTicket->IsOpened);
    if (raffleTicket->IsOpened) {
        // An opened ticket starts with the half turn that the flip's two quarter turns would have
        // given it. The turn is added to the present rotation, so Init expects an unturned card.
        facesTransform->rotation.x += 180;
        Invoke(&UIRaffleTicket::SetFx, 0.2f);
    }
}

void UIRaffleTicket::SetIsOpenState(bool open) {
    imageTicketBack->GetNode().SetActive(open);
    imageTicketFront->GetNode().SetActive(!open);
    raffleTicket->IsOpened = open;
}

void UIRaffleTicket::ActionOpenTicket() {
    // IsOpened changes only at the half turn, so isFlipping is what stops a second tap before
    // that.
    if (raffleTicket->IsOpened || isFlipping) return;
    isFlipping = true;

    Node& faces = *facesTransform;
    const Vec3 quarterTurn(90, 0, 0);
    Tween::Sequence(*this)
        .Append(Tween::Scale(faces, 1 + scaleUpFactor, scaleDuration).Ease(scalePart1Ease))
        .Append(Tween::RotateBy(faces, quarterTurn, flipDuration / 2).Ease(flipPart1Ease))
        .AppendCallback([this] { OnHalfFlipDone(); })
        .Append(Tween::RotateBy(faces, quarterTurn, flipDuration / 2).Ease(flipPart2Ease))
        .Append(Tween::Scale(faces, 1, scaleDuration).Ease(scalePart2Ease))
        .OnComplete([this] { OnFlipCompleted(); });
}

void UIRaffleTicket::OnHalfFlipDone() {
    SetIsOpenState(!raffleTicket->IsOpened);
}

void UIRaffleTicket::OnFlipCompleted() {
    isFlipping = false;
    Corvask::SeasonChallengeController::SetRaffleTicketOpened(raffleTicket->Index);
    SetFx();
    OnRaffleTicketFlipped.Raise(*raffleTicket);
}

void UIRaffleTicket::SetFx() {
    if (raffleTicket->TicketType != RaffleTicket::Type::GoldenTicket) return;
    sparkleFx->SetActive(true);
    glowGradientAnim->SetEnabled(true);
}

}
