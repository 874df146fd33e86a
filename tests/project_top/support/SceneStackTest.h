#pragma once
// Game scenes without a window: the play fixture's catalogue with the
// pictures the scenes show, a real mixer on the dummy audio driver, and a
// resource manager holding the scene music and the looping sounds the
// scenes find by name. The driver runs a screen as the top of the stack;
// the fixture then leaves and deletes it as the stack does when it pops it.
// (The stack's own closing rules need a window: the display tests run them.)
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Context.h"
#include "Jov.h"
#include "JovAudio.h"
#include "Mixer.h"
#include "MixerChannel.h"
#include "MixerOGGstatic.h"
#include "OggTestData.h"
#include "PlayTest.h"
#include "ResourceManager.h"
#include "Sound.h"
#include "SoundStream.h"
#include "TestSupport.h"

// Over PlayTest: loose files, a mixer on the dummy audio driver, the scenes' music, loops and pictures.
class SceneStackTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engineFiles.useLooseFiles();
        audio = std::make_unique<JovAudio>();
        jov()->audio = audio.get();
        ASSERT_NE(JovAudio::activeMixer(), nullptr) << "the dummy audio driver gives a mixer";
        testsupport::writeWholeFile("loop.ogg", testsupport::sineOgg(22050, 1, 22050));
        resources = new ResourceManager();
        jov()->resourceManager = resources;
        for (const char* key : {"musicCutscene", "musicWin"}) {
            music.push_back(std::make_unique<SoundStream>(JString("loop.ogg"), true));
            resources->addResource(JString(key), music.back().get());
        }
        for (const char* key : {"wav_jetsonsEngine", "wav_policeSiren"}) {
            loops.push_back(std::make_unique<Sound>(JString("loop.ogg"), true, 2));
            resources->addResource(JString(key), loops.back().get());
        }
        fillScenePictures();
    }

    void TearDown() override {
        loops.clear();
        music.clear();
        audio.reset();
        jov()->audio = nullptr;
        jov()->resourceManager = nullptr;
        delete resources;
        PlayTest::TearDown();
    }

    // Runs the screen as the top of a stack would, until it finishes (at
    // most `limit` frames), then leaves and deletes it as the stack does on
    // popping it; observe sees the screen after each frame it survived. The
    // number of frames it ran.
    int runUntilGone(Context* screen, int limit, const std::function<void()>& observe = {}) {
        screen->onActivate(true);
        screen->bFirstActivation = false;
        int frames = 0;
        while (!screen->bFinished && frames < limit) {
            driver->step(screen, 1);
            ++frames;
            if (observe) observe();
        }
        screen->onDeactivate(true);
        delete screen;
        return frames;
    }
    // Voices of the looping sounds that still sound.
    int loopingVoices() const {
        int playing = 0;
        for (BasicLink* node = audio->pMixer->head; node != nullptr; node = node->next) {
            auto* voice = static_cast<MixerChannel*>(node);
            if (voice->bMusic || voice->hasEnded() || !voice->bPlaying) continue;
            for (const auto& loop : loops) playing += voice->pSource == loop->pSource;
        }
        return playing;
    }
    SoundStream* sceneMusic() const { return music[0].get(); }
    SoundStream* winMusic() const { return music[1].get(); }

    std::unique_ptr<JovAudio> audio;
    ResourceManager* resources = nullptr;
    std::vector<std::unique_ptr<SoundStream>> music;
    std::vector<std::unique_ptr<Sound>> loops;

private:
    void fillScenePictures() {
        app->bmp_fighter360 = chain(32, 44, 44);
        app->bmp_flyingsaucer = chain(4, 64, 32);
        app->bmp_flyingsaucer->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
        app->bmp_cutscene_trafficlight = chain(3, 30, 80);
        app->bmp_cutscene_pig = chain(4, 40, 30);
        app->bmp_cutscene_pig->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
        app->copFrames = chain(2, 40, 60);
        for (Surface** picture : {&app->bmp_cutscene_signattention, &app->bmp_cutscene_gaspump, &app->wrongWayImage,
                                  &app->beltImage, &app->speedLimitImage, &app->accidentImage, &app->copImage}) {
            *picture = single(60, 60);
        }
        for (QroSound** sound : {&app->wav_skid, &app->wav_carhorn, &app->wav_bonewah, &app->wav_engineStart,
                                 &app->wav_engineStop, &app->wav_coinBounce, &app->copSound}) {
            *sound = new QroSound(app->wav_explosion->sound);
            app->gameResourceRoot->add(*sound);
        }
    }
};
