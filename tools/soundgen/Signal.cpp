/*
 * Builds and shapes sounds as plain vectors of samples, with times in seconds turned into
 * positions by SampleCount. WithEcho makes its repeats from feedback delays, then joins them to
 * the dry sound through Faded and Add. Noise and Filter carry state from one sample to the next,
 * so each stream of sound needs a Filter of its own.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

void Add(Signal& mix, double atSeconds, const Signal& sound, double gain) {
    const std::size_t offset = SampleCount(atSeconds);
    mix.resize(std::max(mix.size(), offset + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[offset + i] += sound[i] * gain;
}

double Ramp(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Signal Faded(Signal signal, double inSeconds, double outSeconds) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double played = static_cast<double>(i) / SampleRate;
        // The last sample has 0 seconds left, so it is scaled to zero just as the first one is.
        const double left = static_cast<double>(signal.size() - 1 - i) / SampleRate;
        signal[i] *= Ramp(played / inSeconds) * Ramp(left / outSeconds);
    }
    return signal;
}

Signal WithEcho(const Signal& dry, double amount) {
    constexpr double TailSeconds = 0.45;
    constexpr double Feedback = 0.66;
    constexpr double Dullness = 0.45;

    Signal padded = dry;
    padded.resize(dry.size() + SampleCount(TailSeconds));
    Signal mix = padded;
    // The delays share no factor, or their repeats would pile up into a pitch.
    for (const std::size_t delay : {1109, 1327, 1559, 1811, 2083}) {
        Signal echo(padded.size());
        double softened = 0;
        for (std::size_t i = delay; i < echo.size(); ++i) {
            // Feedback below 1 makes the repeats die out. Blending in 0.45 of the previous value
            // takes away more of the highs each time round.
            softened = std::lerp(padded[i - delay] + Feedback * echo[i - delay], softened, Dullness);
            echo[i] = softened;
        }
        Add(mix, 0, Faded(std::move(echo), 0.001, TailSeconds / 2), amount / 3);
    }
    return mix;
}

Signal Looped(const Signal& signal, double seconds) {
    Signal loop(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return loop;
}

Signal Levelled(Signal signal) {
    constexpr double MaxPeak = 0.85;
    constexpr double MaxLoudness = 0.28;

    const std::size_t window = SampleCount(0.1);
    double peak = 0;
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        peak = std::max(peak, std::abs(signal[i]));
        energy += signal[i] * signal[i];
        // Drops the sample that has just left the window, so energy covers the last 4410 samples
        // without summing them afresh.
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        mostEnergy = std::max(mostEnergy, energy);
    }
    // The stricter limit wins: a peak of 0.5 allows a gain of 1.7 and a loudness of 0.2 allows
    // 1.4, so 1.4 is used.
    const double gain = std::min(MaxPeak / peak, MaxLoudness / std::sqrt(mostEnergy / static_cast<double>(window)));
    for (double& sample : signal) sample *= gain;
    return signal;
}

double Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1;
}

Filter::Output Filter::Step(double input, double hertz, double resonance) {
    const double gain = std::tan(std::numbers::pi * hertz / SampleRate);
    // Band and low depend on each other within one sample, and this solves for both at once. The
    // frequency has to stay below half the sample rate, where the tangent runs off to infinity.
    const double band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / resonance));
    const double low = lowState + gain * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return {low, band};
}

}
