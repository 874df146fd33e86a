// Caption placement around and inside a widget's frame, for both widget
// families: the keypad locations, what the inside ones add, and a location
// that names no place.
#include "CaptionPlacement.h"

#include <gtest/gtest.h>

#include "FontQuad.h"

namespace {

// Checks the offset, alignment flags and inside mark that placeCaption works out from a location
// and a frame's half sizes, and that a location it does not know returns false without touching
// them. The constant stands for the line-centring flag that the sideways and centre places share.
constexpr std::uint32_t LINE_CENTRED = FontQuad::ALIGN_CENTER_LINE;

TEST(CaptionPlacement, EachLocationStandsOffTheEdgeWithItsAlignment) {
    struct Case {
        std::int32_t location;
        float x, y;
        std::uint32_t flags;
        bool inside;
    };
    // A frame 100 wide and 40 high, captions 5 off its edges.
    const Case cases[] = {
        {CaptionPlacement::LEFT, -55.0f, 0.0f, FontQuad::ALIGN_RIGHT | LINE_CENTRED, false},
        {CaptionPlacement::CENTRE, 0.0f, 0.0f, FontQuad::ALIGN_CENTER | LINE_CENTRED, false},
        {CaptionPlacement::RIGHT, 55.0f, 0.0f, FontQuad::ALIGN_LEFT | LINE_CENTRED, false},
        {CaptionPlacement::ABOVE, 0.0f, 25.0f, FontQuad::ALIGN_CENTER | FontQuad::ALIGN_LINE_BOTTOM, false},
        {CaptionPlacement::INSIDE_LEFT, -45.0f, 0.0f, FontQuad::ALIGN_LEFT | LINE_CENTRED, true},
        {CaptionPlacement::INSIDE_RIGHT, 45.0f, 0.0f, FontQuad::ALIGN_RIGHT | LINE_CENTRED, true},
        {CaptionPlacement::INSIDE_TOP, 0.0f, 15.0f, FontQuad::ALIGN_TOP | FontQuad::ALIGN_CENTER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        CaptionPlacement placement;
        // Odd values beforehand show that all three components are written, z included.
        placement.offset = V3(7.0f, 7.0f, 7.0f);
        // The sizes passed are halves. Outside left is -(50 + 5) = -55 with the text ending there;
        // inside left is -(50 - 5) = -45 with the text starting there. Above is 20 + 5 = 25,
        // inside top 20 - 5 = 15.
        ASSERT_TRUE(placeCaption(c.location, 50.0f, 20.0f, 5.0f, placement));
        EXPECT_EQ(placement.offset.x, c.x);
        EXPECT_EQ(placement.offset.y, c.y);
        EXPECT_EQ(placement.offset.z, 0.0f);
        EXPECT_EQ(placement.flags, c.flags);
        EXPECT_EQ(placement.inside, c.inside);
    }
}

TEST(CaptionPlacement, ALocationBetweenTheKeysLeavesThePlacementAsItWas) {
    for (std::int32_t location : {0, 2, 7, 9, -5, -2}) {
        SCOPED_TRACE(location);
        CaptionPlacement placement;
        placement.offset = V3(1.0f, 2.0f, 3.0f);
        // Set beforehand so that a write made before the location is turned down would show.
        placement.flags = 0x40;
        EXPECT_FALSE(placeCaption(location, 50.0f, 20.0f, 5.0f, placement));
        EXPECT_EQ(placement.offset.x, 1.0f);
        EXPECT_EQ(placement.flags, 0x40u);
        EXPECT_FALSE(placement.inside);
    }
}

}  // namespace
