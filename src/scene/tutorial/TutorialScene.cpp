#include "scene/GameScene.h"

namespace scene {

void AddTutorial(GameScene&) {}

}
