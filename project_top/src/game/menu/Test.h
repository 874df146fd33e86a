#pragma once
// A developer's screen that nothing in the game opens: the cutscene stage
// (its fixed star field) with the roast chicken centred on the playfield's
// top-left corner, opening from a closed fader. Push it to look at a picture
// of the catalogue over the scenes' backdrop.
#include "QroContext.h"

class Test : public QroContext {
public:
    // Centres the picture's hotspot: the catalogue frame is shared, so every
    // later user sees that hotspot too.
    Test();
    ~Test() override;
};
