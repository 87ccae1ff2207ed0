/*
 * Makes single notes and noises from formulas. The pitched instruments are tables of overtones
 * that Struck adds up, each dying away at its own rate. Whistle and Thud bend their pitch and so
 * carry a running phase from sample to sample, while Grit and Whoosh shape noise with filters.
 * These four depend on Render calling their function once for each sample, in order.
 */
#include "Instruments.h"

#include <cmath>
#include <initializer_list>

namespace SoundGen {
namespace {

// One way in which a struck body rings.
struct Overtone {
    double ratio;
    double level;
    // How long it lasts, as a share of the note.
    double life;
};

// Down by 50 dB when progress reaches 1.
double Decay(double progress) {
    return std::exp(-5.8 * progress);
}

Signal Struck(double hertz, double seconds, double attack, std::initializer_list<Overtone> overtones) {
    constexpr double HighestPleasantHertz = 12000;

    Signal note(SampleCount(seconds));
    for (const Overtone& overtone : overtones) {
        const double frequency = hertz * overtone.ratio;
        // Leaves out overtones that would be shrill. A Bell at key 108, about 4186 Hz, keeps its
        // first two and loses the one at 3.01 times, near 12600 Hz.
        if (frequency > HighestPleasantHertz) continue;
        const double life = seconds * overtone.life;
        const auto ring = [&](double t) { return std::sin(Tau * frequency * t) * Decay(t / life); };
        // The decay alone would stop at a small step, so the last quarter of each overtone is also
        // faded out.
        Add(note, 0, Faded(Render(life, ring), attack, life / 4), overtone.level);
    }
    return note;
}

}

double Pitch(int key) {
    // Keys are numbered as in MIDI: 69 is 440 Hz and twelve keys make an octave, so 84 gives about
    // 1046.5 Hz.
    return 440 * std::exp2((key - 69) / 12.0);
}

Signal Bell(double hertz, double seconds) {
    return Struck(hertz, seconds, 0.002, {{1, 1, 1}, {2, 0.3, 0.7}, {3.01, 0.14, 0.4}, {4.2, 0.07, 0.25}});
}

Signal Metal(double hertz, double seconds) {
    // The ratios are far from whole numbers, which makes it clang where Banjo, with whole ones,
    // sounds like a string.
    return Struck(hertz, seconds, 0.001, {{1, 1, 1}, {1.51, 0.5, 0.8}, {2.37, 0.35, 0.5}, {3.43, 0.18, 0.3}});
}

Signal Wood(double hertz, double seconds) {
    return Struck(hertz, seconds, 0.001, {{1, 1, 1}, {1.72, 0.4, 0.6}, {2.9, 0.2, 0.35}});
}

Signal Marimba(double hertz, double seconds) {
    return Struck(hertz, seconds, 0.003, {{1, 1, 1}, {4, 0.25, 0.3}, {9.2, 0.05, 0.1}});
}

Signal Banjo(double hertz, double seconds) {
    return Struck(hertz, seconds, 0.003,
                  {{1, 0.8, 1}, {2, 0.6, 0.8}, {3, 0.45, 0.6}, {4, 0.25, 0.5}, {5, 0.2, 0.35}, {7, 0.1, 0.2}});
}

Signal Bass(double hertz, double seconds) {
    // The overtones carry the line on a phone's speaker, which cannot play the root.
    return Struck(hertz, seconds, 0.012, {{1, 1, 1}, {2, 0.65, 0.8}, {3, 0.35, 0.6}, {4, 0.15, 0.4}});
}

Signal Whistle(double hertz, double seconds) {
    double phase = 0;
    const auto blow = [&](double t) {
        // Begins 2.5% flat, less than half a semitone, and has slid up to the note after about
        // 0.12 seconds. The vibrato comes in more slowly.
        const double scoop = -0.025 * Decay(t / 0.12);
        const double vibrato = 0.007 * Ramp(t / 0.35) * std::sin(Tau * 5.5 * t);
        // The phase is summed up because the frequency changes; multiplying the present frequency
        // by t would make the wave jump.
        phase += Tau * hertz * (1 + scoop + vibrato) / SampleRate;
        return (std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase)) * std::exp(-0.7 * t);
    };
    return Faded(Render(seconds, blow), 0.025, 0.07);
}

Signal Thud(double hertz, double seconds) {
    double phase = 0;
    const auto knock = [&](double t) {
        // Starts at twice the given pitch and drops to it within about a third of the note, so a
        // thud of 150 Hz begins at 300.
        phase += Tau * hertz * (1 + Decay(3 * t / seconds)) / SampleRate;
        return std::sin(phase) * Decay(t / seconds);
    };
    return Faded(Render(seconds, knock), 0.002, seconds / 4);
}

Signal Grit(double hertz, double seconds, Noise& noise) {
    Filter band;
    Filter top;
    const auto scatter = [&](double t) {
        // The filters remember earlier samples, so each note has its own pair. The noise is the
        // caller's and moves on, so two calls in a row differ.
        return 3 * top.LowPass(band.BandPass(noise.Next(), hertz, 1.2), hertz * 1.6, 0.7) * Decay(t / seconds);
    };
    return Faded(Render(seconds, scatter), 0.002, seconds / 4);
}

Signal Whoosh(double fromHertz, double toHertz, double seconds, Noise& noise) {
    Filter first;
    Filter second;
    const auto rush = [&](double t) {
        // Glides by equal ratios in equal times, as the ear hears pitch: from 900 to 250 Hz it
        // passes about 474 halfway. Both ends must be above zero.
        const double hertz = fromHertz * std::pow(toHertz / fromHertz, t / seconds);
        return 4 * second.BandPass(first.BandPass(noise.Next(), hertz, 2), hertz, 2);
    };
    return Faded(Render(seconds, rush), seconds * 0.35, seconds * 0.65);
}

}
