#pragma once
// The final picture: the camera pans slowly across a wide sky to the ending
// picture, with the victory music, and after a minute an overlay appears
// at the top. It stays until a player presses fire or a mouse button.
#include "QroContext.h"

class ContextFinalScreen : public QroContext {
public:
    // Game seconds before the overlay shows.
    static constexpr double OVERLAY_AFTER = 60.0;

    // Starts the victory music when the player wants music in the game.
    ContextFinalScreen();
    ~ContextFinalScreen() override;

    void process() override;
};
