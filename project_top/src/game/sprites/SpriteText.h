#pragma once
// One line of text centred at its position, shown after a delay for a
// limited time. Both count down by the engine's nominal frame period once
// per processed frame, so the timing follows the number of frames. It never
// removes itself: once spent it stays, invisible, until its owner clears it.
#include "JString.h"
#include "Sprite.h"

class SpriteFont;

class SpriteText : public Sprite {
public:
    SpriteText(double x, double y, int textId, SpriteFont* font, double delay, double duration);
    ~SpriteText() override;

    void process() override;

    // A language string id.
    int textId;
    // Not owned.
    SpriteFont* pFont;
    // Seconds left before the text first shows.
    double delay;
    // Seconds left while it shows.
    double duration;
    // When not empty, shown instead of the text of textId.
    JString text;
};
