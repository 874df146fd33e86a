/*
 * Builds one Surface per region, keeps them all, and rewires their pNextFrame links into
 * animations. The pointers it hands out and the links between frames are plain pointers into its
 * own storage, so the chain must outlive every sprite that shows its frames.
 */
#include "SurfaceChain.h"

#include "ErrorManager.h"
#include "Surface.h"
#include "Texture.h"

SurfaceChain::SurfaceChain(Texture* texture) : SurfaceChain(texture->skins) {}

SurfaceChain::SurfaceChain(const std::vector<Skin*>& regions) : frameCount(static_cast<int>(regions.size())) {
    frames.reserve(regions.size());
    for (Skin* region : regions) frames.push_back(std::make_unique<Surface>(region));
}

SurfaceChain::~SurfaceChain() = default;

Surface* SurfaceChain::getSurf(int index) {
    if (index < 0 || index >= frameCount) {
        JOV_FATAL(format("Requested surface at index %d, only 0-%d present", index, frameCount - 1));
    }
    return frames[static_cast<size_t>(index)].get();
}

void SurfaceChain::linkFrames(int mode, int first, int count) {
    if (count == -1) count = frameCount;
    // With 10 frames, first 6 and count -1, last comes to 15 and is cut back to 9.
    int last = first + count - 1;
    if (last > frameCount - 1) last = frameCount - 1;
    // A run of one frame ends where it starts, so holding and looping then come to the same link.
    int endIndex = first;
    if (last > first) {
        for (int i = first; i < last; ++i) getSurf(i)->pNextFrame = getSurf(i + 1);
        endIndex = last;
    }
    switch (mode) {
        case LINK_END: getSurf(endIndex)->pNextFrame = nullptr; break;
        case LINK_HOLD: getSurf(endIndex)->pNextFrame = getSurf(endIndex); break;
        case LINK_LOOP: getSurf(endIndex)->pNextFrame = getSurf(first); break;
        default: break;
    }
}

void SurfaceChain::setHotspot(int code) {
    for (int i = 0; i < frameCount; ++i) getSurf(i)->setHotspot(code);
}

void SurfaceChain::setCollisionScale(double scale) {
    for (int i = 0; i < frameCount; ++i) getSurf(i)->collisionScale = scale;
}
