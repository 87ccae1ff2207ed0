/*
 * Applies the payout setting on enabling, and does nothing without an object.
 */
#include "mining/counters/UIHidePaymentObject.h"

#include "core/Balancing.h"

using namespace Tallowfen;

void UIHidePaymentObject::OnEnable() {
    if (objectToHide) objectToHide->SetActive(Balancing::Instance->IsPaymentEnabled());
}
