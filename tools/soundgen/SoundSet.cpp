#include "SoundSet.h"

#include "Effects.h"
#include "Songs.h"

const std::vector<SoundFile>& soundSet() {
    using namespace effects;
    static const std::vector<SoundFile> files = {
        {"sfx/music/justtofunk.ogg", 2, true, songMenu},
        {"sfx/music/shortage.ogg", 2, true, songWin},
        {"sfx/music/lillychip8.ogg", 2, true, songCutscene},
        {"sfx/clickXP.ogg", 1, false, mouseClick},
        {"sfx/pop.ogg", 1, false, pop},
        {"sfx/qro/tr3_239.ogg", 1, false, weaponDefault},
        {"sfx/qro/laser.ogg", 1, false, weaponLaser},
        {"sfx/qro/halflife_0040.ogg", 1, false, weaponNeutron},
        {"sfx/qro/gpbleep.ogg", 1, false, switchWeapon},
        {"sfx/qro/laserLow.ogg", 1, false, laserLow},
        {"sfx/qro/rdfx31.ogg", 1, false, chickenHit},
        {"sfx/qro/rdfx31-16k.ogg", 1, false, chickenHit16k},
        {"sfx/qro/fx39trimmed.ogg", 1, false, chickenPluck},
        {"sfx/qro/fx39trimmed-16k.ogg", 1, false, chickenPluck16k},
        {"sfx/qro/fx39start-11k.ogg", 1, false, chickenDie},
        {"sfx/qro/chomp.ogg", 1, false, chomp},
        {"sfx/qro/toon40.ogg", 1, false, chompBig},
        {"sfx/qro/fx110.ogg", 1, false, eggDrop},
        {"sfx/qro/fx11.ogg", 1, false, eggSplat},
        {"sfx/qro/gpolice_12.ogg", 1, false, missile},
        {"sfx/qro/fx113.ogg", 1, false, explosion},
        {"sfx/qro/gp82.ogg", 1, false, explosionMedium},
        {"sfx/qro/cannonfire.ogg", 1, false, smallBoom},
        {"sfx/qro/mouselb.ogg", 1, false, shortBleep},
        {"sfx/qro/gasengstart.ogg", 1, false, engineStart},
        {"sfx/qro/gasengstop.ogg", 1, false, engineStop},
        {"sfx/qro/bonewah.ogg", 1, false, bonewah},
        {"sfx/qro/fanfare.ogg", 1, false, fanfare},
        {"sfx/qro/fanfar1.ogg", 1, false, fanfareBig},
        {"sfx/qro/mazemaniaB.ogg", 1, false, extraLife},
        {"sfx/qro/hb12.ogg", 1, true, hoverEngineLoop},
        {"sfx/qro/dragnet.ogg", 1, false, suspense},
        {"sfx/qro/coinbnce.ogg", 1, false, coinBounce},
        {"sfx/qro/clickXP.ogg", 1, false, click},
        {"sfx/qro/skid.ogg", 1, false, skid},
        {"sfx/qro/recordscratch.ogg", 1, false, recordScratch},
        {"sfx/qro/crack.ogg", 1, false, crack},
        {"sfx/qro/carhorn.ogg", 1, false, carHorn},
        {"sfx/qro/policesiren.ogg", 1, true, policeSiren},
        {"sfx/qro/copwhistle.ogg", 1, false, copWhistle},
        {"sfx/qro/gameover.ogg", 1, false, gameOver},
    };
    return files;
}
