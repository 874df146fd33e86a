#pragma once
// The scripted fighter of the cutscenes: an enemy nobody fights, flown by
// its navigator. It turns its picture toward the way it last moved and
// draws two exhaust flames behind the picture it shows. Nothing moves or
// draws it but the process of its scene (or of a subclass).
#include "Enemy.h"
#include "Engine.h"

class PlayerShipCutscene : public Enemy {
public:
    static constexpr int DIRECTIONS = 32;

    PlayerShipCutscene();
    ~PlayerShipCutscene() override;

    void process() override;

    struct Point {
        double x;
        double y;
    };
    // The exhaust point of one side (0 or 1), 18 pixels behind the fighter
    // at (x, y) pointing at `angle` and 10 to that side, in its own frame.
    Point exhaust(int side, double angle) const;

    Engine flames[2];
    // Radians, 0 right and pi/2 down the screen; kept while the fighter
    // stands, so a waiting fighter faces the way it came.
    double heading;
};
