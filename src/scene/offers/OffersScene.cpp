#include "scene/GameScene.h"

namespace scene {

void AddOffers(GameScene&) {}

}
