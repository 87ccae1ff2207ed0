/*
 * Builds the sound effects by layering short synthetic notes and noises into one signal each.
 * Small recipes add instruments at chosen times and levels, and many finish with an echo over the
 * whole mix. Recipes that need chance take their Noise by value and pass it on by reference, so
 * every layer draws on from where the last one stopped. Adding, removing or reordering draws
 * therefore changes the rest of that clip, but no other clip.
 */
#include <cmath>

#include "Clips.h"
#include "Instruments.h"

namespace SoundGen {
namespace {

// Three layers strike together: the ring of the metal, a low thud and a burst of grit. A lower,
// softer grit follows 0.05 seconds later.
Signal AxeImpact(double ringHertz, double thudHertz, Noise noise) {
    Signal mix = Metal(ringHertz, 0.35);
    Add(mix, 0, Thud(thudHertz, 0.16), 1.1);
    Add(mix, 0, Grit(2400, 0.09, noise), 0.7);
    Add(mix, 0.05, Grit(1300, 0.16, noise), 0.25);
    return WithEcho(mix, 0.2);
}

// A crack, then stones that fall ever further apart and ever softer.
Signal Rocks(int stones, double stoneHertz, double seconds, Noise noise) {
    Signal mix = Thud(stoneHertz / 6, 0.3);
    Add(mix, 0, Grit(stoneHertz * 0.7, seconds, noise), 1.2);
    for (int stone = 0; stone < stones; ++stone) {
        // Stays below 1, as the random part is at most 0.8 of a step; it also keeps the stones in
        // order. With 9 stones the last lies between 0.89 and 0.98.
        const double progress = (stone + noise.Between(0, 0.8)) / stones;
        // The exponent above 1 widens the gaps: halfway through the stones only about 35% of the
        // time has passed.
        const double at = 0.03 + seconds * std::pow(progress, 1.5);
        const double level = (1 - 0.8 * progress) * noise.Between(0.3, 0.6);
        const double hertz = stoneHertz * noise.Between(0.6, 1.7);
        Add(mix, at, Wood(hertz, 0.045), level * 0.6);
        Add(mix, at, Grit(hertz * 2, 0.06, noise), level);
    }
    return WithEcho(mix, 0.2);
}

Signal Button() {
    Signal mix = Wood(620, 0.09);
    Add(mix, 0, Thud(260, 0.07), 0.6);
    Add(mix, 0.035, Marimba(Pitch(84), 0.12), 0.4);
    return mix;
}

Signal PayCoins(Noise noise) {
    Signal mix;
    double level = 1;
    // The uneven gaps keep the coins from sounding like a steady beat. Each is softer than the one
    // before, the sixth at about 0.37 of the first.
    for (const double at : {0.0, 0.06, 0.105, 0.18, 0.23, 0.31}) {
        Add(mix, at, Metal(noise.Between(2100, 3100), 0.3), level);
        level *= 0.82;
    }
    return WithEcho(mix, 0.12);
}

// Starts the keys one after another while the earlier ones ring on. A tiny spacing makes a
// strummed chord, a larger one a run.
Signal Chime(std::initializer_list<int> keys, double spacing, double ringSeconds) {
    Signal mix;
    double at = 0;
    for (const int key : keys) {
        Add(mix, at, Bell(Pitch(key), ringSeconds));
        at += spacing;
    }
    return mix;
}

Signal PayGold() {
    Signal mix = Thud(170, 0.18);
    Add(mix, 0, Metal(880, 0.25), 0.5);
    Add(mix, 0.06, Chime({79, 84, 88, 91}, 0.055, 0.9), 0.6);
    return WithEcho(mix, 0.25);
}

Signal RewardAppear(Noise noise) {
    Signal mix;
    Add(mix, 0, Whoosh(700, 4000, 0.45, noise), 0.3);
    Add(mix, 0, Chime({67, 72, 76, 79}, 0.075, 0.5), 0.7);
    // The run above starts its last note at 0.225 seconds; this chord, spread over just 24
    // milliseconds, lands after it, and the quiet high sparkle follows.
    Add(mix, 0.34, Chime({72, 79, 84, 88}, 0.008, 1.5), 0.55);
    Add(mix, 0.5, Chime({96, 100, 103, 100, 108}, 0.07, 0.4), 0.16);
    return WithEcho(mix, 0.3);
}

// The wheel turns for as long as this clip lasts and slows exponentially, so each peg is heard when it passes.
Signal WheelSpin(double seconds, int pegs, double tickHertz, int finalKey, Noise noise) {
    constexpr double FinalBellSeconds = 0.6;

    Signal mix;
    Add(mix, 0, Whoosh(900, 250, seconds * 0.3, noise), 0.5);
    for (int peg = 0; peg < pegs; ++peg) {
        // The last peg is all but reached as the wheel comes to rest.
        const double turned = peg / (pegs - 0.8);
        // Solves turned = 1 - 2^(-10 * at / seconds) for the time. With 40 pegs in 4.5 seconds the
        // last one sounds at about 3.43 seconds. Turned must stay below 1, or the logarithm has no
        // finite value.
        const double at = seconds * -std::log2(1 - turned) / 10;
        const double hertz = tickHertz * (1.15 - 0.15 * turned) * noise.Between(0.97, 1.03);
        Add(mix, at, Wood(hertz, 0.06), 0.55 + 0.45 * turned);
        Add(mix, at, Grit(3000, 0.015, noise), 0.25);
    }
    // Placed so that the bell ends exactly with the clip, whose length has to match the turning
    // wheel.
    Add(mix, seconds - FinalBellSeconds, Bell(Pitch(finalKey), FinalBellSeconds), 0.45);
    return mix;
}

Signal FairyFlyBy(std::initializer_list<int> keys, double fromHertz, double toHertz, Noise noise) {
    Signal mix = Faded(Chime(keys, 0.075, 0.55), 0.3, 0.4);
    Add(mix, 0, Whoosh(fromHertz, toHertz, 1.2, noise), 0.6);
    return WithEcho(mix, 0.4);
}

}

std::vector<Clip> EffectClips() {
    // Each clip that needs chance has a Noise with a number of its own, so the variants differ in
    // more than their pitch.
    return {
        {"Effects/AxeImpact1", AxeImpact(1480, 150, Noise(1))},
        {"Effects/AxeImpact2", AxeImpact(1760, 175, Noise(2))},
        {"Effects/AxeImpact3", AxeImpact(1240, 125, Noise(3))},
        {"Effects/Rocks1", Rocks(9, 620, 0.55, Noise(4))},
        {"Effects/Rocks2", Rocks(14, 800, 0.7, Noise(5))},
        {"Effects/Rocks3", Rocks(7, 470, 0.6, Noise(6))},
        {"Effects/Rocks4", Rocks(18, 560, 0.9, Noise(7))},
        {"Ui/Button", Button()},
        {"Ui/PayCoins", PayCoins(Noise(8))},
        {"Ui/PayGold", PayGold()},
        {"Ui/WheelSpinVar1", WheelSpin(4.5, 40, 950, 84, Noise(9))},
        {"Ui/WheelSpinVar2", WheelSpin(5, 48, 820, 79, Noise(10))},
        {"Ui/WheelSpinVar3", WheelSpin(5.5, 56, 1080, 88, Noise(11))},
        {"Ui/RewardAppear", RewardAppear(Noise(12))},
        {"Ui/FairyFlyBy01", FairyFlyBy({84, 88, 86, 91, 88, 93, 91, 96, 93, 98, 96, 100}, 1200, 5000, Noise(13))},
        {"Ui/FairyFlyBy02", FairyFlyBy({103, 100, 98, 100, 96, 93, 96, 91, 88, 91, 86, 84}, 5000, 1400, Noise(14))},
    };
}

}
