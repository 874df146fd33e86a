/*
 * Looks up a music stream by its key and hands it to the audio device.
 */
#include "SceneMusic.h"

#include "Global.h"
#include "Jov.h"
#include "JovAudio.h"
#include "ResourceManager.h"
#include "SoundStream.h"

namespace scenemusic {

void playIfWanted(const char* key) {
    // The null test must come first, since the setting is read through pGlobal.
    if (pGlobal == nullptr || !pGlobal->config.bInGameMusic) return;
    auto* music = static_cast<SoundStream*>(theJov->resourceManager->find(key, true));
    if (theJov->audio != nullptr) theJov->audio->playMusic(music);
}

}  // namespace scenemusic
