#include "VideoModeChoice.h"

const VideoMode STANDARD_WINDOW_SIZES[STANDARD_WINDOW_COUNT] = {
    {320, 240}, {512, 384}, {640, 480}, {800, 600}, {1024, 768}};

namespace {

// The largest standard size not wider than asked for that is strictly smaller
// than the desktop both ways; 320 x 240 in any case. The height asked for
// plays no part.
VideoMode chooseWindow(int width, int desktopWidth, int desktopHeight) {
    int i = 0;
    for (int k = 0; k < STANDARD_WINDOW_COUNT; ++k)
        if (STANDARD_WINDOW_SIZES[k].width <= width) i = k;
    while (i > 0 && !(STANDARD_WINDOW_SIZES[i].width < desktopWidth && STANDARD_WINDOW_SIZES[i].height < desktopHeight))
        --i;
    return STANDARD_WINDOW_SIZES[i];
}

}  // namespace

VideoModeChoice chooseVideoMode(bool fullScreen, int width, int height, const FullScreenModes& modes, int desktopWidth,
                                int desktopHeight) {
    VideoModeChoice choice;
    if (fullScreen) {
        if (modes.kind == FullScreenModes::LISTED && !modes.modes.empty()) {
            VideoMode smallest{99999, 99999};
            VideoMode best{0, 0};
            for (const VideoMode& m : modes.modes) {
                if (m.width < smallest.width) smallest = m;
                if (m.width <= width && m.height <= height && m.width >= best.width && m.height >= best.height)
                    best = m;
            }
            const VideoMode chosen = best.width != 0 ? best : smallest;
            choice.fullScreen = true;
            choice.width = chosen.width;
            choice.height = chosen.height;
            return choice;
        }
        if (modes.kind == FullScreenModes::ALL) {
            // Any size goes: keep the request when the desktop holds it,
            // otherwise fill the desktop.
            choice.allResolutions = true;
            choice.fullScreen = true;
            const bool fits = width > 0 && height > 0 && width <= desktopWidth && height <= desktopHeight;
            choice.width = fits ? width : desktopWidth;
            choice.height = fits ? height : desktopHeight;
            return choice;
        }
        choice.revertedToWindow = true;
        width = 99999;
    }
    const VideoMode window = chooseWindow(width, desktopWidth, desktopHeight);
    choice.width = window.width;
    choice.height = window.height;
    return choice;
}
