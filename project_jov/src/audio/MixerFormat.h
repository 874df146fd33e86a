#pragma once
// Conversion of the mixer's float sum into the SDL device's sample format.
#include <SDL_audio.h>

// Clamps each of the numSamples floats of mix to -1..1 (the clamped value is stored back)
// and writes it to out in the given SDL format. Both 8-bit formats are scaled by 125,
// the 16-bit ones by 32760, so a full-scale sum keeps a little headroom. A format other
// than the six 8- and 16-bit ones leaves out untouched; the result says whether it was written.
bool writeMixToDevice(float* mix, int numSamples, Uint16 format, Uint8* out);
