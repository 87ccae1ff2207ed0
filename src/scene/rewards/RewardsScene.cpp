#include "scene/GameScene.h"

namespace scene {

void AddRewards(GameScene&) {}

}
