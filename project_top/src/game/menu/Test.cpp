/*
 * Stacks a cutscene and then a picture at the origin on a screen that fades in.
 */
#include "Test.h"

#include "Cutscene.h"
#include "MyGlobal.h"
#include "Sprite.h"
#include "Surface.h"

Test::Test() {
    bFadeIn = true;
    Surface* picture = myGlobal()->bmp_roastchicken;
    picture->setHotspot(5);
    add(new Cutscene());
    add(new Sprite(0.0, 0.0, picture));
}

Test::~Test() = default;
