#pragma once
// The music's instruments. An instrument renders one note: frequency in Hz (drums ignore it),
// how long the key is held in seconds, velocity 0..1 and a seed for its noise. The result runs
// past the gate by the instrument's release.
#include <cstdint>
#include <functional>

#include "Signal.h"

using Instrument = std::function<Signal(double freq, float gate, float velocity, uint64_t seed)>;

namespace instruments {
// Drum kit
Instrument kick();
Instrument snare();
Instrument clap();
Instrument hatClosed();
Instrument hatOpen();
Instrument crash();
Instrument timpani();
// Funk band
Instrument slapBass();
Instrument electricPiano();
Instrument synthLead();
Instrument pad();
// Brass band
Instrument brassSection();
Instrument trumpet();
Instrument tuba();
Instrument glockenspiel();
// Home-console chip voices: pulse of the given duty, 4-bit triangle, noise drums
Instrument chipPulse(double duty);
Instrument chipTriangle();
Instrument chipKick();
Instrument chipSnare();
Instrument chipHat();
}  // namespace instruments
