// The drawable base and its skins without a window: placement composed on
// the CPU, bounds, hit and collision tests, visibility against the current
// screen's camera, statistics, properties and replication; the skin's
// hotspot and outline; a mosaic's layout.
#include "Renderable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Camera.h"
#include "Context.h"
#include "ExpectFatal.h"
#include "MathConstants.h"
#include "Packet.h"
#include "PropertyContainer.h"
#include "Quad.h"
#include "QuadMosaic.h"
#include "Skin.h"
#include "TestEngine.h"

namespace {

// The tolerance absorbs float rounding, for instance from a quarter turn, whose cosine does not
// come out as exactly zero.
void expectNear(const V3& actual, const V3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Walks the direct members in list order and does not descend into nested containers such as a
// position's x, y and z. The container must not be null.
std::vector<std::string> memberNames(const BasicLink* container) {
    std::vector<std::string> names;
    for (BasicLink* node = container->head; node != nullptr; node = node->next) names.push_back(asProperty(node)->name);
    return names;
}

// A skin of a given size with no texture: enough for placement and bounds.
struct SizedSkin : Skin {
    SizedSkin(float w, float h) {
        width = w;
        height = h;
    }
};

}  // namespace

using Renderables = TestEngine;

TEST_F(Renderables, DefaultPlacementIsTheIdentityWithEmptyBounds) {
    Renderable r;
    // With this flag set, updateVisuals also computes the inverse, which is what the statInvXforms
    // count below shows.
    r.bHasInvXform = 1;
    r.updateVisuals();
    // Indices 0, 5, 10 and 15 are the diagonal of the 4 x 4 matrix.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r.xform.m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;
    expectNear(r.boundsCenter, V3(0, 0, 0));
    EXPECT_EQ(r.boundsRadius, 0.0f);
    // Without a skin the figure has no extent, so even its own centre is a miss.
    EXPECT_FALSE(r.isPointInside(V3(0, 0, 0)));
    EXPECT_EQ(jov()->statUpdateVisuals, 1);
    EXPECT_EQ(jov()->statInvXforms, 1);
}

TEST_F(Renderables, PlacementOrderScaleThenRotateThenPostScale) {
    Renderable r;
    const V3 position(10, 20, 0);
    const V3 quarterTurn(0, 0, HALF_PI);
    const V3 doubleX(2, 1, 1);
    r.setSkinAndXform(nullptr, &position, &quarterTurn, &doubleX);
    // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 22, 0). Turning
    // before scaling would give (10, 21, 0).
    expectNear(r.local2world(V3(1, 0, 0)), V3(10, 22, 0));

    const V3 unit(1, 1, 1);
    // Null pointers keep the earlier position and rotation, so this call resets the scale alone.
    r.setSkinAndXform(nullptr, nullptr, nullptr, &unit);
    r.setPostScale(V3(1, 3, 1));
    // The post scale works after the turn: (0, 1, 0) becomes (0, 3, 0), and the position is then
    // added unscaled. Applied before the turn, the factor 3 on y would have no effect and y would
    // be 21.
    expectNear(r.local2world(V3(1, 0, 0)), V3(10, 23, 0));

    r.scale = V3(1, 1, 5);
    r.setScaleXY(2);
    // z keeps its 5, as setScaleXY touches x and y only.
    expectNear(r.scale, V3(2, 2, 5));
}

TEST_F(Renderables, PostTransformMovesInWorldAxesAndCarriesTheHitTests) {
    SizedSkin skin(20, 10);
    Renderable r;
    r.bHasInvXform = 1;
    const V3 rotated(0, 0, HALF_PI);
    r.setSkinAndXform(&skin, nullptr, &rotated, nullptr);
    r.setPostXform(Matrix::translation(100, 0, 0));
    // The translation is applied after the rotation; the other way round the centre would be
    // turned to (0, 100, 0).
    expectNear(r.boundsCenter, V3(100, 0, 0));
    // Rotated a quarter turn the 20 x 10 skin stands 10 wide and 20 high.
    EXPECT_TRUE(r.isPointInside(V3(104, 9, 0)));
    // Relative to the centre this is (9, 4), which the unrotated 20 x 10 skin would contain but
    // the turned one, 5 to each side, does not. The next point lies where the figure stood before
    // the post transform.
    EXPECT_FALSE(r.isPointInside(V3(109, 4, 0)));
    EXPECT_FALSE(r.isPointInside(V3(4, 9, 0)));
    expectNear(r.world2local(r.local2world(V3(3, -4, 0))), V3(3, -4, 0));
}

TEST_F(Renderables, HotspotShiftsTheFigureAndBoundsFollowTheCorner) {
    SizedSkin skin(32, 16);
    skin.setOrigin(7);  // top-left corner on the position
    Renderable r;
    r.bHasInvXform = 1;
    const V3 position(50, 50, 0);
    const V3 scaled(2, 2, 1);
    r.setSkinAndXform(&skin, &position, nullptr, &scaled);
    // With the top-left corner as hotspot, the centre lies at (16, -8) from the position, doubled
    // by the scale to (32, -16).
    expectNear(r.boundsCenter, V3(50 + 32, 50 - 16, 0));
    // Half the diagonal of the scaled 64 x 32 figure, about 35.78. The bounds checks below
    // therefore take 35 above the centre as inside and 36 as outside.
    EXPECT_NEAR(r.boundsRadius, std::sqrt(32.0f * 32.0f + 16.0f * 16.0f), 1e-3f);
    EXPECT_TRUE(r.isPointInside(V3(50.5f, 49.5f, 0)));
    EXPECT_FALSE(r.isPointInside(V3(49.5f, 49.5f, 0)));
    EXPECT_TRUE(r.isPointInsideBounds(V3(50 + 32, 50 - 16 + 35, 0)));
    EXPECT_FALSE(r.isPointInsideBounds(V3(50 + 32, 50 - 16 + 36, 0)));
}

TEST_F(Renderables, CollisionsAreStrictAndScaledBySensitivity) {
    // Half sizes 3 and 4 give a half diagonal of 5.
    SizedSkin skin(6, 8);  // radius 5
    Renderable a, b;
    a.setSkinAndXform(&skin, nullptr, nullptr, nullptr);
    struct Case {
        float distance, sensitivity;
        bool collide, intersect;
    } cases[] = {
        {10.0f, 1.0f, false, false},  // exactly the sum of the radii
        {9.999f, 1.0f, true, true},   // a hair closer
        {5.0f, 0.5f, false, true},    // 0.5·5 + 0.5·5: touching only
        {4.99f, 0.5f, true, true},   {9.0f, 0.5f, false, true},
    };
    // Collision scales both radii by the sensitivity while boundsIntersecting uses them whole. At
    // distance 9 with sensitivity 0.5 the scaled sum is 5, so no collision, but the full sum of 10
    // still intersects. Both comparisons are strict, so touching does not count.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.sensitivity);
        a.collisionSensitivity = b.collisionSensitivity = c.sensitivity;
        const V3 at(c.distance, 0, 0);
        b.setSkinAndXform(&skin, &at, nullptr, nullptr);
        EXPECT_EQ(a.collide(&b), c.collide);
        EXPECT_EQ(b.collide(&a), c.collide);
        EXPECT_EQ(a.boundsIntersecting(&b), c.intersect);
    }
    // Five cases with two collide calls each; boundsIntersecting leaves this counter alone.
    EXPECT_EQ(jov()->statCollisions, 10);
    a.collisionSensitivity = 0.5f;
    // The scaled radius is 0.5 x 5 = 2.5, and a point exactly on it is outside.
    EXPECT_TRUE(a.isPointInsideCollisionBounds(V3(2.4f, 0, 0)));
    EXPECT_FALSE(a.isPointInsideCollisionBounds(V3(2.5f, 0, 0)));
}

