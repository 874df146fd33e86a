#pragma once
// The game's application root: the current game, the camera offset every
// world-space sprite and positional sound subtracts, and the owner of the
// game's resource catalogue. Game code reaches it through pGlobal.
#include "Global.h"

class JovBase;

class MyGlobal : public Global {
public:
    MyGlobal();
    // The catalogue goes first, then the rest of the application root.
    ~MyGlobal() override;

    // Builds the catalogue from the registered resources.
    void initGame() override;

    // The index of the nearest of n evenly spaced directions, frame 0 facing
    // up and the frames running clockwise on the screen.
    int angleToFrame(double angle, int n);

    // Owns every object of the catalogue; null until initGame.
    JovBase* gameResourceRoot = nullptr;
    double cameraOffsetX = 0.0;
    double cameraOffsetY = 0.0;
};
