#pragma once
// The flying saucer: crosses the playfield from left to right, firing
// straight down, its looping engine panned after it. The engine falls
// silent whenever the saucer leaves play, however it leaves.
#include <memory>

#include "Enemy.h"

class JovListOwner;
class SoundChannel;

class FlyingSaucer : public Enemy {
public:
    FlyingSaucer(double x, double y);
    ~FlyingSaucer() override;

    void process() override;
    void onKilled(int player) override;

    // Stops the engine's voice; a saucer still in play starts it again in
    // its next frame (after a pause).
    void silence();
    // Every saucer of the list falls silent: the game is covered.
    static void silenceAll(JovListOwner* enemies);

    std::unique_ptr<SoundChannel> engineSound;

private:
    void startEngine();
    bool bEngineOn = false;
};
