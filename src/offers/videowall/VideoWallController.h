#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// The daily task of watching four videos. It counts only what the back end has confirmed, and reminds the player of
// the next day's wall.
class VideoWallController : public Singleton<VideoWallController> {
public:
    static constexpr int VideosPerWall = 4;

    int WatchedVideosCounter() const { return watchedVideosCounter; }
    bool IsComplete() const { return watchedVideosCounter >= VideosPerWall; }
    // The count is stored at every change, as the coins that the videos brought are.
    void IncreaseWatchedVideosCounter();
    void ClearWatchedVideosCounter();

    // Once on each calendar day of the trusted time, and never without that time.
    bool IsVideoWallAvailable() const;
    DateTime GetNextVideoWallReadyDate() const;
    TimeSpan TimeTillNextVideoWall() const;
    DateTime LastVideoWallRewardReceivedUtc() const;
    void SetLastVideoWallRewardReceivedUtc(DateTime time);
    void VideoWallRewardReceived();
    void UpdateVideoWallUsage();
    void ResetVideoWall();

    // Shows the spinner until the video is confirmed, for five seconds at most.
    void WaitForAdServerValidation();
    void StopWaitForAdServerValidation();

    void CreateLocalNotificiation();
    void RemoveLocalNotification();

    void SaveValues() const;
    void LoadValues();

private:
    static constexpr int NoNotification = -1;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    // Kept in the store, so that a reminder can be withdrawn after a restart.
    int LastNotificationId() const { return lastNotificationID; }
    void SetLastNotificationId(int id);

    int watchedVideosCounter = 0;
    bool isWaitingForServerValidation = false;
    int lastNotificationID = NoNotification;
};

}
