// The settings reaching the engine's frame pacer, audio device and input
// device (the graphics device's part needs a window: see the display test),
// and the globe vectors of the country chooser.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Config.h"
#include "InputTestEngine.h"
#include "JovAudio.h"
#include "LocationToVector.h"
#include "MathConstants.h"
#include "MemoryIniFile.h"
#include "Mixer.h"
#include "SettingsApplication.h"
#include "VirtualClock.h"

namespace {

// Applies a Config to a live frame timer, mixer and input device and checks the values that arrive
// there. The fixture owns the audio device and lends it to the engine as a plain pointer, so that
// pointer has to be cleared before the device goes. Time is virtual, which makes the timer's start
// exact to compare. The globe vectors are tested at the end without the fixture, since that
// function needs no engine.
class SettingsApplicationTest : public InputTestEngine {
protected:
    void SetUp() override {
        InputTestEngine::SetUp();
        startInput();
        audio = std::make_unique<JovAudio>();
        jov()->audio = audio.get();
        ASSERT_NE(audio->pMixer, nullptr);
    }
    void TearDown() override {
        closeAudio();
        InputTestEngine::TearDown();
    }
    // The engine's pointer is cleared first, so it never points to a destroyed device. A second
    // call does no harm, which lets a test close the audio early and TearDown() close it again.
    void closeAudio() {
        jov()->audio = nullptr;
        audio.reset();
    }

    // Set while the fixture is constructed, so before SetUp() opens the audio: SDL then picks its
    // dummy driver and needs no sound hardware. Declared before the audio member, it also outlasts
    // it.
    testsupport::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testsupport::ScopedVirtualTime time{0};
    std::unique_ptr<JovAudio> audio;
};

TEST_F(SettingsApplicationTest, TheDefaultRecordReachesEveryDevice) {
    Config config;
    // The period, frequency and sensitivity start at values the default record does not give, so
    // each check below needs a real write.
    jov()->timer.start(0.015);
    time.clock.advance(500);
    audio->frequency = 0;
    input->mouseSensitivity = 3.0;

    applySettings(config);
    EXPECT_DOUBLE_EQ(jov()->timer.period, 0.04);
    EXPECT_DOUBLE_EQ(jov()->timer.frameStart, time.keeper->getTime()) << "the pacer's measurement restarts";
    EXPECT_EQ(audio->frequency, 22050);
    EXPECT_EQ(audio->pMixer->soundVolume.load(), 1.0f);
    // The volume settings run to 24, and the default music volume is 15: 15 / 24 = 0.625.
    EXPECT_EQ(audio->pMixer->musicVolume.load(), 0.625f);
    EXPECT_EQ(input->mouseSensitivity, 1.0);
}

TEST_F(SettingsApplicationTest, EachSettingMapsToItsDeviceValue) {
    struct Case {
        int updateRate, audioQuality, soundVolume, musicVolume, mouseSpeed;
        double period;
        int frequency;
        float sound, music;
        double mouse;
    };
    // The period is 1 / rate, a volume is its setting / 24 and the mouse factor is 0.5 + 0.25 *
    // speed: speed 4 gives 1.5. Quality 0, 1 and 2 choose 11025, 22050 and 44100.
    const Case cases[] = {
        {50, 0, 0, 24, 0, 0.02, 11025, 0.0f, 1.0f, 0.5},
        {1, 2, 12, 6, 4, 1.0, 44100, 0.5f, 0.25f, 1.5},
        {60, 1, 15, 0, 1, 1.0 / 60, 22050, 0.625f, 0.0f, 0.75},
        // What no page stores: the default's entry, never a read past a table.
        {0, 5, 24, 15, 2, 0.04, 22050, 1.0f, 0.625f, 1.0},
        {-3, -1, 24, 15, 2, 0.04, 22050, 1.0f, 0.625f, 1.0},
    };
    Config config;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.updateRate << ", quality " << c.audioQuality);
        config.updateRate = c.updateRate;
        config.audioQuality = c.audioQuality;
        config.soundVolume = c.soundVolume;
        config.musicVolume = c.musicVolume;
        config.mouseSpeed = c.mouseSpeed;
        config.resolution = 9;
        applySettings(config);
        EXPECT_DOUBLE_EQ(jov()->timer.period, c.period);
        EXPECT_EQ(audio->frequency, c.frequency);
        EXPECT_FLOAT_EQ(audio->pMixer->soundVolume.load(), c.sound);
        EXPECT_FLOAT_EQ(audio->pMixer->musicVolume.load(), c.music);
        EXPECT_DOUBLE_EQ(input->mouseSensitivity, c.mouse);
    }
}

TEST_F(SettingsApplicationTest, ANewAudioQualityWaitsForTheNextStart) {
    const Mixer* mixer = audio->pMixer;
    const int openRate = mixer->audioSpec.freq;
    Config config;
    config.audioQuality = 2;
    applySettings(config);
    EXPECT_EQ(audio->frequency, 44100);
    // The open device keeps its mixer and rate; the saved key opens the next one.
    EXPECT_EQ(audio->pMixer, mixer);
    EXPECT_EQ(audio->pMixer->audioSpec.freq, openRate);
    closeAudio();
    // The key is written when the device closes, hence the call before. The local record hides the
    // fixture's member of the same name, so this-> is needed.
    EXPECT_EQ(this->config->getInt("JovAudio", "frequency"), 44100);
}

TEST_F(SettingsApplicationTest, AnEngineWithoutDevicesOnlyGetsItsFramePeriod) {
    closeAudio();
    jov()->input = nullptr;
    Config config;
    config.updateRate = 40;
    applySettings(config);
    EXPECT_DOUBLE_EQ(jov()->timer.period, 0.025);
    // Put back before TearDown() runs, as the input device was only detached, not closed.
    jov()->input = input.get();
}

TEST(LocationToVector, PlacesOnTheGlobeAreUnitVectors) {
    const float pi = static_cast<float>(PI);
    struct Case {
        float longitude, latitude;
        float x, y, z;
    };
    // Longitude 0 on the equator faces -z, a quarter turn east is +x and the north pole is +y.
    for (const Case& c : {Case{0, 0, 0, 0, -1}, Case{pi / 2, 0, 1, 0, 0}, Case{-pi / 2, 0, -1, 0, 0},
                          Case{0, pi / 2, 0, 1, 0}, Case{0, -pi / 2, 0, -1, 0}, Case{pi, 0, 0, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.longitude << ", " << c.latitude);
        const V3 v = locationToVector(c.longitude, c.latitude);
        // A float cannot hold pi / 2 exactly, so its cosine is tiny but not zero; hence the
        // tolerance.
        EXPECT_NEAR(v.x, c.x, 1e-6);
        EXPECT_NEAR(v.y, c.y, 1e-6);
        EXPECT_NEAR(v.z, c.z, 1e-6);
    }
    EXPECT_EQ(locationToVector(0, 0).z, -1.0f);
    // The uneven steps reach places between the axes, within half a turn of longitude and a
    // quarter turn of latitude either way.
    for (float longitude = -3.0f; longitude <= 3.0f; longitude += 0.37f) {
        for (float latitude = -1.5f; latitude <= 1.5f; latitude += 0.29f) {
            const V3 v = locationToVector(longitude, latitude);
            EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 1.0f, 1e-6);
            EXPECT_NEAR(v.x, std::cos(latitude) * std::sin(longitude), 1e-6);
            EXPECT_NEAR(v.y, std::sin(latitude), 1e-6);
            EXPECT_NEAR(v.z, -std::cos(latitude) * std::cos(longitude), 1e-6);
        }
    }
}

}  // namespace
