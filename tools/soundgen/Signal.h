#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace SoundGen {

inline constexpr int SampleRate = 44100;
inline constexpr double Tau = 2 * std::numbers::pi;

// Mono sound. Full scale is 1, but only a finished clip has to keep to it.
using Signal = std::vector<double>;

std::size_t SampleCount(double seconds);

// Calls sampleAt(seconds) once for each sample, in order, so it may keep state between calls.
template <typename SampleAt>
Signal Render(double seconds, SampleAt sampleAt) {
    Signal signal(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = sampleAt(static_cast<double>(i) / SampleRate);
    return signal;
}

// Adds a sound to the mix, which grows to hold it.
void Add(Signal& mix, double atSeconds, const Signal& sound, double gain = 1);

// Rises smoothly from 0 to 1 as progress does, and stays there.
double Ramp(double progress);

// Both ends are brought to zero, which is what keeps a sound from clicking.
Signal Faded(Signal signal, double inSeconds, double outSeconds);

// The sound among rock walls; it comes back longer by its echo.
Signal WithEcho(const Signal& dry, double amount);

// Folds all that sounds past the given length back onto the start, so that the end runs into it without a seam.
Signal Looped(const Signal& signal, double seconds);

// As loud as it can be while its loudest tenth of a second keeps to one level and no sample nears full scale.
Signal Levelled(Signal signal);

// White noise between -1 and 1. A seed gives the same values on every machine, so builds are reproducible.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1) {}

    double Next();
    double Between(double low, double high) { return low + (high - low) * (Next() + 1) / 2; }

private:
    std::uint32_t state;
};

// A resonant state-variable filter. It stays stable while its frequency moves.
class Filter {
public:
    double LowPass(double input, double hertz, double resonance) { return Step(input, hertz, resonance).low; }
    double BandPass(double input, double hertz, double resonance) {
        return Step(input, hertz, resonance).band / resonance;
    }

private:
    struct Output {
        double low;
        double band;
    };

    Output Step(double input, double hertz, double resonance);

    double bandState = 0;
    double lowState = 0;
};

}
