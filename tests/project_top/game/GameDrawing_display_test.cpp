// Game pictures in a real window, through real engine frames: an animated
// sprite shows its frames in turn where its position says, and an
// explosion's sparks light up around their origin and are gone once spent.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Explosion.h"
#include "GameDriver.h"
#include "GameTest.h"
#include "GraphicsEngine.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "QroContext.h"
#include "Sprite.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "TestSupport.h"
#include "Texture.h"

namespace {

constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16 | 0xFFu << 24; }
// As read back: 0x00BBGGRR.
constexpr uint32_t seen(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// Writes a picture of cells (each cell one region) in rows of `columns`,
// cell i filled with colour(i), and its region file.
void writeCells(const std::string& name, int count, int columns, int size, const std::function<uint32_t(int)>& colour) {
    const int rows = (count + columns - 1) / columns;
    writeTGA(name, columns * size, rows * size, [&](int x, int y) {
        const int cell = (y / size) * columns + x / size;
        return cell < count ? colour(cell) : 0u;
    });
    std::string regions;
    for (int i = 0; i < count; ++i) {
        regions += "[Skin " + std::to_string(i) + "]\nleft=" + std::to_string((i % columns) * size) +
                   "\ntop=" + std::to_string((i / columns) * size) + "\nwidth=" + std::to_string(size) +
                   "\nheight=" + std::to_string(size) + "\n";
    }
    testsupport::writeWholeFile(name + ".ini", regions);
}

// Clears to black, draws its children, then lets the test look at the
// frame before it is presented.
class Stage : public QroContext {
public:
    Stage() { clearColor = JColor(0, 0, 0, 255); }
    void process() override {
        if (look) look();
    }
    std::function<void()> look;
};

class GameDrawing : public GraphicsEngine {
protected:
    gametest::ScopedCameraOffset camera;
};

const uint32_t FRAME_COLOURS[] = {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255)};
const uint32_t FRAME_SEEN[] = {seen(255, 0, 0), seen(0, 255, 0), seen(0, 0, 255)};
// The spark rows by age, young to old.
const uint32_t ROW_COLOURS[] = {rgba(255, 255, 0), rgba(255, 128, 0), rgba(255, 0, 0), rgba(128, 0, 128)};
const uint32_t ROW_SEEN[] = {seen(255, 255, 0), seen(255, 128, 0), seen(255, 0, 0), seen(128, 0, 128)};

TEST_F(GameDrawing, AnAnimatedSpriteShowsItsFramesInTurnAtItsPosition) {
    writeCells("anim.tga", 3, 3, 16, [](int i) { return FRAME_COLOURS[i]; });
    auto texture = std::make_unique<Texture>("anim.tga", 0);
    SurfaceChain chain(texture.get());
    ASSERT_EQ(chain.frameCount, 3);
    chain.linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    chain.getSurf(1)->duration = 2;

    testsupport::GameDriver driver(1);
    Stage stage;
    // World position 130 less a camera offset of 30: centred on window column 100.
    camera.set(30, 0);
    auto* sprite = new Sprite(130, 200, chain.getSurf(0));
    stage.add(sprite);
    std::vector<uint32_t> centre, left, right;
    stage.look = [&] {
        const auto pixels = readBack();
        centre.push_back(pixelAt(pixels, 100, 200));
        left.push_back(pixelAt(pixels, 91, 200));    // just left of the frame's left edge, 92
        right.push_back(pixelAt(pixels, 107, 200));  // its last column
    };
    driver.step(&stage, 5);
    // Red, green for two frames, blue, red again.
    EXPECT_EQ(centre,
              (std::vector<uint32_t>{FRAME_SEEN[0], FRAME_SEEN[1], FRAME_SEEN[1], FRAME_SEEN[2], FRAME_SEEN[0]}));
    EXPECT_EQ(left, std::vector<uint32_t>(5, 0u));
    EXPECT_EQ(right, centre);
}

TEST_F(GameDrawing, AnExplosionLightsUpAroundItsOriginAndEndsWhenSpent) {
    writeCells("sparc.tga", 128, 16, 8, [](int i) { return ROW_COLOURS[i / 32]; });
    auto texture = std::make_unique<Texture>("sparc.tga", 0);
    SurfaceChain sparks(texture.get());
    ASSERT_EQ(sparks.frameCount, 128);

    testsupport::GameDriver driver(42);
    Stage stage;
    auto* effects = new JovListOwner();
    stage.add(effects);
    effects->add(new Explosion(400, 300, 60, 5.0, 0.0, TWO_PI, &sparks));
    std::vector<std::vector<uint32_t>> frames;
    stage.look = [&] { frames.push_back(readBack()); };
    driver.step(&stage, 42);

    // In the first frame every spark is at most 5 pixels out, its 8-pixel
    // cell centred there (corners 4 * sqrt(2) away, whole pixels): lit
    // pixels stay within 12 of the origin, in the colours of the rows.
    int lit = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint32_t p = pixelAt(frames[0], x, y);
            if (p == 0u) continue;
            ++lit;
            EXPECT_LE(std::hypot(x - 400.0, y - 300.0), 12.0) << x << ", " << y;
            EXPECT_TRUE(p == ROW_SEEN[0] || p == ROW_SEEN[1] || p == ROW_SEEN[2] || p == ROW_SEEN[3]) << std::hex << p;
        }
    }
    EXPECT_GT(lit, 64) << "more than one spark's cell";
    // At most 40 frames later nothing is left, on screen or in the list.
    for (uint32_t p : frames[41]) EXPECT_EQ(p & 0x00FFFFFFu, 0u);
    EXPECT_EQ(effects->getCount(), 0);
}

}  // namespace
