#include "scene/GameScene.h"

namespace scene {

void AddScreens(GameScene&) {}

}
