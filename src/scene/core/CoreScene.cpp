#include "scene/GameScene.h"

namespace scene {

void AddCore(GameScene&) {}

}
