#pragma once
// One frame of a game picture: a region (skin) of an image's texture with
// its size, its hotspot (the point a game position refers to), the frame that
// follows it in an animation, how many processed frames it stays, and the
// scale of its collision circle. It draws itself through its own renderable,
// the one place where game coordinates (top-left origin, y down) become the
// engine's view coordinates (centred, y up).
#include "JovBase.h"
#include "Renderable.h"

class Skin;
class Texture;

class Surface : public JovBase {
public:
    // Over region skinIndex of the texture; the index is trusted.
    Surface(Texture* texture, int skinIndex);
    // Over one region; the region stays its texture's.
    explicit Surface(Skin* skin);
    ~Surface() override;

    // By numeric-keypad code: 0 and 7 top left, 8 top centre, 9 top right, 4
    // middle left, 5 centre, 6 middle right, 1 bottom left, 2 bottom centre,
    // 3 bottom right; any other code changes nothing. Halves truncate.
    void setHotspot(int code);
    // With the hotspot at screen position (x, y); snapped to whole pixels
    // by truncation toward zero. The camera offset is the caller's business.
    void draw(double x, double y);
    // The collision circle with the hotspot at (x, y): centred on the
    // frame's middle, the radius half the larger side times collisionScale.
    void getBoundingCircle(double x, double y, double& cx, double& cy, double& r) const;

    // Null ends an animation here; a lone frame points at itself.
    Surface* pNextFrame;
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    // In processed frames.
    int duration = 1;
    double collisionScale = 1.0;
    // Its position is the frame's top-left corner in view coordinates; the
    // engine's own visibility test is off, the sprites decide what is drawn.
    Renderable renderable;
};
