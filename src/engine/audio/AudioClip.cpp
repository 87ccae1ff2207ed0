/*
 * Loads mono 16-bit WAV files as shared clips and hands their samples to OpenAL. Load reads a file
 * for its length alone; Buffer reads it again when the samples are needed and keeps them until
 * they are unloaded.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <SDL_audio.h>

#include <map>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/data/Files.h"

inline namespace engine {
namespace {

struct Wave {
    std::unique_ptr<Uint8, void (*)(Uint8*)> samples{nullptr, SDL_FreeWAV};
    Uint32 bytes = 0;
    SDL_AudioSpec format{};
};

std::optional<Wave> ReadWave(const std::string& path) {
    Wave wave;
    Uint8* samples = nullptr;
    SDL_LoadWAV((ShareFolder() / "sounds" / (path + ".wav")).c_str(), &wave.format, &samples, &wave.bytes);
    wave.samples.reset(samples);
    // Other formats are refused like a missing file, because Buffer uploads the samples as
    // AL_FORMAT_MONO16 without converting them.
    if (samples && wave.format.format == AUDIO_S16SYS && wave.format.channels == 1) return wave;
    Log::Warning("No sound '" + path + "'");
    return std::nullopt;
}

PerRun<std::map<std::string, std::weak_ptr<AudioClip>>> clips;

}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = (*clips)[path].lock();
    if (const auto wave = clip ? std::nullopt : ReadWave(path)) {
        // Bytes over sample size over rate: 88200 bytes at 44100 Hz are 44100 samples, or 1
        // second.
        clip = std::make_shared<AudioClip>(path, float(wave->bytes) / sizeof(Sint16) / float(wave->format.freq));
        (*clips)[path] = clip;
    }
    return clip;
}

std::shared_ptr<AudioBuffer> AudioClip::Buffer() {
    // Without a device nothing is read, and a null result is not remembered, so a later call tries
    // again.
    if (const auto wave = buffer || !CurrentAudioDevice() ? std::nullopt : ReadWave(path)) {
        buffer = std::make_shared<AudioBuffer>();
        alBufferData(buffer->id, AL_FORMAT_MONO16, wave->samples.get(), ALsizei(wave->bytes), wave->format.freq);
    }
    return buffer;
}

}
