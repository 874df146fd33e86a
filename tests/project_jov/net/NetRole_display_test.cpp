// The role's statistics overlay on a real OpenGL context.
#include <gtest/gtest.h>

#include "FontDisplay.h"
#include "JovNetwork.h"
#include "NetConnection.h"
#include "NetRole.h"

namespace {

class Overlay : public fonttest::FontDisplay {
protected:
    void SetUp() override {
        FontDisplay::SetUp();
        network = std::make_unique<JovNetwork>();
        jov()->network = network.get();
        role = std::make_unique<NetRole>("Dodazed", 2.80, "srv", 0, true);
        role->connection = new NetConnection(NetAddress(0x7F000001u, 0));
        role->bOwnsConnection = true;
    }
    void TearDown() override {
        role.reset();
        jov()->network = nullptr;
        network.reset();
        FontDisplay::TearDown();
    }
    // Lit pixels in the window rectangle [x0, x1) x [y0, y1).
    int lit(int x0, int y0, int x1, int y1) const {
        const std::vector<uint32_t> shot = readBack();
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += pixelAt(shot, x, y) != 0 ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<JovNetwork> network;
    std::unique_ptr<NetRole> role;
};

TEST_F(Overlay, DrawsOnlyWithItsDebugBit) {
    FontQuad* font = smallFont();
    const int w = graphics()->screenWidth, h = graphics()->screenHeight;
    jov()->debugLevel = 0x1FF;
    beginFrame();
    role->drawDebugOverlay(V3(-300, 220, 0), font);
    EXPECT_EQ(lit(0, 0, w, h), 0);
    EXPECT_EQ(role->connection->statsHistory.getCount(), 0) << "no bucket made either";

    jov()->debugLevel = 0x200;
    beginFrame();
    role->drawDebugOverlay(V3(-300, 220, 0), font);
    // The first lines hang from 20 and 40 units below the position, at the
    // left of the view.
    EXPECT_GT(lit(w / 2 - 300, h / 2 - 200, w / 2 - 200, h / 2 - 150), 0);
    EXPECT_EQ(lit(w / 2 + 100, 0, w, h / 2 - 250), 0) << "the column stays at the left";
}

}  // namespace
