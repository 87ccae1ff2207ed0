#include "scene/GameScene.h"

namespace scene {

void AddMining(GameScene&) {}

}
