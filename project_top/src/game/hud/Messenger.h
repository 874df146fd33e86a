#pragma once
// One line of centred text at a fixed height, shown for a while, steady or
// blinking in step with the engine's frame number.
#include <cstdint>

#include "JString.h"
#include "QroBase.h"

class SpriteFont;

class Messenger : public QroBase {
public:
    // The font stays its owner's.
    Messenger(SpriteFont* font, int y);
    ~Messenger() override;

    // Replaces the line at once; blinkPeriod in frames, 0 steady.
    void show(const JString& text, double seconds, int blinkPeriod);
    // Stops showing; the text stays. A line has no children, so taking the
    // engine's child clearing for this loses nothing.
    void clear() override;
    void process() override;

    SpriteFont* pFont;
    std::int32_t lineY;
    JString text;
    double timeLeft = 0.0;
    std::int32_t blinkPeriod = 0;
};
