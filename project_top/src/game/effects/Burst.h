#pragma once
// What the two particle bursts share: a fixed array of particles inside the
// object (a burst is one allocation and a frame allocates nothing) and how
// they are thrown from one point in a cone.
#include "QroBase.h"
#include "Sparc.h"

class Burst : public QroBase {
public:
    static constexpr int MAXSPARCS = 250;
    // The largest particle speed, pixels per frame: a particle lives at most 40 frames.
    static constexpr double MAXSPEED = 5.0;
    // The direction frames of a spark row.
    static constexpr int DIRECTIONS = 32;
    // Life lost per frame.
    static constexpr double AGEING = 0.125;

    ~Burst() override;

    Sparc sparcs[MAXSPARCS];
    int numSparcs = 0;

protected:
    // Checks the limits (a fatal assertion naming the constructor, the
    // derived class's), then throws the particles in particle order: the
    // angle's draw, then the speed's. Particles near the edges of a cone
    // narrower than a full turn die sooner. withColumns also gives each
    // particle its direction frame.
    Burst(const char* constructor, double x, double y, int count, double maxSpeed, double direction, double spread,
          bool withColumns);
};
