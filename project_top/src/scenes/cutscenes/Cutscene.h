#pragma once
// The stage of every scripted scene between solar systems: a fixed star
// field under everything, one scripted fighter, and the cutscene music.
// Left as it is, a scene never ends by itself: a fire key, a mouse button or
// Escape closes it. Subclasses fly the fighter from their own process, which
// also draws it, and add what else they show as children (drawn under it).
#include "Background.h"
#include "PlayerShipCutscene.h"
#include "QroContext.h"

class Cutscene : public QroContext {
public:
    // Starts the cutscene music when the player wants music in the game.
    Cutscene();
    // The post layer, when one is attached, goes with the scene.
    ~Cutscene() override;

    // Fades the music out over a second. Scenes with a sound channel of
    // their own stop it first.
    void onQuit() override;

    Background background;
    PlayerShipCutscene ship;
};
