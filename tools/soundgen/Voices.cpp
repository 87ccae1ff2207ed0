/*
 * Synthesises short spoken exclamations from lists of mouth positions. Say sends every Phone of a
 * list through one Throat, sample by sample, and the Throat glides toward the current Phone's
 * values instead of jumping to them. Its state therefore has to last through the whole utterance,
 * or the joins between sounds would be heard. The finished speech is faded and then given an echo.
 */
#include <array>
#include <cmath>

#include "Clips.h"

namespace SoundGen {
namespace {

// A position of the mouth: its three resonances, and how much voice, breath and hiss pass through it.
struct Mouth {
    // In hertz, for a smallness of 1; Throat multiplies them by the smallness of the speaker.
    std::array<double, 3> formants;
    double voice = 1;
    double breath = 0.04;
    double hiss = 0;
};

constexpr Mouth Ah{{760, 1200, 2600}};
constexpr Mouth Eh{{560, 1850, 2550}};
constexpr Mouth Ee{{310, 2250, 2950}};
constexpr Mouth Ih{{410, 2000, 2600}};
constexpr Mouth Oh{{500, 860, 2450}};
constexpr Mouth Oo{{330, 800, 2300}};
constexpr Mouth Uh{{620, 1200, 2450}};
constexpr Mouth Y{{270, 2200, 3000}, 0.6};
constexpr Mouth W{{290, 620, 2200}, 0.55};
constexpr Mouth L{{360, 1150, 2750}, 0.6};
constexpr Mouth M{{260, 1000, 2200}, 0.45, 0};
constexpr Mouth N{{260, 1550, 2600}, 0.4, 0};
// With no voice, a position is heard only through breath and hiss. Its resonances still count,
// because the next sound glides away from them.
constexpr Mouth H{{620, 1500, 2500}, 0, 0.6};
constexpr Mouth P{{350, 900, 2200}, 0, 0.05};
constexpr Mouth K{{400, 1900, 2400}, 0, 0.15, 0.04};
constexpr Mouth S{{350, 1600, 2600}, 0, 0, 0.35};
constexpr Mouth Rest{{500, 1400, 2500}, 0, 0};

// The mouth is held for a time, while the pitch glides to the given one.
struct Phone {
    // The glide covers about 92% of the way in the given time, so going from 200 to 300 hertz ends
    // near 292 and the next phone carries on from there.
    Mouth mouth;
    double seconds;
    double hertz;
};

// Follows a target without jumps, as a throat and a tongue do.
class Glide {
public:
    explicit Glide(double start) : value(start) {}

    // Closes a fixed share of the remaining gap at each sample, so about 63% of it is gone after
    // one lag. A lag shorter than one sample would overshoot the target.
    double Toward(double target, double lagSeconds) { return value += (target - value) / (lagSeconds * SampleRate); }

private:
    double value;
};

// A buzz from the vocal cords, shaped by three resonances in a row.
class Throat {
public:
    // The pitch starts on the first phone's value, so that it doesn't sweep up from zero, while
    // voice, breath and hiss open from silence.
    Throat(const Phone& first, double smallness)
        : smallness(smallness),
          pitch(first.hertz),
          formants{Glide(first.mouth.formants[0]), Glide(first.mouth.formants[1]), Glide(first.mouth.formants[2])} {}

    double Next(const Phone& phone) {
        constexpr std::array<double, 3> Bandwidths{150, 170, 240};

        vibratoPhase += Tau * 6.5 / SampleRate;
        // The vibrato swings the pitch by 1.2% either way, 6.5 times a second: 300 hertz moves
        // between 296.4 and 303.6.
        const double hertz = pitch.Toward(phone.hertz, phone.seconds / 2.5) * (1 + 0.012 * std::sin(vibratoPhase));
        double sample = Buzz(hertz) * voice.Toward(phone.mouth.voice, 0.01) +
                        noise.Next() * breath.Toward(phone.mouth.breath, 0.01);
        for (std::size_t i = 0; i < formants.size(); ++i) {
            const double formant = formants[i].Toward(phone.mouth.formants[i] * smallness, 0.022);
            // A low-pass keeps what lies below its resonance, so the three can follow one another;
            // band-passes in a row would wipe out each other's peaks. Dividing by the bandwidth
            // sets the sharpness: 760 / 150 gives about 5.
            sample = resonances[i].LowPass(sample, formant, formant / Bandwidths[i]);
        }
        // Hiss is added after the resonances, since it arises at the teeth and isn't shaped by the
        // mouth behind them.
        return sample + 3 * teeth.BandPass(noise.Next(), 6000, 3) * hiss.Toward(phone.mouth.hiss, 0.01);
    }

private:
    // A sawtooth. Its edge is rounded over two samples, because a hard one aliases.
    double Buzz(double hertz) {
        const double step = hertz / SampleRate;
        phase = std::fmod(phase + step, 1);
        const double saw = 2 * phase - 1;
        // Right after the wrap the saw is at -1 and the correction adds 1; right before it, the
        // saw is at 1 and the correction takes 1 away. Both sides so meet at 0, and one step away
        // from the edge the correction is gone.
        if (phase < step) return saw + std::pow(1 - phase / step, 2);
        if (phase > 1 - step) return saw - std::pow(1 - (1 - phase) / step, 2);
        return saw;
    }

