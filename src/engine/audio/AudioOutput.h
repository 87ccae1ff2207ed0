#pragma once

#include <vector>

inline namespace engine {

// Where sound goes. Sources keep time by the frames, so the game behaves the same with and without a sound card.
class AudioOutput {
public:
    enum class Kind { None, SoundCard, Loopback };
    static constexpr int LoopbackRate = 44100;

    // Without a sound card the game runs silent.
    static void Open(Kind kind);
    // The next samples of the loopback device, in mono.
    static std::vector<float> Render(double seconds);
};

}
