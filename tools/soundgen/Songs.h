#pragma once
// The three pieces of music: interleaved stereo, each periodic over its length.
#include "Signal.h"

Signal songMenu();
Signal songWin();
Signal songCutscene();
