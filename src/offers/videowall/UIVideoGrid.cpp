/*
 * Redraws the ticks of the video wall when it is enabled and after each finished video.
 */
#include "offers/videowall/UIVideoGrid.h"

#include "offers/OfferwallController.h"
#include "offers/videowall/UIVideoEntry.h"
#include "offers/videowall/VideoWallController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIVideoGrid::OnEnable() {
    ListenWhileEnabled(OfferwallController::OnVideoWallVideoFinished, &UIVideoGrid::HandleOnVideoWallVideoFinished);
    Draw();
}

void UIVideoGrid::HandleOnVideoWallVideoFinished() {
    UIController::Instance->HideWaitingSpinner();
    Draw();
}

void UIVideoGrid::Draw() {
    // With a count of 2, entries 0 and 1 are ticked; a count beyond the last entry ticks them all.
    for (int i = 0; i < std::ssize(videoEntries); ++i)
        videoEntries[i]->SetWatched(i < VideoWallController::Instance->WatchedVideosCounter());
}

}
