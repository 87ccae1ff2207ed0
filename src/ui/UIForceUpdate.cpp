/*
 * Opens the address that the settings hold under ForceUpdateUrl when the button is pressed.
 */
#include "ui/UIForceUpdate.h"

#include "offers/OfferLink.h"

void UIForceUpdate::ActionOpenStore() {
    Tallowfen::OpenOfferLink(Settings::Get("ForceUpdateUrl"));
}
