#pragma once
// All frames of one game picture, one Surface per region of its texture in
// region order, chosen by index. A run of frames can be linked into an
// animation that ends, holds its last frame or loops.
#include <memory>
#include <vector>

#include "JovBase.h"

class Skin;
class Surface;
class Texture;

class SurfaceChain : public JovBase {
public:
    // Link modes.
    enum { LINK_END = 0, LINK_HOLD = 1, LINK_LOOP = 2 };

    explicit SurfaceChain(Texture* texture);
    // One frame per region given, in that order.
    explicit SurfaceChain(const std::vector<Skin*>& regions);
    ~SurfaceChain() override;

    // Fatal outside 0 .. frameCount - 1.
    Surface* getSurf(int index);
    // Links frames first .. first + count - 1 (count -1: to the last frame,
    // and never past it); the end frame then points by mode to nothing, to
    // itself or back to first. Any other mode leaves the end frame's link.
    void linkFrames(int mode, int first, int count);
    void setHotspot(int code);
    void setCollisionScale(double scale);

    int frameCount = 0;
    std::vector<std::unique_ptr<Surface>> frames;
};
