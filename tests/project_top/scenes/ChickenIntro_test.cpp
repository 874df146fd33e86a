/*
 * Checks which frame chain a chicken picks from its speed, and how process() moves it and steps
 * its wings. The fixture gives a new MyGlobal four chains of eight frames and publishes it through
 * pGlobal, so chickens are built only after SetUp() has run.
 */
#include "ChickenIntro.h"

#include <gtest/gtest.h>

#include "GameTest.h"
#include "MyGlobal.h"

namespace {

class ChickenIntroTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        app = std::make_unique<MyGlobal>();
        pGlobal = app.get();
        app->bmp_chickenIntro40Left = left.get();
        app->bmp_chickenIntro40 = small.get();
        app->bmp_chickenIntro80 = medium.get();
        app->bmp_chickenIntro160 = large.get();
    }
    void TearDown() override {
        // Cleared before the object is destroyed, so the global pointer never dangles.
        pGlobal = nullptr;
        app.reset();
        GameTest::TearDown();
    }

    std::unique_ptr<SurfaceChain> left = regions.chain(8, 40, 40);
    std::unique_ptr<SurfaceChain> small = regions.chain(8, 40, 40);
    std::unique_ptr<SurfaceChain> medium = regions.chain(8, 80, 80);
    std::unique_ptr<SurfaceChain> large = regions.chain(8, 160, 160);
    std::unique_ptr<MyGlobal> app;
};

TEST_F(ChickenIntroTest, TheFramesFollowTheSpeedFasterMeaningNearer) {
    struct Case {
        double speed;
        SurfaceChain* frames;
    };
    // Negative speeds take the left chain, 0 up to 2 small, 2 up to 4 medium, 4 large; 1.99 and
    // 3.99 pin the edges.
    const Case cases[] = {{-3.0, left.get()},  {-0.5, left.get()},  {0.0, small.get()},   {1.0, small.get()},
                          {1.99, small.get()}, {2.0, medium.get()}, {3.99, medium.get()}, {4.0, large.get()}};
    for (const Case& c : cases) {
        const ChickenIntro chicken(0.0, 0.0, c.speed);
        EXPECT_EQ(chicken.pFrames, c.frames) << c.speed;
        EXPECT_EQ(chicken.flap.min, 0);
        EXPECT_EQ(chicken.flap.max, 7);
        EXPECT_FALSE(chicken.bHit);
    }
}

TEST_F(ChickenIntroTest, FliesAtItsSpeedAndFlapsTwiceAsFastOnceHit) {
    // Off the view: nothing to draw.
    ChickenIntro calm(-500.0, 50.0, -3.0);
    ChickenIntro hit(-500.0, 50.0, -3.0);
    hit.bHit = true;
    for (ChickenIntro* c : {&calm, &hit}) {
        // From frame 3 counting up, one process() gives 4 for the calm chicken and 5 for the hit
        // one.
        c->flap.value = 3;
        c->flap.direction = 1;
    }
    calm.process();
    hit.process();
    EXPECT_EQ(calm.pSurface, left->getSurf(4));
    EXPECT_EQ(hit.pSurface, left->getSurf(5));
    EXPECT_EQ(calm.x, -503.0);
    EXPECT_FALSE(calm.bDeletePending) << "it never ends itself";
    // Four more steps show 5, 6, 7, 6, and five moves of -3 from -500 reach -515.
    for (int i = 0; i < 4; ++i) calm.process();
    EXPECT_EQ(calm.pSurface, left->getSurf(6)) << "the wings turn back at frame 7";
    EXPECT_EQ(calm.x, -515.0);
}

}  // namespace
