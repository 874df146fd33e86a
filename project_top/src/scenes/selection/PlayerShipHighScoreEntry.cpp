/*
 * Runs one fighter through the score entry. The constructor does the table work at once, then
 * queues a wait and a climb on the base class. Arrival cuts the engines and starts the timed
 * change to the showing state, and only in that state does the frame method draw texts. The place
 * returned by the insertion links the steps: it sets the highlight and picks the ranking text.
 */
#include "PlayerShipHighScoreEntry.h"

#include <cstddef>

#include "Engine.h"
#include "ExhaustPuffs.h"
#include "FontQuad.h"
#include "GameController.h"
#include "Jov.h"
#include "Language.h"
#include "MyGlobal.h"
#include "PlayerColumns.h"
#include "PlayerData.h"
#include "SpriteFont.h"

namespace {

constexpr double BELOW_SCREEN_Y = 550.0;
constexpr double STOP_Y = 240.0;
// Leaves straight up.
constexpr double DEPARTURE_HANDLE_Y = -250.0;
constexpr double FIRST_WAIT = 1.0;
// Player 2 follows later, so the two climbs do not run side by side.
constexpr double SECOND_PLAYER_LATER = 2.5;
constexpr int ARRIVAL_SPARKS = 50;
constexpr std::size_t SECOND_PLAYER_NAME_LENGTH = 13;
constexpr int CENTRED = FontQuad::ALIGN_CENTER;
// Above the fighter's half of the screen.
constexpr double PLACE_X[2] = {160.0, 480.0};
constexpr double PLACE_Y = 100.0;
constexpr int SCORE_BELOW = 50;

}  // namespace

PlayerShipHighScoreEntry::PlayerShipHighScoreEntry(int playerIndex) : player(playerIndex) {
    reset(playerColumnX(player), BELOW_SCREEN_Y);
    endHandle = NavPoint{0.0, DEPARTURE_HANDLE_Y};
    // Player 1 waits 1.0 second, player 2 1.0 + 2.5 = 3.5 seconds.
    addWait(FIRST_WAIT + SECOND_PLAYER_LATER * player);

    MyGlobal& app = *myGlobal();
    const GameController& game = *GameController::current();
    const PlayerData& data = *game.players[player];
    const JString name = entryName(app.profiles.getName(app.profiles.current), player);
    // The last argument is true only when the player's cheat flag is zero.
    place = app.config.insertHighScore(name.c_str(), data.score, game.wave, data.difficulty, data.bCheatsAllowed == 0);
    highlight();

    addMove(playerColumnX(player), STOP_Y, AUTO_HANDLE, AUTO_HANDLE, 0.0, 0.0, 0);
    for (Engine& flame : flames) flame.targetFrame = Engine::FULL_THRUST;
    setState(STATE_FLYING_IN, 0.0);
}

PlayerShipHighScoreEntry::~PlayerShipHighScoreEntry() = default;

JString PlayerShipHighScoreEntry::entryName(const char* profileName, int player) {
    // A null profile name becomes an empty one, so player 2's entry is then just "-2".
    JString name(profileName != nullptr ? profileName : "");
    if (player == 1) name = JString(name.substr(0, SECOND_PLAYER_NAME_LENGTH) + "-2");
    return name;
}

void PlayerShipHighScoreEntry::highlight() const {
    std::int32_t& row = myGlobal()->profiles.highlightPlace;
    // Player 1 overwrites the row even with -1, which drops an old highlight, so player 1 must be
    // built first. Player 2 only improves it: row 4 becomes 2 for place 2 and stays 4 for place 6.
    if (player == 0) {
        row = place;
    } else if (place >= 0 && (row < 0 || place < row)) {
        row = place;
    }
}

void PlayerShipHighScoreEntry::onArrive() {
    if (state != STATE_FLYING_IN) return;
    for (Engine& flame : flames) flame.targetFrame = 0;
    puffUnder(*this, ARRIVAL_SPARKS);
    setState(STATE_SHOWING, SHOW_DELAY);
}

void PlayerShipHighScoreEntry::process() {
    PlayerShipCutscene::process();
    if (state != STATE_SHOWING) return;
    MyGlobal& app = *myGlobal();
    if (place >= 0) {
        // Needs the ten ranking strings in a row in the enum: place 0 gives RANKING1, place 9 the
        // ninth after it.
        const auto id = Language::StringsEnum(Language::RANKING1 + place);
        app.spriteFontLarge->drawText(PLACE_X[player], PLACE_Y, format("%s!", theJov->language->getText(id)), CENTRED);
    }
    const int score = GameController::current()->players[player]->score;
    app.spriteFontMedium->drawText(x, y + SCORE_BELOW, app.formatNumber(score), CENTRED);
}
