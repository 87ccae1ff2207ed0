#pragma once

#include "engine/Engine.h"

// Shows something only while payouts are enabled. It looks whenever it is itself enabled.
class UIHidePaymentObject : public Component {
public:
    Node* objectToHide = nullptr;

private:
    void OnEnable() override;
};