TEST_F(Renderables, MisuseOfTheTestsIsFatal) {
    Renderable plain, skipping;
    skipping.bSkipVisibility = 1;
    // The expected texts are regular expressions here, hence the escaped parentheses.
    EXPECT_JOV_FATAL(plain.world2local(V3()), "Statement: bHasInvXform\n Function: world2local\\(\\)");
    // One object without bounds is enough to make the test fatal, whether it is the argument, as
    // here, or the object asked, as in the next check.
    EXPECT_JOV_FATAL(plain.collide(&skipping),
                     "Statement: !bSkipVisibility && !other->bSkipVisibility\n Function: collide\\(\\)");
    EXPECT_JOV_FATAL(skipping.boundsIntersecting(&plain), "Function: boundsIntersecting\\(\\)");
    EXPECT_JOV_FATAL(skipping.isPointInsideBounds(V3()), "Statement: !bSkipVisibility\n Function: isPointInsideBounds");
    EXPECT_JOV_FATAL(skipping.isPointInsideCollisionBounds(V3()), "Function: isPointInsideCollisionBounds");
    // A zero scale leaves nothing to invert for a hit-tested object.
    Renderable flat;
    flat.bHasInvXform = 1;
    // setScaleXY recomposes the transform at once, so the failed inversion surfaces inside this
    // call.
    EXPECT_JOV_FATAL(flat.setScaleXY(0.0f), "Error: Matrix inversion failed.\n Function: calcXform\\(\\)");
}

