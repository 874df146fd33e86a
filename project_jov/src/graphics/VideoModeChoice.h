#pragma once
// The choice of a video mode from the requested one, the full-screen modes the
// display offers and the desktop size: a pure function, so that every case can
// be checked without a display.
#include <vector>

struct VideoMode {
    int width = 0;
    int height = 0;
};

// What SDL_ListModes answered for full screen.
struct FullScreenModes {
    enum Kind { NONE, ALL, LISTED };
    Kind kind = NONE;
    std::vector<VideoMode> modes;  // in SDL's order, for LISTED
};

struct VideoModeChoice {
    bool fullScreen = false;
    int width = 0;
    int height = 0;
    bool revertedToWindow = false;  // full screen asked for, but no mode exists
    bool allResolutions = false;    // full screen asked for, any size allowed
};

// The five standard window sizes, ascending.
constexpr int STANDARD_WINDOW_COUNT = 5;
extern const VideoMode STANDARD_WINDOW_SIZES[STANDARD_WINDOW_COUNT];

VideoModeChoice chooseVideoMode(bool fullScreen, int width, int height, const FullScreenModes& modes, int desktopWidth,
                                int desktopHeight);
