/*
 * Opens a sound card or a loopback device through OpenAL and keeps it as the current device of the
 * run. CurrentAudioDevice shares it with its callers, and Render pulls samples from it if it is a
 * loopback. Until an Open succeeds there is no current device, and Render returns silence.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

inline namespace engine {

struct AudioDevice {
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device{nullptr, alcCloseDevice};
    // Declared after the device so that it is destroyed first; OpenAL wants a device's contexts
    // gone before the device closes.
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, alcDestroyContext};
    bool isLoopback = false;
};

namespace {

PerRun<std::shared_ptr<AudioDevice>> current;

}

std::shared_ptr<AudioDevice> CurrentAudioDevice() {
    return *current;
}

AudioBuffer::AudioBuffer() {
    alGenBuffers(1, &id);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &id);
}

void AudioOutput::Open(Kind kind) {
    if (kind == Kind::None) return;
    static constexpr std::array<ALCint, 7> LoopbackFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    auto output = std::make_shared<AudioDevice>();
    output->isLoopback = kind == Kind::Loopback;
    output->device.reset(output->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (output->device)
        output->context.reset(
            alcCreateContext(output->device.get(), output->isLoopback ? LoopbackFormat.data() : nullptr));
    // Only a device whose context became current is published; otherwise the local pointer closes
    // it on return.
    if (output->context && alcMakeContextCurrent(output->context.get()))
        *current = output;
    else
        Log::Info("No sound card; the game runs silent.");
}

std::vector<float> AudioOutput::Render(double seconds) {
    // Half a second gives 22050 samples, which stay zero unless a loopback device fills them.
    std::vector<float> samples(static_cast<std::size_t>(seconds * LoopbackRate));
    if (*current && (*current)->isLoopback)
        alcRenderSamplesSOFT((*current)->device.get(), samples.data(), ALCsizei(samples.size()));
    return samples;
}

}
