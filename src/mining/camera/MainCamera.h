#pragma once

#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// Publishes the map camera, rests it behind the screens that cover the map, and zooms onto a gamble mine and back.
class MainCamera : public Component {
public:
    static Camera* GetMainCamera() { return mainCamera->Get(); }
    static void SetMainCamera(bool setActive);

    // From the start of a zoom until the camera is back where it was.
    bool IsAwayFromMap() const { return isZoomed || returnMove.IsActive(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void HandleOnGameScreenChanged(UI::GameScreen gameScreen);
    void HandleOnZoomToMine(Vec3 position, int mineId);
    void ZoomBack();

    static inline PerRun<Handle<Camera>> mainCamera;
    Vec3 oldPosition{0};
    bool isZoomed = false;
    Tween returnMove;
};

}
