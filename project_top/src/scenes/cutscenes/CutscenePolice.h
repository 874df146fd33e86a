#pragma once
// What the two chases share (systems 8 and 9): the fighter races up past a
// police car, whose siren starts and which climbs after it on two flames,
// smoking.
#include "Cutscene.h"
#include "SoundChannel.h"

class Engine;
class Sprite;

class CutscenePolice : public Cutscene {
public:
    ~CutscenePolice() override;

    void process() override;
    // Silences the siren, then fades the music.
    void onQuit() override;

    // Children of the scene.
    Sprite* policeCar;
    Engine* policeFlames[2];
    SoundChannel siren;

protected:
    // The fighter starts below the view at x; the car waits at (carX, carY)
    // until sirenAt, then climbs `climb` pixels a frame.
    CutscenePolice(double x, double carX, double carY, double sirenAt, double climb);

private:
    double sirenAt;
    double climb;
};
