/*
 * Finds the clip for a sound id, with an optional cache in front of the load. A hit renews the
 * entry's time; a miss loads from the row's path and, when the cache is full, drops the entry with
 * the oldest time before it stores the new one. Pre-caching fills the same map ahead of play and
 * may raise its limit.
 */
#include "Sound/AudioController.h"
#include "core/DebugController.h"

namespace Tallowfen {

std::shared_ptr<AudioClip> AudioController::LoadAudioClip(SoundId soundId) {
    if (const auto cached = audioClipCache.find(soundId); useAudioClipCache && cached != audioClipCache.end()) {
        // Eviction goes by this time, so without the renewal a clip in steady use would be dropped
        // by its age.
        cached->second.LastPlaytime = Clock::Elapsed();
        return cached->second.Clip;
    }
    const SoundEffect* row = FindRowToPlay(soundId);
    if (!row) return nullptr;
    auto clip = LoadAudioClipFromResources(*row);
    if (!clip) WarnOfMissingClip(*row);
    // A failed load is not remembered, so the next request tries the path again.
    if (!clip || !useAudioClipCache) return clip;

    // With a limit of 30 and 30 clips held, one goes and one comes, which leaves 30.
    if (std::ssize(audioClipCache) >= cacheSize) {
        // Only a limit of 0 or less gets here with an empty cache. There is nothing to drop then,
        // and the clip is handed out uncached.
        if (audioClipCache.empty()) {
            DebugController::LogWarning("Error determining longest not played AudioClip, to add new Clip to cache!");
            return clip;
        }
        RemoveAudioClipFromCache(GetLongestNotPlayedSoundId());
    }
    AddAudioClipToCache(soundId, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioController::LoadAudioClipFromResources(const SoundEffect& soundEffect) {
    return AudioClip::Load(soundEffect.Path);
}

SoundId AudioController::GetLongestNotPlayedSoundId() const {
    const auto lastAskedFor = [](const auto& entry) { return entry.second.LastPlaytime; };
    // Needs a cache that is not empty, since the result is dereferenced unchecked. Of equal times
    // the lowest id is taken.
    return std::ranges::min_element(audioClipCache, {}, lastAskedFor)->second.Id;
}

void AudioController::AddAudioClipToCache(SoundId soundId, std::shared_ptr<AudioClip> clip) {
    // An entry that exists keeps its clip and its time.
    if (!audioClipCache.emplace(soundId, CachedAudioClip{soundId, Clock::Elapsed(), std::move(clip)}).second) {
        DebugController::LogWarning(
            fmt::format("Unable to Add Sound '{}' to Sound-Cache, it's already cached!", NameOf(soundId)));
    } else if (debugOutput) {
        DebugController::Log(fmt::format("New AudioClip '{}' cached, new Cache-Size: ({}/{})", NameOf(soundId),
                                         audioClipCache.size(), cacheSize));
    }
}

void AudioController::RemoveAudioClipFromCache(SoundId soundId) {
    if (debugOutput)
        DebugController::Log("Sound-Cache full, removing longest time not used AudioClip " + NameOf(soundId));
    // This gives up only the cache's share, and a caller that still holds the clip keeps it alive.
    if (audioClipCache.erase(soundId) == 0) {
        DebugController::LogWarning(
            fmt::format("Unable to Remove Sound '{}' from Sound-Cache, it's not cached!", NameOf(soundId)));
    }
}

void AudioController::ClearWholeAudioClipCache() {
    // Clearing the map alone would not unload clips that are also held elsewhere. The pointers
    // need no check, because both callers of AddAudioClipToCache turn null away.
    for (auto& [id, cached] : audioClipCache) cached.Clip->UnloadAudioData();
    audioClipCache.clear();
}

// Adds without regard to the limit, which is adjusted at the end to what was found.
void AudioController::PreCacheAudioClips() {
    for (const SoundEffectGroup& group : soundEffectGroups) {
        for (const SoundEffect& row : group.Sounds) {
            if (!row.PreCacheSound) continue;
            if (auto clip = LoadAudioClipFromResources(row)) {
                AddAudioClipToCache(static_cast<SoundId>(row.UniqueSoundId), std::move(clip));
            } else {
                DebugController::LogWarning(
                    fmt::format("Unable to Cache Sound '{}' with id {}, nothing found on defined path!", row.UniqueName,
                                row.UniqueSoundId));
            }
        }
    }
    const int count = static_cast<int>(audioClipCache.size());
    if (debugOutput) DebugController::Log(fmt::format("{} AudioClips have been Pre-Cached!", count));
    // A cache that is exactly full counts too, as the next new clip would push one out.
    if (count < cacheSize) return;

    if (debugOutput) {
        DebugController::LogWarning(fmt::format(
            "Pre-Caching AudioClips exceeded set max CacheSize of {} with a total of {} entries. Size increased by "
            "20% for now!",
            cacheSize, count));
    }
    // 40 clips give a limit of 48, which leaves room for eight more before any is dropped.
    cacheSize = static_cast<int>(std::lround(count * 1.2));
}

}