TEST_F(Renderables, MouseTestsNeedAnInverseAndAScreen) {
    SizedSkin skin(10, 10);
    Context screen;
    auto* r = new Renderable();
    screen.addTail(r);
    r->setSkinAndXform(&skin, nullptr, nullptr, nullptr);
    screen.mouseWorld = V3(1, 1, 0);
    EXPECT_FALSE(r->isMouseInside()) << "no inverse: no hit, no assertion";
    r->bHasInvXform = 1;
    // Setting the flag does not build the inverse by itself; the placement has to be recomposed
    // before a hit can be found.
    r->updateVisuals();
    EXPECT_TRUE(r->isMouseInside());
    // The 10 x 10 skin ends at x = 5, so 6 is a miss.
    screen.mouseWorld = V3(6, 1, 0);
    EXPECT_FALSE(r->isMouseInside());
    // Skipping visibility makes the mouse test answer false, whereas isPointInsideBounds treats
    // the same flag as a fatal misuse.
    r->bSkipVisibility = 1;
    screen.mouseWorld = V3(1, 1, 0);
    EXPECT_FALSE(r->isMouseInside());

    // This one has a skin and an inverse but sits under no Context, so there is no mouse position
    // to be found.
    Renderable orphan;
    orphan.bHasInvXform = 1;
    orphan.setSkinAndXform(&skin, nullptr, nullptr, nullptr);
    EXPECT_JOV_FATAL(orphan.isMouseInside(), "Could not find any Context object.");
}

TEST_F(Renderables, VisibilityUsesTheSquareAroundTheBoundsAndRenderCounts) {
    Context screen;  // the default camera sees x -320..320, y -240..240 at depth 0
    // Points at a local object, so it is set back to null before the test ends.
    jov()->currentContext = &screen;
    SizedSkin skin(20, 20);  // radius about 14.14
    Renderable r;
    struct Case {
        V3 at;
        bool visible;
    } cases[] = {
        {V3(0, 0, 0), true},    {V3(333, 0, 0), true},  // the circle reaches in
        {V3(335, 0, 0), false}, {V3(0, -254, 0), true},
        {V3(0, 255, 0), false}, {V3(331, 251, 0), true},  // circle outside the corner, square overlapping
    };
    // The square reaches 14.14 to each side. At x = 333 its edge is at 318.86, inside the view's
    // 320; at 335 it is at 320.86, outside. At (331, 251) the view's corner is 11 away on both
    // axes, about 15.56 in all: beyond the circle but within the square.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        r.setSkinAndXform(&skin, &c.at, nullptr, nullptr);
        r.calcVisibility();
        EXPECT_EQ(r.bVisible, c.visible ? 1 : 0);
    }
    jov()->statRenderables = jov()->statRenderablesDrawn = 0;
    const V3 outside(335, 0, 0);
    r.setSkinAndXform(nullptr, &outside, nullptr, nullptr);
    r.render();  // invisible: counted in the total only
    const V3 inside(0, 0, 0);
    r.setSkinAndXform(nullptr, &inside, nullptr, nullptr);
    r.render();
    r.bHidden = 1;
    r.render();
    // Of the three renders the hidden one is counted nowhere, the one outside the view in the
    // total alone, and the visible one in both.
    EXPECT_EQ(jov()->statRenderables, 2);
    EXPECT_EQ(jov()->statRenderablesDrawn, 1);
    jov()->currentContext = nullptr;
}

TEST_F(Renderables, PropertiesListTheSkinOnlyWhenShared) {
    Renderable shared;
    // The caller owns the container that getProperties returns, so it is held in a unique_ptr.
    std::unique_ptr<PropertyContainer> props(shared.getProperties());
    const std::vector<std::string> names = memberNames(props.get());
    // Comparing the last six names leaves out whatever the base classes list in front.
    const std::vector<std::string> tail(names.end() - 6, names.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"collisionSensitivity", "position", "rotation", "scale", "color", "pSkin"}));
    // getNth counts from zero: collisionSensitivity is at size - 6, so size - 5 is the position.
    EXPECT_EQ(memberNames(props->getNth(int(names.size()) - 5)), (std::vector<std::string>{"x", "y", "z"}));

    Renderable owner;
    owner.bOwnsSkin = 1;
    owner.pSkin = new SizedSkin(4, 4);
    std::unique_ptr<PropertyContainer> ownProps(owner.getProperties());
    // An owned skin is left out of the list, which then ends with the colour.
    EXPECT_EQ(memberNames(ownProps.get()).back(), "color");
}

