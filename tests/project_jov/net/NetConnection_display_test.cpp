// A connection's traffic graph drawn on a real OpenGL context.
#include <gtest/gtest.h>

#include "FontDisplay.h"
#include "JovNetwork.h"
#include "NetConnection.h"

namespace {

const std::uint32_t YELLOW = 0x00FFFF;  // red and green bytes, as read back
const std::uint32_t WHITE = 0xFFFFFF;

class StatsGraph : public fonttest::FontDisplay {
protected:
    void SetUp() override {
        FontDisplay::SetUp();
        network = std::make_unique<JovNetwork>();
        jov()->network = network.get();
        connection = std::make_unique<NetConnection>(NetAddress(0x7F000001u, 0));
    }
    void TearDown() override {
        connection.reset();
        jov()->network = nullptr;
        network.reset();
        FontDisplay::TearDown();
    }
    void addBucket(std::uint32_t packetsIn) {
        auto* bucket = new NetStats(connection->statsHistory.getCount());
        bucket->packetsIn = packetsIn;
        connection->statsHistory.addTail(bucket);
    }
    // Pixels of the colour in the window rectangle [x0, x1) x [y0, y1).
    int count(const std::vector<uint32_t>& shot, std::uint32_t colour, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += pixelAt(shot, x, y) == colour ? 1 : 0;
        }
        return n;
    }
    // The view point (x, y) in window pixels: the view is centred, y upward.
    int column(float x) const { return graphics()->screenWidth / 2 + static_cast<int>(x); }
    int row(float y) const { return graphics()->screenHeight / 2 - static_cast<int>(y); }

    std::unique_ptr<JovNetwork> network;
    std::unique_ptr<NetConnection> connection;
};

TEST_F(StatsGraph, OneBucketDrawsNothing) {
    FontQuad* font = smallFont();
    addBucket(7);
    beginFrame();
    connection->drawStatsGraph(font, -100, 100, 100, -100, "in", NetStats::PACKETS_IN);
    const auto shot = readBack();
    EXPECT_EQ(count(shot, 0, 0, 0, graphics()->screenWidth, graphics()->screenHeight),
              graphics()->screenWidth * graphics()->screenHeight);
}

TEST_F(StatsGraph, FrameLineAndTexts) {
    FontQuad* font = smallFont();
    addBucket(10);
    addBucket(20);
    addBucket(5);
    beginFrame();
    connection->drawStatsGraph(font, -100, 100, 100, -100, "in", NetStats::PACKETS_IN);
    const auto shot = readBack();
    // The frame's left edge, and the line's peak: 20 of a scale of 25 is
    // 80% of the way from the bottom edge to the top one.
    EXPECT_GT(count(shot, YELLOW, column(-102), row(10), column(-98), row(-10)), 0);
    EXPECT_GT(count(shot, YELLOW, column(-2), row(62), column(2), row(58)), 0);
    EXPECT_EQ(count(shot, YELLOW, column(-2), row(92), column(2), row(68)), 0) << "nothing above the peak";
    // The label stands on the bottom edge at the left; the maximum hangs from
    // the top edge; the last complete second's value ends at its point.
    EXPECT_GT(count(shot, WHITE, column(-100), row(-85), column(-80), row(-100)), 0);
    EXPECT_GT(count(shot, WHITE, column(-100), row(100), column(-80), row(85)), 0);
    EXPECT_GT(count(shot, WHITE, column(-20), row(75), column(0), row(60)), 0);
}

}  // namespace
