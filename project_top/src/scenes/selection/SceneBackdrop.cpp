/*
 * Each call allocates a new sprite and keeps no pointer to it.
 */
#include "SceneBackdrop.h"

#include "MyGlobal.h"
#include "Sprite.h"
#include "SurfaceChain.h"

Sprite* makeSceneBackdrop() { return new Sprite(320.0, 240.0, myGlobal()->bmp_burgerJoint->getSurf(0)); }
