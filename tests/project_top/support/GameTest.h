#pragma once
// What the game's unit tests share: the camera offset installed over two
// values of the test, and picture regions of chosen sizes without a texture
// (enough for everything a frame does but real drawing, which the display
// tests cover). A game test is a TestEngine with both.
#include <memory>
#include <vector>

#include "CameraOffset.h"
#include "Jov.h"
#include "Quad.h"
#include "SurfaceChain.h"
#include "TestEngine.h"

namespace gametest {

class ScopedCameraOffset {
public:
    ScopedCameraOffset() { CameraOffset::install(&view); }
    ~ScopedCameraOffset() { CameraOffset::install(nullptr); }
    ScopedCameraOffset(const ScopedCameraOffset&) = delete;
    ScopedCameraOffset& operator=(const ScopedCameraOffset&) = delete;

    void set(double offsetX, double offsetY) {
        x = offsetX;
        y = offsetY;
    }

    double x = 0.0;
    double y = 0.0;
    CameraOffset view{x, y};
};

// Regions that live as long as the object.
class Regions {
public:
    Skin* add(int width, int height) {
        quads.push_back(std::make_unique<Quad>());
        quads.back()->setSize(float(width), float(height));
        return quads.back().get();
    }
    std::vector<Skin*> add(int count, int width, int height) {
        std::vector<Skin*> made;
        for (int i = 0; i < count; ++i) made.push_back(add(width, height));
        return made;
    }
    // A chain of count frames of one size.
    std::unique_ptr<SurfaceChain> chain(int count, int width, int height) {
        return std::make_unique<SurfaceChain>(add(count, width, height));
    }

private:
    std::vector<std::unique_ptr<Quad>> quads;
};

}  // namespace gametest

// Over TestEngine: the camera offset installed and picture regions without a texture.
class GameTest : public TestEngine {
protected:
    gametest::ScopedCameraOffset camera;
    gametest::Regions regions;
};
