/*
 * Redraws the badge on enabling and whenever the pickaxe count changes, from the highest type that
 * Pickaxe reports at that moment.
 */
#include "mining/counters/UIPickaxe.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/economy/Pickaxe.h"
#include "mining/shop/PickaxePack.h"

namespace Tallowfen::UI {

void UIPickaxe::OnEnable() {
    ListenWhileEnabled(Pickaxe::OnPickaxeCountChanged, &UIPickaxe::ShowPickaxe);
    ShowPickaxe();
}

void UIPickaxe::ShowPickaxe() {
    const PickaxeType type = Pickaxe::GetHighestPickaxeType();
    const bool hasBadge = type != PickaxeType::Standard;
    imageBg->SetEnabled(hasBadge);
    imagePickaxe->SetEnabled(hasBadge);
    // The images are already off here; the text is emptied so that no old amount stays behind.
    if (!hasBadge) return textPickaxeAmount->SetText("");

    imagePickaxe->sprite = PickaxeSprite(type);
    // Diamond shows an infinity sign in place of a count.
    textPickaxeAmount->SetText(type == PickaxeType::Diamond ? "∞"
                                                            : fmt::format("x{}", Pickaxe::GetPickaxeAmount(type)));
}

}
