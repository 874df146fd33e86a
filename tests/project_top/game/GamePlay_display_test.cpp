// Two fighters flown with scripted keys in a real window, through real
// engine frames, and the two HUDs, checked by pixels.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameOnWindow.h"
#include "KeyCodes.h"
#include "PlayerData.h"
#include "PlayerHUD.h"
#include "PlayerShipDefault.h"

namespace {

using namespace playdisplay;

class GamePlayDisplay : public GameOnWindow {
protected:
    GamePlayDisplay() : GameOnWindow(7) {}
};

TEST_F(GamePlayDisplay, BothShipsFlyByTheirKeysAndTheHudsShowLivesAndMissiles) {
    startGame();
    for (int i = 0; i < 2; ++i) {
        game->players[i]->setState(PlayerData::STATE_WAITING, 0.0);
        game->huds[i]->bHidden = false;
    }
    game->players[0]->missiles = 2;
    game->players[1]->lives = 4;

    // In after 1.5 s, settled and unshielded after 100 frames; then player 1
    // flies right and player 2 up for 10 frames.
    driver->holdKey(100, 10, DIK_RIGHT);
    driver->holdKey(100, 10, DIK_W);
    std::vector<uint32_t> pixels;
    game->look = [&] { pixels = readBack(); };
    driver->step(game, 99);
    const std::vector<uint32_t> before = pixels;
    driver->step(game, 40);

    const PlayerShipDefault& one = *game->players[0]->ship;
    const PlayerShipDefault& two = *game->players[1]->ship;
    EXPECT_EQ(pixelAt(before, 214 + 2, 400 + 2), seen(255, 0, 0));
    EXPECT_EQ(pixelAt(before, 427 + 2, 400 + 2), seen(0, 0, 255));
    EXPECT_GT(one.x, 300.0);
    EXPECT_LT(two.y, 300.0);
    EXPECT_EQ(pixelAt(pixels, int(one.x) + 2, int(one.y) + 2), seen(255, 0, 0));
    EXPECT_EQ(pixelAt(pixels, int(two.x) + 2, int(two.y) + 2), seen(0, 0, 255));
    EXPECT_NE(pixelAt(pixels, 214 + 2, 400 + 2), seen(255, 0, 0)) << "player 1 left its place";
    EXPECT_NE(pixelAt(pixels, 427 + 2, 400 + 2), seen(0, 0, 255)) << "player 2 left its place";

    // Player 1: three hearts at 85, 97 and 109, two missiles at 10 and 22.
    for (int x : {85, 97, 109}) EXPECT_EQ(pixelAt(pixels, x + 2, 12), seen(0, 255, 0)) << x;
    for (int x : {10, 22}) EXPECT_EQ(pixelAt(pixels, x + 2, 471), seen(255, 255, 0)) << x;
    EXPECT_NE(pixelAt(pixels, 34 + 2, 471), seen(255, 255, 0));
    // Player 2, mirrored: four lives are one heart and a number, no missile.
    EXPECT_EQ(pixelAt(pixels, 555 + 2, 12), seen(0, 255, 0));
    EXPECT_NE(pixelAt(pixels, 543 + 2, 12), seen(0, 255, 0));
    EXPECT_NE(pixelAt(pixels, 630 + 2, 471), seen(255, 255, 0));
    // The top panels.
    EXPECT_EQ(pixelAt(pixels, 50 + 2, 2), seen(128, 128, 128));
    EXPECT_EQ(pixelAt(pixels, 590 + 2, 2), seen(128, 128, 128));
}

}  // namespace
