#pragma once
// The ending text: the story's closing lines scroll up over stars drifting
// down, and the screen finishes once the last line has left the top of the
// view. A fire key or a mouse button closes it at once.
#include "Background.h"
#include "QroContext.h"

class ContextEnding : public QroContext {
public:
    static constexpr int LINES = 26;
    // The highest a line is still drawn, and the height the last line must
    // pass before the screen finishes.
    static constexpr int TOP_DRAWN = -35;
    static constexpr int TOP_GONE = -100;

    ContextEnding();
    ~ContextEnding() override;

    void process() override;

    // Pixels the text has risen, less the start below the view.
    int scroll;
    int lineSpacing;
    // Pixels per frame.
    int scrollSpeed;
    Background background;
};
