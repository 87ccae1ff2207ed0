#pragma once

#include "Signal.h"

// Single notes and hits. Each starts and ends in silence, so any mix of them is free of clicks.
namespace SoundGen {

// The frequency of a piano key; middle C is 60.
double Pitch(int key);

Signal Bell(double hertz, double seconds);
Signal Metal(double hertz, double seconds);
Signal Wood(double hertz, double seconds);
Signal Marimba(double hertz, double seconds);
Signal Banjo(double hertz, double seconds);
Signal Bass(double hertz, double seconds);
Signal Whistle(double hertz, double seconds);

// A dull knock whose pitch drops to the given one.
Signal Thud(double hertz, double seconds);

// A burst of noise around the given frequency.
Signal Grit(double hertz, double seconds, Noise& noise);

// Rushing air that swells and dies while it glides from one frequency to another.
Signal Whoosh(double fromHertz, double toHertz, double seconds, Noise& noise);

}
