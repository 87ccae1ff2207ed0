#pragma once

#include "engine/Engine.h"

// The timing bar. Its ends lie at -270 and 270 in the arrow's parent. The arrow swings on while the quit question
// hides the bar.
class UIGambleMineGame : public Component {
public:
    using OnHitInBoundsHandler = void(bool isInBounds);
    using OnGoldChunkPreCollectedHandler = void(int preGoldChunks);
    // Raised on every press of the hit button, also after the game has ended.
    static inline Event<OnHitInBoundsHandler> OnHitInBounds;
    static inline Event<OnGoldChunkPreCollectedHandler> OnGoldChunkPreCollected;

    Button* quitButton = nullptr;
    Node* correctHitBox = nullptr;
    Image *arrow{}, *correctArrow{}, *wrongArrow{};
    // Until the third hit these show when to press, and when not to.
    Image *tutorialPointerDown{}, *tutorialPointerUp{};

    bool IsArrowInBounds() const;
    void ActionHit();
    void ActionClose();

private:
    void OnEnable() override;
    void Update() override;

    void StartIndicatorAnimation();
    void SetHitBoxInset(float inset);
    void ShowPointers();
    void Highlight(Image& image);
    void HandleOnHitMine(int hitCount);
    void HandleOnGameFinished();

    Tween arrowTween;
    int targetDistanceToBorder = 80;
    bool showTutorial = true;
    bool resetNextStart = false;
};