TEST_F(Renderables, ReceivedStateRecomposesThePlacement) {
    Renderable sent, received;
    sent.position = V3(12, -7, 3);
    sent.rotation = V3(0, 0, 0.5f);
    sent.scale = V3(2, 3, 1);
    sent.color = JColor(1, 2, 3, 4);
    sent.collisionSensitivity = 0.25f;
    sent.updateVisuals();
    Packet packet(PACKET_LOCAL, -1);
    sent.netSerialize(packet);
    EXPECT_EQ(jov()->statUpdateVisuals, 1) << "writing recomposes nothing";
    packet.rewindToRead();
    // The same netSerialize call writes or reads depending on the packet's mode, which the rewind
    // has just switched. Reading recomposes the placement by itself: the matrices match below
    // without a call to received.updateVisuals().
    received.netSerialize(packet);
    ASSERT_TRUE(packet.isValid());
    EXPECT_EQ(received.color, sent.color);
    EXPECT_EQ(received.collisionSensitivity, 0.25f);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(received.xform.m[i], sent.xform.m[i]) << i;
    EXPECT_EQ(received.frameNumber, jov()->frameCount);
}

TEST_F(Renderables, OwnedSkinDiesWithItsRenderable) {
    auto* r = new Renderable();
    r->bOwnsSkin = 1;
    r->pSkin = new SizedSkin(1, 1);
    // Counted once everything exists, so the difference after the delete is exactly what was
    // destroyed with the renderable.
    const int before = jov()->objectRegistry.getCount();
    delete r;
    // The renderable, its skin and the skin's vertex buffer.
    EXPECT_EQ(jov()->objectRegistry.getCount(), before - 3);
}

