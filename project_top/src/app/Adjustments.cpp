/*
 * Applies optional overrides to one surface or a chain of frames; a field equal to KEEP leaves the
 * present value alone.
 */
#include "Adjustments.h"

#include "Surface.h"

void Adjustments::apply(Surface* single) const {
    if (hotspotCode != KEEP) single->setHotspot(hotspotCode);
    if (collisionScale != KEEP) single->collisionScale = collisionScale;
}

void Adjustments::apply(SurfaceChain* frames) const {
    if (hotspotCode != KEEP) frames->setHotspot(hotspotCode);
    if (collisionScale != KEEP) frames->setCollisionScale(collisionScale);
    if (linkMode != KEEP) frames->linkFrames(linkMode, linkFirst, -1);
    if (everyFrameDuration != KEEP) {
        for (auto& frame : frames->frames) frame->duration = everyFrameDuration;
    }
    // Comes after the loop, so the last frame's own duration wins over the common one.
    if (lastFrameDuration != KEEP) frames->getSurf(frames->frameCount - 1)->duration = lastFrameDuration;
}
