/*
 * Places the sound settings over fields of the global configuration, each widget getting its
 * field's address. The true passed to OptionPage has the settings applied when the page closes for
 * good.
 */
#include "ContextOptionsSound.h"

#include "Global.h"
#include "Language.h"
#include "MenuBool.h"
#include "MenuEnum.h"
#include "MenuLook.h"
#include "MenuVolume.h"

using menulook::text;

ContextOptionsSound::ContextOptionsSound() : OptionPage(text(Language::SOUND), true) {
    Config& config = pGlobal->config;
    // 0 to 2 is the range of qualities offered.
    add(new MenuEnum(64.0f, 80.0f, 0.0f, text(Language::SOUNDQUALITY), text(Language::SOUNDQUALITYHINT),
                     &config.audioQuality, 0, 2, Language::ENUMSOUNDQUALITY0));
    // Both volumes share one scale from 0 to MAX_VOLUME, so equal numbers mean equal steps on the
    // two bars.
    add(new MenuVolume(64.0f, 40.0f, 0.0f, text(Language::SOUNDVOLUME), JString(), &config.soundVolume, 0, MAX_VOLUME));
    add(new MenuVolume(64.0f, 0.0f, 0.0f, text(Language::MUSICVOLUME), JString(), &config.musicVolume, 0, MAX_VOLUME));
    add(new MenuBool(-11.0f, -40.0f, 0.0f, text(Language::INGAMEMUSIC), text(Language::INGAMEMUSICHINT),
                     &config.bInGameMusic));
    addBackButton();
}

ContextOptionsSound::~ContextOptionsSound() = default;
