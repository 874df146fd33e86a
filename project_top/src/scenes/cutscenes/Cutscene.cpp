/*
 * Sets up the shared sky, closing rules and music of a scene, and clears up its layers at the end.
 */
#include "Cutscene.h"

#include "Jov.h"
#include "JovAudio.h"
#include "MyGlobal.h"
#include "SceneMusic.h"

namespace {

constexpr double MUSIC_FADE = 1.0;

}  // namespace

Cutscene::Cutscene() : background(true, myGlobal()->bmp_sky) {
    bDeleteWhenFinished = true;
    bCloseOnKey = true;
    bFadeIn = true;
    pPreLayer = &background;
    scenemusic::playIfWanted("musicCutscene");
}

Cutscene::~Cutscene() {
    delete pPostLayer;
    pPostLayer = nullptr;
    // Only cleared, not deleted: it points at the background member.
    pPreLayer = nullptr;
}

void Cutscene::onQuit() {
    if (theJov->audio != nullptr) theJov->audio->fadeMusic(0.0f, MUSIC_FADE);
}
