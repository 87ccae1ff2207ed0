/*
 * Builds a hidden notice that appears when ShareController reports invited friends, then fades out
 * and hides itself again.
 */
#include "rewards/invites/ShareController.h"
#include "scene/kit/Kit.h"
#include "scene/rewards/RewardScreens.h"
#include "ui/widgets/UILayoutIPhoneX.h"

namespace scene {

using namespace kit;

void BuildShareNotice(Node& standIns) {
    Node& notice = Panel(standIns, Surface::Dark, 490, 56).Anchored(Anchor::Bottom).At(0, 40);
    Label(notice, "StandIn.Share.Copied", HeadingStyle(24, color::Cream), 450, 44);
    notice.Add<Quillory::UILayoutIPhoneX>().offsetFactor = 2;
    notice.SetActive(false);

    auto& group = notice.Add<CanvasGroup>();
    group.Listen(Tallowfen::ShareController::OnFriendsInvited, [&notice, &group] {
        notice.SetActive(true);
        // Another share may come before the last fade has ended, 2.9 seconds after it began.
        // Without this, the old fade would hide the notice too early.
        Tween::KillAll(group);
        group.alpha = 1;
        Tween::Fade(group, 0, 0.4f).Delay(2.5f).OnComplete([&notice] { notice.SetActive(false); });
    });
}

}
