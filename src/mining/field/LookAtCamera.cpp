#include "mining/field/LookAtCamera.h"

#include "engine/world/Camera.h"
#include "mining/camera/MainCamera.h"

void LookAtCamera::Update() {
    const Camera* camera = Tallowfen::MainCamera::GetMainCamera();
    if (!camera) return;
    Node& node = GetNode();
    node.LookAt(camera->GetNode().WorldPosition());
    // Flat things are read from behind, so it turns its back.
    node.rotation = {-node.rotation.x, node.rotation.y + 180, node.rotation.z};
}
