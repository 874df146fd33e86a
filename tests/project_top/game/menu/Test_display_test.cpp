// The developer screen on the real screen stack: it opens from a closed
// fader and shows the cutscene stage's star field with the catalogue picture
// it centres on the playfield's top-left corner.
#include "Test.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "ContextManager.h"
#include "Cutscene.h"
#include "GameStackTest.h"
#include "RadialFader.h"
#include "Sprite.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace {

using playdisplay::rgba;
using playdisplay::seen;

using DeveloperScreenDisplay = GameStackTest;

TEST_F(DeveloperScreenDisplay, ShowsTheCentredPictureOverTheCutsceneStarField) {
    app->bmp_sky = pictures->chain("stars", 1, 256, [](int) { return rgba(0, 0, 160); })->getSurf(0);
    app->bmp_sky->setHotspot(0);
    Surface* picture = pictures->chain("roast", 1, 32, [](int) { return rgba(255, 160, 0); })->getSurf(0);
    picture->setHotspot(0);
    app->bmp_roastchicken = picture;

    // Inside a test the bare name is the test framework's base class.
    auto* screen = new ::Test();
    EXPECT_TRUE(screen->bFadeIn);
    EXPECT_EQ(picture->hotspotX, 16);
    EXPECT_EQ(picture->hotspotY, 16);
    // Its children: a plain cutscene, then the picture's sprite at (0, 0).
    auto* stage = dynamic_cast<Cutscene*>(screen->head);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(typeid(*stage), typeid(Cutscene));
    auto* sprite = dynamic_cast<Sprite*>(stage->next);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pSurface, picture);
    EXPECT_EQ(sprite->x, 0.0);
    EXPECT_EQ(sprite->y, 0.0);
    EXPECT_EQ(sprite->next, nullptr);

    stack->pushContext(screen);
    frame();
    ASSERT_EQ(stack->getTop(), screen);
    EXPECT_GT(stack->pRadialFader->level, 0.9f) << "opens from fully closed";
    EXPECT_EQ(stack->pRadialFader->target, 0.0f);
    // The fader opens by half a level a second.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(stack->pRadialFader->level, 0.0f);

    draw();
    const std::vector<uint32_t> pixels = readBack();
    keepForPerson(pixels, "developer_screen");
    // Only the picture's bottom-right quarter is on the playfield.
    EXPECT_EQ(pixelAt(pixels, 0, 0), seen(255, 160, 0));
    EXPECT_EQ(pixelAt(pixels, 15, 15), seen(255, 160, 0));
    EXPECT_EQ(pixelAt(pixels, 16, 8), seen(0, 0, 160));
    EXPECT_EQ(pixelAt(pixels, 8, 16), seen(0, 0, 160));
    EXPECT_EQ(pixelAt(pixels, 255, 255), seen(0, 0, 160));
    EXPECT_EQ(pixelAt(pixels, 256, 100), 0u);
    EXPECT_EQ(pixelAt(pixels, 400, 400), 0u);
}

}  // namespace
