#pragma once
// The sounds a game in progress plays, as fields of the application root,
// for the fixtures that fill them over a silent sound.
#include <vector>

#include "MyGlobal.h"

namespace playtest {

inline std::vector<QroSound**> gameSounds(MyGlobal* app) {
    return {&app->wav_extraLife,   &app->wav_fanfare,       &app->wav_fanfareBig,  &app->wav_switchweapon,
            &app->wav_explosion,   &app->wav_shortBleep,    &app->wav_missile,     &app->wav_weaponDefault,
            &app->wav_weaponLaser, &app->wav_weaponNeutron, &app->wav_engineStart, &app->wav_engineStop,
            &app->wav_gameOver};
}

}  // namespace playtest
