/*
 * Renders a looping tune of sixteen bars from a table of chords and melody notes. MusicClips walks
 * the bars in order and lays melody, accompaniment and percussion at each bar's start, and sounds
 * may ring on into the next bar. The echo is added to the whole mix, which is then folded to the
 * exact length of the tune.
 */
#include <array>

#include "Clips.h"
#include "Instruments.h"

namespace SoundGen {
namespace {

constexpr double EighthSeconds = 0.26;
// A bar lasts 2.08 seconds, so the whole tune takes 33.28.
constexpr double BarSeconds = 8 * EighthSeconds;

struct Chord {
    int root;
    // Three keys around middle C, placed so that each chord lies close to the next.
    std::array<int, 3> keys;
};

constexpr Chord C{48, {60, 64, 67}};
constexpr Chord F{53, {60, 65, 69}};
constexpr Chord G{55, {59, 62, 67}};
constexpr Chord Am{45, {60, 64, 69}};
constexpr Chord Dm{50, {62, 65, 69}};
constexpr Chord Em{52, {59, 64, 67}};

// In place of a key: the note before goes on, or nothing is played.
constexpr int Hold = -1;
// Melody skips both markers with a single test, so they have to stay below every key that is
// played.
constexpr int Rest = 0;

// Melody sees one bar at a time, so a Hold in the first place would be silent rather than prolong
// the last bar's note.
struct Bar {
    Chord chord;
    std::array<int, 8> melody;
};

// The marimba has the first half and the whistle answers it; the last bar leads back into the first.
constexpr std::array<Bar, 16> Tune{{
    {C, {72, Hold, 76, 79, 81, 79, 76, Hold}},
    {F, {77, Hold, 81, 77, 72, Hold, 74, 76}},
    {C, {79, Hold, 76, 72, 76, 79, 84, Hold}},
    {G, {83, 81, 79, Hold, 74, Hold, Rest, 71}},
    {C, {72, Hold, 76, 79, 81, 79, 76, Hold}},
    {F, {77, 79, 81, Hold, 84, Hold, 81, 77}},
    {G, {79, Hold, 74, 76, 77, Hold, 71, 74}},
    {C, {72, Hold, 76, Hold, 72, Hold, Rest, Rest}},
    {F, {81, Hold, Hold, 79, 77, Hold, 81, Hold}},
    {C, {79, Hold, Hold, 76, 72, Hold, Hold, Rest}},
    {Dm, {74, Hold, 77, 81, 86, Hold, 84, 81}},
    {Em, {83, Hold, 79, Hold, 76, Hold, Hold, Rest}},
    {Am, {81, Hold, Hold, 83, 84, Hold, 76, Hold}},
    {F, {77, Hold, 81, 84, 81, Hold, 77, Hold}},
    {Dm, {74, 76, 77, Hold, 81, Hold, 77, 74}},
    {G, {79, Hold, Hold, Hold, 67, 69, 71, Rest}},
}};

// Every second eighth comes a little late, which gives the tune its skip.
double TimeOf(std::size_t eighth) {
    // Eighth 3 falls at 3.16 * 0.26 = 0.82 seconds. Eighth 8 is even, so it lands exactly on the
    // start of the next bar and can serve as the end of a note.
    return (static_cast<double>(eighth) + (eighth % 2 == 1 ? 0.16 : 0)) * EighthSeconds;
}

Signal Melody(const Bar& bar, bool whistled) {
    Signal mix;
    for (std::size_t eighth = 0; eighth < bar.melody.size(); ++eighth) {
        if (bar.melody[eighth] <= Rest) continue;
        std::size_t end = eighth + 1;
        while (end < bar.melody.size() && bar.melody[end] == Hold) ++end;

        const double hertz = Pitch(bar.melody[eighth]);
        const double at = TimeOf(eighth);
        if (whistled) {
            // A whistled note lasts until the next note or rest: 81, Hold, Hold, 79 sounds from 0
            // to 0.82 seconds. The marimba is struck instead, so its length ignores the holds.
            Add(mix, at, Whistle(hertz, TimeOf(end) - at), 0.42);
        } else {
            Add(mix, at, Marimba(hertz, 1));
        }
    }
    return mix;
}

Signal Accompaniment(const Chord& chord) {
    Signal mix;
    // Each half of the bar goes bass, strum, single note, on its first, third and fourth eighths.
    // The second bass note lies a fourth lower, so a root of 48 is followed by 43.
    for (const std::size_t eighth : {0, 4}) {
        const int fourthBelow = chord.root - 5;
        Add(mix, TimeOf(eighth), Bass(Pitch(eighth == 0 ? chord.root : fourthBelow), 1.1), 0.55);

        double strum = TimeOf(eighth + 2);
        for (const int key : chord.keys) {
            Add(mix, strum, Banjo(Pitch(key), 0.6), 0.17);
            // The strings follow each other by 12 milliseconds, which makes a strum of what would
            // be a block chord.
            strum += 0.012;
        }
        Add(mix, TimeOf(eighth + 3), Banjo(Pitch(chord.keys[eighth == 0 ? 2 : 1]), 0.45), 0.14);
    }
    return mix;
}

Signal Percussion(bool endsPhrase, Noise& noise) {
    Signal mix;
    for (std::size_t eighth = 0; eighth < 8; ++eighth) {
        // Every hit draws on the shared noise, so adding or moving one changes the sound of all
        // the hits after it.
        Add(mix, TimeOf(eighth), Grit(6000, 0.09, noise), eighth % 2 == 0 ? 0.035 : 0.02);
        if (eighth % 4 == 0) Add(mix, TimeOf(eighth), Thud(70, 0.18), 0.3);
        if (eighth % 4 == 2) Add(mix, TimeOf(eighth), Wood(880, 0.07), 0.12);
    }
    if (endsPhrase) {
        // A pickaxe, somewhere up the hill.
        Add(mix, TimeOf(6), Metal(Pitch(91), 0.4), 0.1);
        Add(mix, TimeOf(7), Metal(Pitch(91), 0.4), 0.06);
    }
    return mix;
}

}

std::vector<Clip> MusicClips() {
    Noise noise(1);
    Signal mix;
    for (std::size_t bar = 0; bar < Tune.size(); ++bar) {
        const double at = static_cast<double>(bar) * BarSeconds;
        Add(mix, at, Melody(Tune[bar], bar >= Tune.size() / 2), 0.7);
        Add(mix, at, Accompaniment(Tune[bar].chord));
        Add(mix, at, Percussion(bar % 4 == 3, noise));
    }
    // The echo comes before the fold, so the last bar's tail rings over the first bar when the
    // tune repeats.
    return {{"Music/MainTheme", Looped(WithEcho(mix, 0.16), Tune.size() * BarSeconds)}};
}

}
