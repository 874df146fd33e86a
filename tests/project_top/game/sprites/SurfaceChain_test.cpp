// Frame sets: linking runs of frames into animations, per-frame settings,
// and the fatal out-of-range lookup.
#include "SurfaceChain.h"

#include <gtest/gtest.h>

#include <vector>

#include "ExpectFatal.h"
#include "GameTest.h"
#include "Surface.h"

namespace {

using SurfaceChainTest = GameTest;

// Each frame's successor as an index; -1 for none.
std::vector<int> links(SurfaceChain& chain) {
    std::vector<int> next;
    for (int i = 0; i < chain.frameCount; ++i) {
        const Surface* n = chain.getSurf(i)->pNextFrame;
        int index = -1;
        for (int j = 0; j < chain.frameCount; ++j) {
            if (chain.getSurf(j) == n) index = j;
        }
        next.push_back(index);
    }
    return next;
}

TEST_F(SurfaceChainTest, LinksRunsThatEndHoldOrLoop) {
    struct Case {
        int mode, first, count;
        std::vector<int> next;
    } cases[] = {
        {2, 0, -1, {1, 2, 3, 0}},   // loop over all
        {0, 1, -1, {0, 2, 3, -1}},  // end, from frame 1: frame 0 stays a still
        {1, 2, 1, {0, 1, 2, 3}},    // hold on a run of one
        {1, 0, 2, {1, 1, 2, 3}},    // hold the last of two
        {2, 1, 10, {0, 2, 3, 1}},   // a count past the end stops at the last frame
        {0, 3, -1, {0, 1, 2, -1}},  // a run of one that ends
        {5, 0, -1, {1, 2, 3, 3}},   // another mode links but leaves the end frame's link
    };
    for (const Case& c : cases) {
        auto chain = regions.chain(4, 8, 8);
        chain->linkFrames(c.mode, c.first, c.count);
        EXPECT_EQ(links(*chain), c.next) << "mode " << c.mode << " first " << c.first << " count " << c.count;
    }
}

TEST_F(SurfaceChainTest, HotspotAndCollisionScaleReachEveryFrame) {
    SurfaceChain chain(std::vector<Skin*>{regions.add(10, 20), regions.add(30, 40)});
    ASSERT_EQ(chain.frameCount, 2);
    chain.setHotspot(3);
    chain.setCollisionScale(0.5);
    EXPECT_EQ(chain.getSurf(0)->hotspotX, 10);
    EXPECT_EQ(chain.getSurf(1)->hotspotY, 40);
    EXPECT_EQ(chain.getSurf(0)->collisionScale, 0.5);
    EXPECT_EQ(chain.getSurf(1)->collisionScale, 0.5);
    EXPECT_EQ(chain.getSurf(1)->width, 30) << "frames in region order";

    SurfaceChain empty(std::vector<Skin*>{});
    empty.setHotspot(3);
    empty.setCollisionScale(0.5);
    empty.linkFrames(7, 0, -1);  // no end frame to fetch for another mode
    EXPECT_EQ(empty.frameCount, 0);
}

TEST_F(SurfaceChainTest, LookupOutsideTheChainIsFatal) {
    auto chain = regions.chain(4, 8, 8);
    EXPECT_EQ(chain->getSurf(3), chain->frames[3].get());
    EXPECT_JOV_FATAL_TEXT(chain->getSurf(-1),
                          "Error: Requested surface at index -1, only 0-3 present\n Function: getSurf()");
    EXPECT_JOV_FATAL_TEXT(chain->getSurf(4), "Requested surface at index 4, only 0-3 present");
    EXPECT_JOV_FATAL_TEXT(chain->linkFrames(2, 4, 1), "Requested surface at index 4, only 0-3 present");

    SurfaceChain empty(std::vector<Skin*>{});
    EXPECT_JOV_FATAL_TEXT(empty.getSurf(0), "Requested surface at index 0, only 0--1 present");
    EXPECT_JOV_FATAL_TEXT(empty.linkFrames(1, 0, -1), "Requested surface at index 0, only 0--1 present");
}

}  // namespace