TEST_F(Renderables, SkinHotspotOutlineAndHalfSize) {
    // With no width or height the offsets are zero, whichever code is given.
    Skin unsized;
    for (int code : {7, 3, 5, 1}) {
        unsized.setOrigin(code);
        expectNear(unsized.origin, V3(0, 0, 0));
    }
    SizedSkin skin(32, 16);
    // The codes follow a numeric keypad, 7 being top-left and 3 bottom-right, and 0 centres like
    // 5. Codes outside 0 to 9 change neither x nor y, so the order matters: 10 and -1 come after 3
    // and must still show its (16, -8). The 9 before the final 0 likewise leaves an offset for it
    // to clear.
    struct Case {
        int code;
        V3 origin;
    } cases[] = {{7, V3(-16, 8, 0)},  {8, V3(0, 8, 0)},  {9, V3(16, 8, 0)},  {4, V3(-16, 0, 0)},  {6, V3(16, 0, 0)},
                 {1, V3(-16, -8, 0)}, {2, V3(0, -8, 0)}, {3, V3(16, -8, 0)}, {10, V3(16, -8, 0)}, {-1, V3(16, -8, 0)},
                 {5, V3(0, 0, 0)},    {9, V3(16, 8, 0)}, {0, V3(0, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A nonzero z beforehand shows that a valid code clears it.
        skin.origin.z = 7;
        skin.setOrigin(c.code);
        if (c.code >= 0 && c.code <= 9) {
            EXPECT_EQ(skin.origin.z, 0.0f);
        }
        EXPECT_EQ(skin.origin.x, c.origin.x);
        EXPECT_EQ(skin.origin.y, c.origin.y);
    }

    SizedSkin ten(10, 10);
    // The lower edges belong to the figure and the upper ones do not, so neighbouring figures
    // never both claim a shared edge. z is ignored.
    EXPECT_TRUE(ten.isPointInside(V3(-5, -5, 99)));
    EXPECT_FALSE(ten.isPointInside(V3(5, 0, 0)));
    EXPECT_FALSE(ten.isPointInside(V3(0, 5, 0)));
    EXPECT_TRUE(ten.isPointInside(V3(4.99f, 4.99f, 0)));
    expectNear(SizedSkin(33, 20).getHalfSize(), V3(16.5f, 10, 0));
    // The mosaic reports the class of its base, while Quad has a runtime class of its own.
    EXPECT_STREQ(QuadMosaic().getRuntimeClass()->name.c_str(), "Skin");
    EXPECT_STREQ(Quad().getRuntimeClass()->name.c_str(), "Quad");
    EXPECT_TRUE(Quad::staticRuntimeClass()->isKindOf(Skin::staticRuntimeClass()));
}

TEST_F(Renderables, QuadCornersCarryTheirTextureEdges) {
    Quad quad;
    quad.texLeft = 0.1f;
    quad.texTop = 0.2f;
    quad.texRight = 0.3f;
    quad.texBottom = 0.4f;
    // The texture edges must be set before this call, because it is what writes them into the
    // corners.
    quad.setSize(33, 20);
    const Vertex* v = quad.vertexBuffer.vertices.get();
    // Each row holds u, v, x, y, in the order top-left, top-right, bottom-left, bottom-right. y
    // points up, so the top texture edge goes with +10.
    const float expected[4][4] = {
        {0.1f, 0.2f, -16.5f, 10}, {0.3f, 0.2f, 16.5f, 10}, {0.1f, 0.4f, -16.5f, -10}, {0.3f, 0.4f, 16.5f, -10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].u, expected[i][0]) << i;
        EXPECT_EQ(v[i].v, expected[i][1]) << i;
        EXPECT_EQ(v[i].x, expected[i][2]) << i;
        EXPECT_EQ(v[i].y, expected[i][3]) << i;
        EXPECT_EQ(v[i].color, JColor(255, 255, 255, 255));
    }
    // All four corners are filled in a single buffer write.
    EXPECT_EQ(jov()->statVBufferWrites, 1);
}

TEST_F(Renderables, MosaicLaysRowsDownByTheirLastTile) {
    const float widths[3] = {254, 254, 132}, heights[2] = {254, 226};
    // Owns the quads, while the mosaic holds plain pointers to them. Declared before the mosaic,
    // the vector is destroyed after it.
    std::vector<std::unique_ptr<Quad>> tiles;
    QuadMosaic mosaic;
    mosaic.setGrid(3, 2);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            tiles.emplace_back(new Quad());
            // The middle of the first row is taller: rows still step by their last tile.
            tiles.back()->setSize(widths[j], (i == 0 && j == 1) ? 300.0f : heights[i]);
            // Slots run row by row: with three columns, row 1 column 2 is slot 5.
            mosaic.tiles[size_t(i * 3 + j)] = tiles.back().get();
        }
    }
    mosaic.updateGeometry();
    EXPECT_EQ(mosaic.width, 640);
    EXPECT_EQ(mosaic.height, 480);
    // Each tile has four vertices, so tile 5 starts at v[20]. Its left edge is -320 + 254 + 254 =
    // 188 and its top 240 - 254 = -14.
    const Vertex* v = mosaic.vertexBuffer.vertices.get();
    EXPECT_EQ(v[0].x, -320);
    EXPECT_EQ(v[0].y, 240);
    EXPECT_EQ(v[3].x, -66);
    EXPECT_EQ(v[3].y, -14);
    EXPECT_EQ(v[4 * 5 + 0].x, 188);
    EXPECT_EQ(v[4 * 5 + 0].y, -14);
    EXPECT_EQ(v[4 * 5 + 3].x, 320);
    EXPECT_EQ(v[4 * 5 + 3].y, -240);
    // The tall tile reaches down to -60, overlapping the second row, which still begins at -14.
    EXPECT_EQ(v[4 * 1 + 3].y, 240 - 300);

    mosaic.setGrid(2, 2);
    EXPECT_EQ(mosaic.count, 4);
    // Tiles are kept by slot number, not by place: slot 3 was the first tile of the second row in
    // the 3 x 2 grid and is now its second.
    EXPECT_EQ(mosaic.tiles[3], tiles[3].get());
    EXPECT_EQ(mosaic.vertexBuffer.vertexCount, 16);
    // A grid without columns is valid and gives a mosaic of size zero.
    mosaic.setGrid(0, 5);
    mosaic.updateGeometry();
    EXPECT_EQ(mosaic.width, 0);
    EXPECT_EQ(mosaic.height, 0);
    mosaic.setGrid(1, 1);
    // After the empty grid the single slot is unset, and laying out an unset slot is fatal.
    EXPECT_JOV_FATAL(mosaic.updateGeometry(), "A mosaic tile was never set.");
}
