#pragma once
// Equal-tempered pitch: MIDI note 69 is A4 at 440 Hz.
#include <cmath>

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
