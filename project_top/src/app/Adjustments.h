#pragma once
// What the catalogue changes on a picture it has just made, where the game
// needs other values than a new frame's defaults: the hotspot, the collision
// scale, links that turn the frames into an animation, and how long frames
// stay. Written in the catalogue's list as a chain from the defaults, e.g.
// Adjustments().scale(0.75).loop(); Adjustments() alone changes nothing.
#include "SurfaceChain.h"

class Surface;

class Adjustments {
public:
    // The hotspot codes the catalogue uses (numeric keypad; 0 is top-left as 7 is).
    static constexpr int TOP_LEFT = 0;
    static constexpr int TOP_CENTRE = 8;
    static constexpr int BOTTOM_RIGHT = 3;

    constexpr Adjustments hotspot(int code) const { return with(&Adjustments::hotspotCode, code); }
    constexpr Adjustments scale(double factor) const { return with(&Adjustments::collisionScale, factor); }
    // Every frame in turn, the last back to the first: the animation never ends.
    constexpr Adjustments loop() const { return with(&Adjustments::linkMode, int(SurfaceChain::LINK_LOOP)); }
    // Frames first .. last in turn, one time: a sprite that reaches the end of
    // the last is marked for deletion. Frames before first keep their links.
    constexpr Adjustments once(int first = 0) const {
        return with(&Adjustments::linkMode, int(SurfaceChain::LINK_END)).with(&Adjustments::linkFirst, first);
    }
    // How many game frames each frame stays.
    constexpr Adjustments everyFrameFor(int frames) const { return with(&Adjustments::everyFrameDuration, frames); }
    // How many game frames the last frame stays.
    constexpr Adjustments lastFrameFor(int frames) const { return with(&Adjustments::lastFrameDuration, frames); }

    // The hotspot and the collision scale; a single picture has no links.
    void apply(Surface* single) const;
    // The hotspot and the collision scale on every frame, then the links,
    // then the durations. Links from a frame the set does not have are fatal
    // (SurfaceChain::getSurf).
    void apply(SurfaceChain* frames) const;

private:
    static constexpr int KEEP = -1;

    template <class T>
    constexpr Adjustments with(T Adjustments::*field, T value) const {
        Adjustments changed = *this;
        changed.*field = value;
        return changed;
    }

    int hotspotCode = KEEP;
    double collisionScale = KEEP;
    int linkMode = KEEP;
    int linkFirst = 0;
    int everyFrameDuration = KEEP;
    int lastFrameDuration = KEEP;
};
