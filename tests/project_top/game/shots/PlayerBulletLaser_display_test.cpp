// Laser beams drawn in a real window through real engine frames, checked by
// the pixels read back: each beam is its skin's columns, from its foot up to
// its target (or past the top of the screen), with the picture repeated
// texel for texel along its length rather than stretched over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameOnWindow.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "PlayerBulletLaser.h"
#include "ShipContacts.h"

namespace {

using namespace playdisplay;

// A target that shows nothing, so the beam's end stays in sight.
class HiddenTarget : public ShotTarget {
public:
    HiddenTarget(double x, double y, Surface* frame) : ShotTarget(x, y, frame) { bHidden = true; }
    void hitByBullet(PlayerBullet*) override { ++hits; }
    void damage(int, int) override {}
    void hitByShip(PlayerShip*) override {}
    int hits = 0;
};

// The laser picture: one texture high like the game's, three skins of even
// widths (so every screen pixel meets a texel's centre), each texel telling
// its column in red and its row in green.
constexpr int PICTURE_WIDTH = 32;
constexpr int PICTURE_HEIGHT = 256;
constexpr uint32_t texel(int column, int row) { return rgba(uint32_t(8 * column), uint32_t(row), 255); }
struct Column {
    int left, right;
};
constexpr Column SKINS[3] = {{2, 6}, {8, 16}, {18, 30}};

class LaserDisplay : public GameOnWindow {
protected:
    LaserDisplay() : GameOnWindow(5) {}
    void SetUp() override {
        GameOnWindow::SetUp();
        // No sparks over the beams.
        app->config.detailLevel = 0;
        writeTGA("beam.tga", PICTURE_WIDTH, PICTURE_HEIGHT, [](int x, int y) { return texel(x, y); });
        std::string regions;
        for (int i = 0; i < 3; ++i) {
            regions += "[Skin " + std::to_string(i) + "]\nleft=" + std::to_string(SKINS[i].left) +
                       "\ntop=0\nwidth=" + std::to_string(SKINS[i].right - SKINS[i].left) +
                       "\nheight=" + std::to_string(PICTURE_HEIGHT) + "\n";
        }
        testsupport::writeWholeFile("beam.tga.ini", regions);
        laserTexture = std::make_unique<Texture>(JString("beam.tga"), 0);
        laser = std::make_unique<SurfaceChain>(laserTexture.get());
        laser->setHotspot(8);
        app->bmp_laser = laser.get();
        targetFrames = pictures->chain("target", 1, 16, [](int) { return rgba(255, 255, 255); });
        startGame();
    }
    void TearDown() override {
        if (app != nullptr) app->bmp_laser = nullptr;
        laser.reset();
        laserTexture.reset();
        GameOnWindow::TearDown();
    }

    HiddenTarget* target(double x, double y) {
        auto* made = new HiddenTarget(x, y, targetFrames->getSurf(0));
        game->enemies->add(made);
        return made;
    }
    void fire(double x, double y, int nominal) {
        game->playerShots->add(new PlayerBulletLaser(0, x, y, -PI / 2, nominal));
    }
    // The frame in which the beams fired before it are drawn.
    std::vector<uint32_t> drawFrame(const char* name) {
        std::vector<uint32_t> pixels;
        game->look = [&] { pixels = readBack(); };
        driver->step(game, 1);
        game->look = nullptr;
        keepForPerson(pixels, name);
        return pixels;
    }

    std::unique_ptr<Texture> laserTexture;
    std::unique_ptr<SurfaceChain> laser;
    SurfaceChain* targetFrames = nullptr;
};

TEST_F(LaserDisplay, EachBeamRepeatsItsSkinsColumnsFromItsFootUpToItsTarget) {
    // One beam of each width, their targets 400, 300 and 200 pixels above
    // the feet: the two longer ones show the picture more than once.
    constexpr int FOOT = 440;
    struct Beam {
        int nominal, x, targetY;
        Column skin;
    } beams[] = {{100, 100, 40, SKINS[0]}, {200, 300, 140, SKINS[1]}, {400, 500, 240, SKINS[2]}};
    std::vector<HiddenTarget*> targets;
    for (const Beam& b : beams) {
        targets.push_back(target(b.x, b.targetY));
        fire(b.x, FOOT, b.nominal);
    }
    const std::vector<uint32_t> pixels = drawFrame("laser_beams");
    ASSERT_FALSE(pixels.empty());
    for (const HiddenTarget* hit : targets) EXPECT_EQ(hit->hits, 1);

    for (const Beam& b : beams) {
        const int width = b.skin.right - b.skin.left, length = FOOT - b.targetY;
        const int first = b.x - width / 2, last = b.x + width / 2 - 1;
        // The quad stands on its bottom centre at the foot; the texel row of
        // screen row r is r + length / 2 - foot, so rows 256 apart show the
        // same texel and neighbouring rows neighbouring texels.
        int wrong = 0;
        for (int row = b.targetY; row < FOOT; ++row) {
            const int texelRow = ((row + length / 2 - FOOT) % PICTURE_HEIGHT + PICTURE_HEIGHT) % PICTURE_HEIGHT;
            for (int column = first; column <= last; ++column) {
                const uint32_t expected = texel(column - first + b.skin.left, texelRow) & 0x00FFFFFFu;
                const uint32_t shown = pixelAt(pixels, column, row);
                if (shown != expected && wrong++ < 5)
                    ADD_FAILURE() << "beam at " << b.x << ": pixel " << column << "," << row << " shows " << std::hex
                                  << shown << " not " << expected;
            }
            EXPECT_EQ(pixelAt(pixels, first - 1, row), 0u) << b.x << ", row " << row;
            EXPECT_EQ(pixelAt(pixels, last + 1, row), 0u) << b.x << ", row " << row;
        }
        EXPECT_EQ(wrong, 0) << "beam at " << b.x;
        for (int column = first; column <= last; ++column) {
            EXPECT_EQ(pixelAt(pixels, column, b.targetY - 1), 0u) << "above the target: " << column;
            EXPECT_EQ(pixelAt(pixels, column, FOOT), 0u) << "below the foot: " << column;
        }
    }
}

TEST_F(LaserDisplay, ABeamWithNothingInItsColumnRunsPastTheTopOfTheScreen) {
    target(420, 100);  // not in the column
    fire(200, 300, 100);
    const std::vector<uint32_t> pixels = drawFrame("laser_no_target");
    const Column skin = SKINS[0];
    const int first = 200 - (skin.right - skin.left) / 2;
    for (int row = 0; row < 300; ++row) {
        for (int column = first; column < first + skin.right - skin.left; ++column) {
            // Red and blue tell the texel column; the row depends on the random end.
            const uint32_t expected = texel(column - first + skin.left, 0) & 0x00FF00FFu;
            ASSERT_EQ(pixelAt(pixels, column, row) & 0x00FF00FFu, expected) << column << "," << row;
        }
    }
    EXPECT_EQ(pixelAt(pixels, 200, 300), 0u);
    EXPECT_EQ(pixelAt(pixels, first - 1, 150), 0u);
    EXPECT_EQ(pixelAt(pixels, first + skin.right - skin.left, 150), 0u);
}

}  // namespace