    double smallness;
    // Half way through the cycle the sawtooth crosses zero.
    double phase = 0.5;
    double vibratoPhase = 0;
    Glide pitch;
    Glide voice{0};
    Glide breath{0};
    Glide hiss{0};
    std::array<Glide, 3> formants;
    std::array<Filter, 3> resonances;
    Filter teeth;
    // Each Throat has its own noise with the same seed, so adding or reordering clips leaves the
    // others unchanged.
    Noise noise{1};
};

// A smallness of 1 is a grown man; more is a smaller head.
Signal Say(double smallness, const std::vector<Phone>& phones) {
    // The list must hold at least one phone, as the first one sets up the throat.
    Throat throat(phones.front(), smallness);
    Signal speech;
    for (const Phone& phone : phones) {
        for (std::size_t left = SampleCount(phone.seconds); left > 0; --left) speech.push_back(throat.Next(phone));
    }
    return WithEcho(Faded(std::move(speech), 0.01, 0.09), 0.12);
}

}

// Each row gives a smallness and then phones as mouth, seconds and target pitch. Repeating a mouth
// bends the pitch within one sound: the two Ee of the first clip rise toward 450 hertz and then
// fall toward 350.
std::vector<Clip> VoiceClips() {
    // clang-format off
    return {
        // "Yippee!"
        {"Voices/VoiceYipee", Say(1.2, {{Y, .06, 230}, {Ih, .1, 300}, {P, .08, 320}, {Ee, .16, 450}, {Ee, .24, 350}})},
        // "Yoopee!"
        {"Voices/VoiceYoopeee1", Say(1.15, {{Y, .07, 190}, {Oo, .16, 270}, {P, .08, 280}, {Ee, .36, 390}})},
        // "Yoo-hoo!"
        {"Voices/VoiceYoopeee2", Say(1.2, {{Y, .06, 300}, {Oo, .22, 400}, {H, .07, 340}, {Oo, .32, 315}})},
        // "Wa-hey!"
        {"Voices/VoiceYoopeee3", Say(1.08, {{W, .08, 150}, {Ah, .13, 200}, {H, .07, 250}, {Eh, .18, 310},
                                            {Ee, .18, 240}})},
        // "Whoopee!"
        {"Voices/VoiceYoopeee4", Say(1.28, {{W, .08, 260}, {Oo, .2, 430}, {P, .08, 400}, {Ee, .14, 520},
                                            {Ee, .26, 330}})},
        // "Ya-ha-hoo!"
        {"Voices/VoiceYoopeee5", Say(1.12, {{Y, .06, 180}, {Ah, .11, 230}, {H, .06, 250}, {Ah, .1, 280}, {H, .06, 330},
                                            {Oo, .34, 400}})},
        // "Wheee!"
        {"Voices/VoiceBoost", Say(1.22, {{W, .12, 190}, {Ee, .2, 300}, {Ee, .25, 440}, {Ee, .25, 560}})},
        // "Okay!"
        {"Voices/VoiceAgree", Say(1.1, {{Oh, .14, 185}, {K, .08, 210}, {Eh, .15, 265}, {Ee, .15, 205}})},
        // "Hello!"
        {"Voices/VoiceHello", Say(1.12, {{H, .06, 230}, {Eh, .11, 270}, {L, .08, 240}, {Oh, .2, 195}, {Oo, .16, 235}})},
        // "Oh!"
        {"Voices/VoiceRealize1", Say(1.1, {{Oh, .12, 190}, {Oh, .14, 290}, {Oo, .16, 200}})},
        // "Uh-oh."
        {"Voices/VoiceRealize2", Say(1.14, {{Uh, .14, 265}, {Rest, .09, 220}, {Oh, .2, 210}, {Oo, .12, 190}})},
        // "A-ha!"
        {"Voices/VoiceRealize3", Say(1.12, {{Ah, .12, 185}, {H, .09, 260}, {Ah, .13, 330}, {Ah, .22, 230}})},
        // "Psh, meh."
        {"Voices/VoiceDisregard", Say(1.05, {{S, .13, 190}, {Rest, .07, 190}, {M, .09, 190}, {Eh, .28, 130}})},
        // "Hmm?"
        {"Voices/VoiceDoubt", Say(1.1, {{H, .03, 170}, {M, .24, 140}, {M, .3, 235}})},
        // "N-n-no!"
        {"Voices/VoiceStutterNo", Say(1.14, {{N, .06, 220}, {Uh, .05, 230}, {Rest, .06, 230}, {N, .06, 235},
                                             {Uh, .05, 245}, {Rest, .06, 245}, {N, .07, 270}, {Oh, .18, 250},
                                             {Oo, .17, 170}})},
    };
    // clang-format on
}

}
