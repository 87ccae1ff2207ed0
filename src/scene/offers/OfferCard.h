#pragma once

#include "engine/Forward.h"

namespace scene {

// The look of every offer in a list: its picture at the left, a title over a description, and at the right a coin
// with the reward beneath it. The texts follow the node's size.
struct OfferCard {
    OfferCard(Node& card, float pictureSize, float rewardWidth = 84);

    Image& face;
    Image& picture;
    Text& title;
    Text& description;
    // Its position counts from the reward's usual place; the reward moves with it.
    Node& coin;
    Text& reward;
};

}
