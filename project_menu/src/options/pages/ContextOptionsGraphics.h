#pragma once
// Detail level, and in the "Advanced Options" panel the video mode, full
// screen, vertical sync, texture filtering and the frame-rate counter. The
// presentation changes when the page is left, through the whole record.
#include "OptionPage.h"

class ContextOptionsGraphics : public OptionPage {
public:
    // 640 x 480 is the smallest mode offered; debug mode adds 320 x 240.
    static constexpr int LOWEST_VIDEO_MODE = 1;
    static constexpr int LOWEST_VIDEO_MODE_DEBUG = 0;
    static constexpr int HIGHEST_VIDEO_MODE = 3;

    ContextOptionsGraphics();
    ~ContextOptionsGraphics() override;
};
