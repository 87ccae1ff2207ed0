#include "scene/GameScene.h"

namespace scene {

void AddIntegrations(GameScene&) {}

}
