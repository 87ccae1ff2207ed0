/*
 * Builds the rating dialog: five tappable stars, a button that evaluates the rating and a close
 * button, all calling UIAppRating. The component gets the star icons and both sprites, so it can
 * redraw the row.
 */
#include "scene/kit/Kit.h"
#include "scene/screens/Screens.h"
#include "ui/UIAppRating.h"

namespace scene {

Node& BuildRatingDialog(Node& canvas) {
    auto dialog =
        kit::Dialog(canvas, {.title = "AppRating.Title", .text = "AppRating.Desc", .picture = "foreman/wink"});
    auto& rating = dialog.root.Add<UIAppRating>();
    rating.activateStarSprite = Sprite::Load("icon/star_on");
    rating.deactivateStarSprite = Sprite::Load("icon/star_off");

    Node& row = kit::Row(dialog.content, 72, 8);
    // The order matters: each action goes with the icon made in the same pass, so stars[2] calls
    // ActionOnStar3Click. The stars all start off.
    for (const Action& action :
         {BIND(rating, UIAppRating::ActionOnStar1Click), BIND(rating, UIAppRating::ActionOnStar2Click),
          BIND(rating, UIAppRating::ActionOnStar3Click), BIND(rating, UIAppRating::ActionOnStar4Click),
          BIND(rating, UIAppRating::ActionOnStar5Click)}) {
        rating.stars.push_back(&kit::Icon(row, "star_off", 68));
        kit::Tappable(rating.stars.back()->GetNode(), action);
    }
    dialog.AddButton("AppRating.Button", BIND(rating, UIAppRating::ActionEvaluateRating));
    dialog.AddClose(BIND(rating, UIAppRating::ActionClose));
    return dialog.root;
}

}
