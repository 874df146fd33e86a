#pragma once
// The game's positioned, animated picture: it shows one frame at a time,
// follows the frames' links to animate, draws itself only when on screen,
// and tests collisions by bounding circles. Derived classes move it and then
// call Sprite::process.
#include "QroBase.h"

class Surface;

class Sprite : public QroBase {
public:
    // The frame may be null: nothing is drawn and nothing animates.
    Sprite(double x, double y, Surface* surface);
    ~Sprite() override;

    // Draws the frame when on screen, then advances the animation by one
    // processed frame; at the end of an animation that ends (a null link)
    // the sprite keeps its last frame and marks itself delete-pending.
    void process() override;
    // Whether the left or the right edge (the top or the bottom edge) of the
    // frame lies in the view; false without a frame. A frame that overhangs
    // the view on both sides counts as off screen.
    bool isOnScreenX() const;
    bool isOnScreenY() const;
    // Bounding circles that overlap; circles that only touch do not.
    bool collidesWith(const Sprite* other) const;
    // A point on the circle counts as inside.
    bool containsPoint(double px, double py) const;

    // Not owned: the frames belong to the picture catalogue.
    Surface* pSurface;
    double x;
    double y;
    // Neither drawn nor animated.
    bool bHidden = false;
    // x, y are screen positions; otherwise the camera offset is subtracted
    // before drawing and the on-screen tests.
    bool bScreenSpace = false;
    // Processed frames spent on the current frame; owners that pick a frame
    // themselves reset it.
    int frameCounter = 0;

private:
    double screenX() const;
    double screenY() const;
};
