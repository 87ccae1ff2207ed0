#pragma once

#include <memory>

inline namespace engine {

// The open output. Buffers and voices hold on to it, so it closes after the last of them.
struct AudioDevice;

// Null while the game runs silent.
std::shared_ptr<AudioDevice> CurrentAudioDevice();

struct AudioBuffer {
    std::shared_ptr<AudioDevice> device = CurrentAudioDevice();
    unsigned id = 0;

    AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer();
};

}
