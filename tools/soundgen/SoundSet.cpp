/*
 * Lists the sound files to be made, pairing each path with its format, its loudness target and the
 * function that renders it. Building the list renders nothing: samples exist only once a caller
 * invokes an entry's make pointer. The music entries are stereo and the effects mono.
 */
#include "SoundSet.h"

#include "Effects.h"
#include "Songs.h"

// Returns the same list on each call, by reference, so it can be kept for the life of the program
// and must not be modified.
const std::vector<SoundFile>& soundSet() {
    using namespace effects;
    using namespace loudness;
    // Built once, on the first call. The fields are given by position, in the order path,
    // channels, loops, loudness, make, so reordering SoundFile means reordering these rows. The
    // loudness is in dBFS, which is 10^(dB/20) as an amplitude: -27 is about 0.045 and -12 about
    // 0.25. An entry marked as looping needs a make function whose end meets its start. The two
    // clickXP.ogg files lie in different folders and use different functions.
    static const std::vector<SoundFile> files = {
        {"sfx/music/justtofunk.ogg", 2, true, MUSIC, songMenu},
        {"sfx/music/shortage.ogg", 2, true, MUSIC, songWin},
        {"sfx/music/lillychip8.ogg", 2, true, MUSIC, songCutscene},
        {"sfx/clickXP.ogg", 1, false, TICK, mouseClick},
        {"sfx/pop.ogg", 1, false, BLEEP, pop},
        {"sfx/qro/tr3_239.ogg", 1, false, SHOT, weaponDefault},
        {"sfx/qro/laser.ogg", 1, false, SHOT, weaponLaser},
        {"sfx/qro/halflife_0040.ogg", 1, false, SHOT, weaponNeutron},
        {"sfx/qro/gpbleep.ogg", 1, false, BLEEP, switchWeapon},
        {"sfx/qro/laserLow.ogg", 1, false, SHOT, laserLow},
        {"sfx/qro/rdfx31.ogg", 1, false, VOICE, chickenHit},
        {"sfx/qro/rdfx31-16k.ogg", 1, false, VOICE, chickenHit16k},
        {"sfx/qro/fx39trimmed.ogg", 1, false, VOICE, chickenPluck},
        {"sfx/qro/fx39trimmed-16k.ogg", 1, false, VOICE, chickenPluck16k},
        {"sfx/qro/fx39start-11k.ogg", 1, false, EVENT, chickenDie},
        {"sfx/qro/chomp.ogg", 1, false, SHOT, chomp},
        {"sfx/qro/toon40.ogg", 1, false, VOICE, chompBig},
        {"sfx/qro/fx110.ogg", 1, false, SHOT, eggDrop},
        {"sfx/qro/fx11.ogg", 1, false, VOICE, eggSplat},
        {"sfx/qro/gpolice_12.ogg", 1, false, EVENT, missile},
        {"sfx/qro/fx113.ogg", 1, false, BLAST, explosion},
        {"sfx/qro/gp82.ogg", 1, false, BLAST, explosionMedium},
        {"sfx/qro/cannonfire.ogg", 1, false, EVENT, smallBoom},
        {"sfx/qro/mouselb.ogg", 1, false, BLEEP, shortBleep},
        {"sfx/qro/gasengstart.ogg", 1, false, VOICE, engineStart},
        {"sfx/qro/gasengstop.ogg", 1, false, VOICE, engineStop},
        {"sfx/qro/bonewah.ogg", 1, false, JINGLE, bonewah},
        {"sfx/qro/fanfare.ogg", 1, false, JINGLE, fanfare},
        {"sfx/qro/fanfar1.ogg", 1, false, JINGLE, fanfareBig},
        {"sfx/qro/mazemaniaB.ogg", 1, false, JINGLE, extraLife},
        {"sfx/qro/hb12.ogg", 1, true, VOICE, hoverEngineLoop},
        {"sfx/qro/dragnet.ogg", 1, false, EVENT, suspense},
        {"sfx/qro/coinbnce.ogg", 1, false, SHOT, coinBounce},
        {"sfx/qro/clickXP.ogg", 1, false, TICK, click},
        {"sfx/qro/skid.ogg", 1, false, JINGLE, skid},
        {"sfx/qro/recordscratch.ogg", 1, false, JINGLE, recordScratch},
        {"sfx/qro/crack.ogg", 1, false, EVENT, crack},
        {"sfx/qro/carhorn.ogg", 1, false, JINGLE, carHorn},
        {"sfx/qro/policesiren.ogg", 1, true, JINGLE, policeSiren},
        {"sfx/qro/copwhistle.ogg", 1, false, JINGLE, copWhistle},
        {"sfx/qro/gameover.ogg", 1, false, EVENT, gameOver},
    };
    return files;
}
