/*
 * Builds the dialog for an activated safe from the kit's standard dialog and gives UISafeActivated
 * the parts it works on.
 */
#include "rewards/payout/UISafeActivated.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"

namespace scene {

using Tallowfen::UI::UISafeActivated;

Node& BuildSafeActivatedDialog(Node& canvas) {
    auto dialog = kit::Dialog(
        canvas,
        {.title = "Feedback.SafeActivated.Title", .picture = "picture/safe", .celebrates = true, .dims = false});
    auto& safe = dialog.root.Add<UISafeActivated>();
    // The dialog's own dimming is turned off above, so that the component can hold this one. As
    // the newest child it would cover the dialog, hence the move to the back.
    safe.darkBackground = &kit::Dim(dialog.root);
    safe.darkBackground->MoveToBack();
    safe.tresorImage = &dialog.picture.GetNode();
    safe.descriptionText = &dialog.text;
    safe.buttons = &dialog.buttons.Add<CanvasGroup>();
    dialog.AddButton("Feedback.SafeActivated.Offers", BIND(safe, UISafeActivated::ActionGoToPreOfferwall));
    dialog.AddButton("Feedback.SafeActivated.Close", BIND(safe, UISafeActivated::ActionClose), kit::Tone::Plain);
    return dialog.root;
}

}
