#pragma once
// A burst of sparks: each flies straight on, drawn with its direction's
// frame in a row chosen by its age, and the burst marks itself
// delete-pending once no spark is live.
#include "Burst.h"

class SurfaceChain;

class Explosion : public Burst {
public:
    // numSparcs at most MAXSPARCS and _maxSpeed at most MAXSPEED, else a
    // fatal assertion. sparks: 4 rows of DIRECTIONS frames, young to old
    // (not owned).
    Explosion(double x, double y, int numSparcs, double _maxSpeed, double direction, double spread,
              SurfaceChain* sparks);
    ~Explosion() override;

    void process() override;

    // Not owned.
    SurfaceChain* pSparks;
};
