#pragma once
// The scene in which a new game's players join: two fighters stand in front
// of the burger joint, each showing its player's fire key, and each player
// joins by pressing it. Fire keys and mouse buttons do not close the scene;
// the first joined fighter to leave the screen does, and Escape does. When
// nobody has joined, the game under the scene is still finished and goes
// with it.
#include "Cutscene.h"

class CutsceneChoosePlayers : public Cutscene {
public:
    // The backdrop, the fighters of players 1 and 2, the headline and the
    // instruction, as children in drawing order; the texts in the language
    // current now.
    CutsceneChoosePlayers();
    ~CutsceneChoosePlayers() override;
};
