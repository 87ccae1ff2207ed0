#pragma once

#include "engine/Forward.h"

namespace scene {

// A template: makes the node a row of the shop, 490 by 150, with a UIShopEntry on it.
void BuildShopEntry(Node& root);
Node& BuildShop(Node& canvas);
Node& BuildShopResult(Node& canvas);

}
