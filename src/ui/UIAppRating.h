#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

// Asks for a rating. Four or five stars lead to the store, anything less to an e-mail to us.
class UIAppRating : public Component {
public:
    using OnUserLeftForAppRatingHandler = void(int stars);
    static inline Event<OnUserLeftForAppRatingHandler> OnUserLeftForAppRating;

    std::vector<Image*> stars;
    Sprite activateStarSprite, deactivateStarSprite;

    void ActionOnStar1Click() { SetStarSprites(1); }
    void ActionOnStar2Click() { SetStarSprites(2); }
    void ActionOnStar3Click() { SetStarSprites(3); }
    void ActionOnStar4Click() { SetStarSprites(4); }
    void ActionOnStar5Click() { SetStarSprites(5); }
    void ActionEvaluateRating();
    void ActionClose();

    void SetStarSprites(int starIndex);
    void OpenRatingPage();
    void OpenMailClient();

private:
    int currentRating = 0;
};
