// A blending screen following weighted movers, by the pixels it draws: an
// object at the world's origin appears where the blended camera puts it.
#include "ContextBlender.h"

#include <gtest/gtest.h>

#include "CameraBlender.h"
#include "CameraMover.h"
#include "GraphicsEngine.h"
#include "Renderable.h"
#include "Texture.h"

class BlendingScreen : public GraphicsEngine {
protected:
    // Renders a frame and returns the leftmost lit column of row 240, the middle row, or -1 if
    // that row is blank. Any nonzero pixel counts, so the screen has to be cleared to black.
    int litColumn() {
        screen->render();
        const std::vector<uint32_t> px = readBack();
        for (int x = 0; x < 640; ++x) {
            if (pixelAt(px, x, 240) != 0u) return x;
        }
        return -1;
    }
    void SetUp() override {
        GraphicsEngine::SetUp();
        writeTGA("dot.tga", 10, 10, [](int, int) { return 0xFFFFFFFFu; });
        texture = std::make_unique<Texture>(JString("dot.tga"), 0);
        screen = std::make_unique<ContextBlender>();
        screen->clearColor = JColor(0, 0, 0, 255);
        auto* dot = new Renderable();
        dot->setSkinAndXform(texture->skins[0], nullptr, nullptr, nullptr);
        screen->addTail(dot);
    }
    void TearDown() override {
        // The dot in the screen points at a skin of the texture, so the screen goes first, and
        // both go before the engine.
        screen.reset();
        texture.reset();
        GraphicsEngine::TearDown();
    }
    std::unique_ptr<Texture> texture;
    std::unique_ptr<ContextBlender> screen;
};

TEST_F(BlendingScreen, FollowsWeightedMovers) {
    CameraBlender* blender = screen->getBlender();
    screen->tick(0.0, 0.0);
    EXPECT_EQ(litColumn(), 315) << "the 10-pixel dot centred";

    auto* half = new CameraMover();
    // At the blender's own depth one world unit stays one pixel, so a camera at x puts the dot's
    // left edge at column 315 - x.
    half->position = V3(100, 0, blender->position.z);
    half->weight = 0.5f;
    blender->addTail(half);
    screen->tick(0.0, 0.0);
    EXPECT_EQ(litColumn(), 315 - 50) << "halfway to the mover: the world slides left";

    // A mover fading in over frames pulls the view further each frame.
    auto* fading = new CameraMover();
    fading->position = V3(-200, 0, blender->position.z);
    blender->addTail(fading);
    half->weight = 1.0f;
    // The camera is at 100 + (-200 - 100) * weight, which is 25, -50 and -125. The mover at full
    // weight has nothing ahead of it to prune, so both stay in the list.
    const struct Step {
        float weight;
        int column;
    } steps[] = {{0.25f, 315 - 25}, {0.5f, 315 + 50}, {0.75f, 315 + 125}};
    for (const Step& step : steps) {
        fading->weight = step.weight;
        screen->tick(0.0, 0.0);
        EXPECT_EQ(litColumn(), step.column) << step.weight;
    }
    EXPECT_EQ(blender->getCount(), 2);
    fading->weight = 1.0f;
    screen->tick(0.0, 0.0);
    EXPECT_EQ(litColumn(), 315 + 200);
    EXPECT_EQ(blender->getCount(), 1) << "the covered mover is pruned";
}
