/*
 * Copies each frame's duration and next link on construction and writes them back on restore,
 * matching frames by index. The chain must therefore still hold at least as many frames.
 */
#include "ChainTiming.h"

#include "Surface.h"
#include "SurfaceChain.h"

ChainTiming::ChainTiming(SurfaceChain* chain) : pChain(chain) {
    frames.reserve(static_cast<size_t>(chain->frameCount));
    for (int i = 0; i < chain->frameCount; ++i) {
        const Surface* frame = chain->getSurf(i);
        frames.push_back({frame->duration, frame->pNextFrame});
    }
}

void ChainTiming::restore() const {
    for (size_t i = 0; i < frames.size(); ++i) {
        Surface* frame = pChain->getSurf(static_cast<int>(i));
        frame->duration = frames[i].duration;
        frame->pNextFrame = frames[i].next;
    }
}
