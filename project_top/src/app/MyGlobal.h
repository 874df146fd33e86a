#pragma once
// The game's application root: the current game's view of the playfield
// (the camera offset every world-space sprite and positional sound
// subtracts), the direction-to-frame mapping, and the game's resource
// catalogue, one field for each picture and sound the game draws or plays.
// Game code reaches it through pGlobal.
#include <memory>

#include "Global.h"

class CameraOffset;
class GameController;
class JovBase;
class QroSound;
class SpriteFont;
class Surface;
class SurfaceChain;

class MyGlobal : public Global {
public:
    // Installs the camera offset for the game's drawing.
    MyGlobal();
    // The catalogue goes first, then the rest of the application root.
    ~MyGlobal() override;

    // Builds the catalogue from the registered resources; a key that is not
    // registered is fatal, and so is a field left null. Then the
    // main menu and over it the intro story go on the stack, under the
    // start-up screens.
    void initGame() override;

    // The index of the nearest of n evenly spaced directions, frame 0 facing
    // up and the frames running clockwise on the screen.
    int angleToFrame(double angle, int n);
    // The chain's frame for that direction.
    Surface* surfaceForAngle(double angle, SurfaceChain* chain);

    // Owns every object of the catalogue; null until initGame.
    JovBase* gameResourceRoot = nullptr;
    // The game in progress: set when it starts, cleared when it is deleted.
    GameController* currentGame = nullptr;
    double cameraOffsetX = 0.0;
    double cameraOffsetY = 0.0;

    // The catalogue: null until initGame, owned by gameResourceRoot. Its
    // list declares the fields: the sprite fonts and the sounds, then the
    // single pictures and the frame sets.
#define CATALOGUE_FONT(field, font) SpriteFont* field = nullptr;
#define CATALOGUE_SOUND(field, key) QroSound* field = nullptr;
#include "GameCatalogue.def"
#define CATALOGUE_SINGLE(field, key, adjustments) Surface* field = nullptr;
#define CATALOGUE_CHAIN(field, key, adjustments) SurfaceChain* field = nullptr;
#define CATALOGUE_CHAINS(field, count) SurfaceChain* field[count] = {};
#include "GameCatalogue.def"

private:
    std::unique_ptr<CameraOffset> cameraOffset;
};

// The application root as the game's own; null outside the program's life.
inline MyGlobal* myGlobal() { return static_cast<MyGlobal*>(pGlobal); }
