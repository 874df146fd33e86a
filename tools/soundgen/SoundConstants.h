#pragma once
// The audio device runs at 22,050 Hz and only ever resamples downwards, so everything is made at that rate.
constexpr int SAMPLE_RATE = 22050;
constexpr float SAMPLE_RATE_F = 22050.0f;
// No file peaks above -6 dBFS: the mixer adds voices and clamps with no headroom.
constexpr float PEAK_CEILING = 0.5f;
