#pragma once
// A ship's exhaust flame: it grows or shrinks one frame at a time toward its
// target length and flickers between two frames on alternate engine frames.
// At full thrust (bSmoke) it grows to length 5 and, where its owner gave it
// a list for them, puffs smoke every frame. Its owner places it.
#include "Sprite.h"

class JovListOwner;
class SurfaceChain;

class Engine : public Sprite {
public:
    // The longest flame; full thrust aims at it.
    static constexpr int FULL_THRUST = 5;

    // flames: at least FULL_THRUST + frameStride + 1 frames (not owned).
    explicit Engine(SurfaceChain* flames);
    ~Engine() override;

    void process() override;

    int targetFrame = 0;
    int frame = 0;
    // Added to the frame on odd engine frames.
    int frameStride = 1;
    bool bVisible = true;
    bool bSmoke = false;
    // Not owned. Smoke puffs go to pSmokeList drawn with pSmokeFrames; with
    // either null there is no smoke (low detail).
    SurfaceChain* pFlames;
    JovListOwner* pSmokeList = nullptr;
    SurfaceChain* pSmokeFrames = nullptr;
};
