#pragma once
// One function per sound effect of the game; each returns mono samples at SAMPLE_RATE, not yet
// scaled to the target peak.
#include "Signal.h"

namespace effects {
// Interface
Signal mouseClick();
Signal click();
Signal pop();
Signal shortBleep();
Signal switchWeapon();
// Shots
Signal weaponDefault();
Signal weaponLaser();
Signal weaponNeutron();
Signal laserLow();
Signal missile();
// Chickens and their eggs
Signal chickenHit();
Signal chickenHit16k();
Signal chickenPluck();
Signal chickenPluck16k();
Signal chickenDie();
Signal eggDrop();
Signal eggSplat();
Signal crack();
// Food and coins
Signal chomp();
Signal chompBig();
Signal coinBounce();
// Explosions
Signal explosion();
Signal explosionMedium();
Signal smallBoom();
// Jingles
Signal fanfare();
Signal fanfareBig();
Signal extraLife();
Signal bonewah();
Signal suspense();
// Vehicles and the cutscenes' street sounds
Signal engineStart();
Signal engineStop();
Signal hoverEngineLoop();
Signal skid();
Signal carHorn();
Signal recordScratch();
Signal policeSiren();
Signal copWhistle();
Signal gameOver();
}  // namespace effects
