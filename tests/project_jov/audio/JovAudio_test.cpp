// The audio device on SDL's dummy driver, which runs the mixing callback in real time,
// with the sounds and the music played through it.
#include "JovAudio.h"
#include "AudioLock.h"
#include "ExpectFatal.h"
#include "MemoryIniFile.h"
#include "Mixer.h"
#include "MixerChannel.h"
#include "MixerOGGstatic.h"
#include "OggTestData.h"
#include "Sound.h"
#include "SoundChannel.h"
#include "SoundStream.h"
#include "TestEngine.h"
#include "VirtualClock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using testsupport::sineOgg;
using testsupport::writeWholeFile;

namespace {

class AudioDeviceTest : public TestEngine {
protected:
    void SetUp() override {
        engineFiles.useLooseFiles();
        config = jov()->config;
    }

    // The sounds go while the device still exists, as at the program's shutdown.
    void TearDown() override {
        sounds.clear();
        streams.clear();
        closeAudio();
    }

    JovAudio* openAudio() {
        audio = std::make_unique<JovAudio>();
        jov()->audio = audio.get();
        return audio.get();
    }

    void closeAudio() {
        audio.reset();
        jov()->audio = nullptr;
    }

    Mixer* mixer() const { return audio->pMixer; }

    // A sine file of `frames` frames at 22050 Hz in the working folder.
    static JString oggFile(const char* name, int frames, int channels = 1) {
        writeWholeFile(name, sineOgg(frames, channels, 22050));
        return JString(name);
    }

    Sound* loadSound(int frames, bool loop, int maxPlaybacks) {
        sounds.push_back(std::make_unique<Sound>(oggFile("effect.ogg", frames), loop, maxPlaybacks));
        return sounds.back().get();
    }

    SoundStream* loadMusic(int frames, bool loop) {
        streams.push_back(std::make_unique<SoundStream>(oggFile("music.ogg", frames, 2), loop));
        return streams.back().get();
    }

    // The last voice created: the one a one-shot play made.
    MixerChannel* newestVoice() const { return static_cast<MixerChannel*>(mixer()->tail); }

    // Where the audio thread has got to in a live voice; -1 for none.
    int playCursor(int id) const {
        AudioLock held;
        const MixerChannel* voice = mixer()->findChannel(id);
        return voice != nullptr ? voice->playCursor : -1;
    }
    // Waits until the audio thread has mixed the voice on from where it is now.
    bool waitForMixing(int id) const {
        const int from = playCursor(id);
        return waitFor([&] { return playCursor(id) != from; });
    }

    // Waits, with the audio thread mixing, until the condition holds; false
    // after 30 s, far beyond the few buffers of a loaded machine.
    static bool waitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    testsupport::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    MemoryIniFile* config = nullptr;
    std::unique_ptr<JovAudio> audio;
    std::vector<std::unique_ptr<Sound>> sounds;
    std::vector<std::unique_ptr<SoundStream>> streams;
};

TEST_F(AudioDeviceTest, OpensTheDeviceWithTheDefaultsWrittenToTheConfiguration) {
    openAudio();
    EXPECT_EQ(config->getString("JovAudio", "bMute"), "No");
    EXPECT_EQ(config->getString("JovAudio", "frequency"), "22050");
    EXPECT_EQ(config->getString("JovAudio", "mixBufferDuration"), "0.10000000");
    ASSERT_NE(mixer(), nullptr);
    EXPECT_EQ(mixer()->audioSpec.freq, 22050);
    EXPECT_EQ(mixer()->audioSpec.channels, 2);
    std::string log = logText();
    for (const char* line :
         {"JovAudio(): Starting...", "JovAudio(): Desired audio format:", "dumpInfo(): \tfreq: 22050",
          "dumpInfo(): \tformat: AUDIO_S16LSB", "dumpInfo(): \tchannels 2", "dumpInfo(): \tsamples 2048",
          "JovAudio(): Obtained audio format:", "JovAudio(): Started."})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);

    audio->frequency = 44100;  // as the sound options store it
    closeAudio();
    EXPECT_EQ(config->getInt("JovAudio", "frequency"), 44100);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_STOPPED);
}

TEST_F(AudioDeviceTest, BufferLengthIsAMultipleOf256Frames) {
    struct Case {
        int frequency;
        double duration;
        int frames;
    };
    for (Case c : {Case{22050, 0.1, 2048}, Case{44100, 0.1, 4352}, Case{11025, 0.1, 1024}, Case{22050, 0.001, 256},
                   Case{44100, 10.0, 65280}, Case{22050, -1.0, 256}})
        EXPECT_EQ(JovAudio::bufferFrames(c.frequency, c.duration), c.frames) << c.frequency << " " << c.duration;
}

TEST_F(AudioDeviceTest, FocusStepsPauseAndResumeTheOutput) {
    openAudio();
    audio->onJOVmodeChange(3, 2);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED);
    audio->onJOVmodeChange(2, 1);
    audio->onJOVmodeChange(1, 2);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED);
    audio->onJOVmodeChange(2, 3);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
}

TEST_F(AudioDeviceTest, MutedRunOpensNothingAndEverySoundOperationDoesNothing) {
    config->setBool("JovAudio", "bMute", true);
    openAudio();
    EXPECT_EQ(mixer(), nullptr);
    std::string log = logText();
    EXPECT_NE(log.find("JovAudio(): Starting..."), std::string::npos);
    EXPECT_NE(log.find("JovAudio(): Sound has been muted."), std::string::npos);
    EXPECT_NE(log.find("JovAudio(): Started."), std::string::npos);
    EXPECT_EQ(log.find("Desired audio format"), std::string::npos);
    audio->update();
    audio->setSoundVolume(0.5f);
    audio->setMusicVolume(0.5f);
    audio->stopAll();

    // No file is read for a sound; music is still read into memory.
    Sound missing("no-such-file.ogg", false, 2);
    EXPECT_EQ(missing.pSource, nullptr);
    missing.play(1.0f);
    SoundChannel channel(&missing);
    EXPECT_EQ(channel.channelId, -1);
    channel.play();
    EXPECT_FALSE(channel.isPlaying());
    SoundStream* music = loadMusic(1000, true);
    EXPECT_GT(music->file.size, 0u);
    EXPECT_EQ(music->pSource, nullptr);
    audio->playMusic(music);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(logText().find("Loading sound file"), std::string::npos);
    EXPECT_EQ(logText().find("Creating stream"), std::string::npos);
    audio->frequency = 11025;
    closeAudio();
    EXPECT_EQ(config->getInt("JovAudio", "frequency"), 11025);
}

// A machine without a usable sound device plays without sound: the run is
// muted, the log says why, and the setting is left for the next start.
TEST_F(AudioDeviceTest, WithoutAUsableDeviceTheRunIsMuted) {
    testsupport::ScopedEnv noDevice("SDL_AUDIODRIVER", "nosuch");
    openAudio();
    EXPECT_TRUE(audio->bMute);
    EXPECT_EQ(mixer(), nullptr);
    EXPECT_EQ(JovAudio::activeMixer(), nullptr);
    const std::string log = logText();
    EXPECT_NE(log.find("JovAudio(): No usable sound device ("), std::string::npos) << log;
    EXPECT_NE(log.find("): sound has been muted for this run."), std::string::npos) << log;
    EXPECT_NE(log.find("JovAudio(): Started."), std::string::npos);
    EXPECT_EQ(config->getString("JovAudio", "bMute"), "No");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    Sound* sound = loadSound(2205, false, 2);
    sound->play(1.0f);
    SoundStream* music = loadMusic(1000, true);
    audio->playMusic(music);
    EXPECT_FALSE(music->isPlaying());
    audio->update();
    audio->stopAll();
    closeAudio();
    EXPECT_EQ(config->getString("JovAudio", "bMute"), "No");
}

TEST_F(AudioDeviceTest, SoundPlaysThroughTheDeviceToItsEnd) {
    openAudio();
    Sound* sound = loadSound(2205, false, 2);
    EXPECT_NE(logText().find("Sound(): Loading sound file 'effect.ogg'."), std::string::npos);
    MixerChannel* voice = nullptr;
    {
        // A sound this short can be mixed to its end while the test's thread
        // waits for a core: the audio thread waits until it was seen playing.
        AudioLock held;
        sound->play(1.0f);
        ASSERT_EQ(mixer()->getCount(), 1);
        voice = newestVoice();
        EXPECT_TRUE(mixer()->isPlaying(voice->id));
        EXPECT_EQ(voice->frequency, 22050.0f);
    }
    // The audio thread mixes it to its end; the next update deletes it.
    EXPECT_TRUE(waitFor([&] { return voice->hasEnded(); }));
    audio->update();
    EXPECT_EQ(mixer()->getCount(), 0);
}

TEST_F(AudioDeviceTest, FrequencyAbove100IsHertzOtherwiseARatio) {
    openAudio();
    Sound* sound = loadSound(2000, true, 8);
    struct Case {
        float argument;
        float hertz;
    };
    for (Case c : {Case{1.0f, 22050.0f}, Case{2.0f, 44100.0f}, Case{22050.0f, 22050.0f}, Case{100.0f, 2205000.0f},
                   Case{100.5f, 100.5f}, Case{-1.0f, 0.0f}}) {
        SoundChannel channel(sound);
        channel.setFrequency(c.argument, 0.0);
        EXPECT_EQ(mixer()->findChannel(channel.channelId)->frequency, c.hertz) << c.argument;
    }
}

TEST_F(AudioDeviceTest, MinimumRepeatIntervalRefusesAnEarlyPlayAfterBuildingItsVoice) {
    // Engine time moves only when the test says so: the second play is early
    // however long the test's thread waits for a core in between.
    testsupport::ScopedVirtualTime time(0);
    openAudio();
    Sound* sound = loadSound(2000, true, 1);
    sound->minRepeatInterval = 0.4;
    // As if it last played long ago, wherever the clock starts: an early
    // start would make the first play too early itself.
    sound->lastPlayTime = SoundChannel::engineTime() - 1.0;
    sound->play(1.0f);
    ASSERT_NE(newestVoice(), nullptr);
    const int first = newestVoice()->id;
    EXPECT_TRUE(mixer()->isPlaying(first));
    EXPECT_GT(sound->lastPlayTime, 0.0);
    // Too early: the new voice cut the playing one at the limit of 1, then is deleted.
    sound->play(1.0f);
    EXPECT_FALSE(mixer()->isPlaying(first));
    EXPECT_EQ(mixer()->getCount(), 0);

    time.clock.advance(450);
    sound->play(1.0f);
    EXPECT_EQ(mixer()->getCount(), 1);
    EXPECT_TRUE(mixer()->isPlaying(newestVoice()->id));
}

TEST_F(AudioDeviceTest, HandleControlsItsVoiceWhichOutlivesIt) {
    // Engine time stands still: a play again is within the interval below
    // however long the test's thread waits for a core.
    testsupport::ScopedVirtualTime time(0);
    openAudio();
    Sound* sound = loadSound(2000, true, 4);
    int id;
    {
        SoundChannel channel(sound);
        id = channel.channelId;
        EXPECT_FALSE(channel.isPlaying());
        channel.play();
        EXPECT_TRUE(channel.isPlaying());
        {
            // The voice plays: the audio thread would move the cursor on.
            AudioLock held;
            channel.setPlayPosition(0.5f);
            EXPECT_EQ(mixer()->findChannel(id)->playCursor, 2000);
        }
        channel.setVolume(0.5f, 0.0);
        channel.setPan(-0.5f, 0.0);
        EXPECT_EQ(mixer()->findChannel(id)->volume, 500.0f);
        EXPECT_EQ(mixer()->findChannel(id)->pan, -500.0f);
    }
    EXPECT_TRUE(mixer()->isPlaying(id)) << "destroying the handle leaves the voice";

    SoundChannel twice(sound);
    twice.play();
    const int second = twice.channelId;
    EXPECT_TRUE(twice.isPlaying());
    // Played again on the same handle within the interval: its playing voice goes.
    sound->minRepeatInterval = 5.0;
    twice.play();
    EXPECT_EQ(mixer()->findChannel(second), nullptr);
    EXPECT_FALSE(twice.isPlaying());
    EXPECT_TRUE(mixer()->isPlaying(id));

    SoundChannel stopped(sound);
    stopped.stop();
    EXPECT_EQ(mixer()->findChannel(stopped.channelId), nullptr);
    SoundChannel(sound).stop();
    mixer()->stopChannel(id);
    EXPECT_EQ(mixer()->getCount(), 0);
}

TEST_F(AudioDeviceTest, RandomAndSemitonePitch) {
    openAudio();
    Sound* sound = loadSound(2000, true, 64);
    sound->playRandomPitch();
    EXPECT_EQ(newestVoice()->frequency, 22050.0f) << "the range 0 to 0 plays at ratio 1";
    sound->pitchRandomMin = -0.1f;
    sound->pitchRandomMax = 0.1f;
    float lowest = 2.0f, highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float ratio = sound->randomPitchRatio();
        lowest = std::min(lowest, ratio);
        highest = std::max(highest, ratio);
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LT(lowest, 0.91f);
    EXPECT_LT(highest, 1.1f);
    EXPECT_GT(highest, 1.09f);
    sound->playRandomPitch();
    EXPECT_GE(newestVoice()->frequency, 0.9f * 22050.0f);
    EXPECT_LT(newestVoice()->frequency, 1.1f * 22050.0f);

    EXPECT_FLOAT_EQ(Sound::semitoneRatio(12), 2.000836f);
    EXPECT_FLOAT_EQ(Sound::semitoneRatio(-1), static_cast<float>(1.0 / 1.0595));
    EXPECT_EQ(Sound::semitoneRatio(0), 1.0f);
    EXPECT_LT(Sound::semitoneRatio(79), 100.0f);
    EXPECT_GT(Sound::semitoneRatio(80), 100.0f);
    sound->playSemitone(12);
    EXPECT_FLOAT_EQ(newestVoice()->frequency, 2.000836f * 22050.0f);
    sound->playSemitone(80);
    EXPECT_FLOAT_EQ(newestVoice()->frequency, Sound::semitoneRatio(80)) << "taken as hertz";
}

TEST_F(AudioDeviceTest, PanFollowsTheScreenX) {
    struct Case {
        float x, pan;
    };
    for (Case c : {Case{-320, -1}, Case{0, 0}, Case{320, 1}, Case{160, 0.5f}, Case{1000, 1}, Case{-1000, -1}})
        EXPECT_EQ(SoundChannel::panForScreenX(c.x, 640), c.pan) << c.x;
    openAudio();
    Sound* sound = loadSound(2000, true, 4);
    sound->playAt(V3(160.0f, 999.0f, -5.0f));
    EXPECT_EQ(newestVoice()->pan, 500.0f);
    SoundChannel channel(sound);
    channel.setPanByScreenX(V3(-160.0f, 0.0f, 0.0f));
    EXPECT_EQ(mixer()->findChannel(channel.channelId)->pan, -500.0f);
}

TEST_F(AudioDeviceTest, SoundThatGoesAwayStopsItsVoices) {
    openAudio();
    Sound* sound = loadSound(2000, true, 4);
    Sound* other = loadSound(2000, true, 4);
    sound->play(1.0f);
    sound->play(2.0f);
    other->play(1.0f);
    ASSERT_EQ(mixer()->getCount(), 3);
    sounds.erase(sounds.begin());
    EXPECT_EQ(mixer()->getCount(), 1);
    // The audio thread goes on mixing the other one without touching freed samples.
    const int left = newestVoice()->id;
    EXPECT_TRUE(waitForMixing(left));
    EXPECT_TRUE(mixer()->isPlaying(left));
}

TEST_F(AudioDeviceTest, NullSoundIsFatal) {
    openAudio();
    EXPECT_JOV_FATAL(SoundChannel channel(nullptr), "Statement: pSound!=NULL");
}

TEST_F(AudioDeviceTest, MusicPlaysOnceAndRestartsFromTheBeginningAfterAStop) {
    openAudio();
    SoundStream* music = loadMusic(22050, true);
    EXPECT_NE(logText().find("SoundStream(): Creating stream for 'music.ogg'."), std::string::npos);
    EXPECT_FALSE(music->isPlaying());
    audio->playMusic(music);
    EXPECT_TRUE(music->isPlaying());
    const int first = music->channelId;
    EXPECT_TRUE(mixer()->findChannel(first)->bMusic);
    EXPECT_TRUE(waitFor([&] { return playCursor(first) > 0; })) << "the audio thread plays it";
    music->play();
    EXPECT_EQ(music->channelId, first) << "playing on, not restarted";
    audio->playMusic(music);
    EXPECT_EQ(music->channelId, first);

    audio->stopMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(audio->pMusic, nullptr);
    audio->playMusic(music);
    EXPECT_NE(music->channelId, first);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(mixer()->findChannel(music->channelId)->volume, 1000.0f);

    audio->playMusic(nullptr);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioDeviceTest, FadeToSilenceEndsTheMusicSoItCanPlayAgain) {
    openAudio();
    SoundStream* music = loadMusic(22050, true);
    for (double ramp : {0.05, 0.0}) {
        audio->playMusic(music);
        const int id = music->channelId;
        ASSERT_TRUE(music->isPlaying()) << ramp;
        {
            // The fade is shorter than a buffer: the audio thread waits until
            // the play during it was seen.
            AudioLock held;
            audio->fadeMusic(0.0f, ramp);
            EXPECT_EQ(audio->pMusic, nullptr);
            music->play();
            EXPECT_TRUE(ramp > 0.0 ? music->channelId == id : music->isPlaying()) << "a fading channel plays on";
        }
        EXPECT_TRUE(waitFor([&] { return !mixer()->isPlaying(id); })) << ramp;
        audio->update();
        audio->playMusic(music);
        EXPECT_TRUE(music->isPlaying()) << ramp;
        EXPECT_NE(music->channelId, id);
        audio->stopMusic();
    }
}

TEST_F(AudioDeviceTest, FadeToAnotherVolumeKeepsTheMusicCurrent) {
    openAudio();
    SoundStream* music = loadMusic(22050, true);
    audio->fadeMusic(0.0f, 1.0);  // no music: nothing
    EXPECT_EQ(audio->pMusic, nullptr);
    audio->playMusic(music);
    audio->fadeMusic(0.5f, 0.0);
    EXPECT_EQ(audio->pMusic, music);
    EXPECT_EQ(mixer()->findChannel(music->channelId)->volume, 500.0f);
    audio->setMusicVolume(0.25f);
    audio->setSoundVolume(0.75f);
    EXPECT_EQ(mixer()->musicVolume.load(), 0.25f);
    EXPECT_EQ(mixer()->soundVolume.load(), 0.75f);

    audio->stopAll();
    EXPECT_EQ(audio->pMusic, nullptr);
    EXPECT_EQ(mixer()->getCount(), 0);
    audio->playMusic(music);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioDeviceTest, MusicWithoutLoopEndsByItself) {
    openAudio();
    SoundStream* music = loadMusic(2205, false);
    audio->playMusic(music);
    EXPECT_TRUE(waitFor([&] { return !music->isPlaying(); }));
    audio->update();
    EXPECT_EQ(mixer()->getCount(), 0);
}

TEST_F(AudioDeviceTest, StreamThatGoesAwayLeavesNoVoiceAndNoCurrentMusic) {
    openAudio();
    SoundStream* music = loadMusic(22050, true);
    audio->playMusic(music);
    streams.clear();
    EXPECT_EQ(mixer()->getCount(), 0);
    EXPECT_EQ(audio->pMusic, nullptr);
}

TEST_F(AudioDeviceTest, DeviceClosesWhileVoicesPlay) {
    openAudio();
    Sound* sound = loadSound(2000, true, 4);
    for (int i = 0; i < 4; ++i) sound->play(1.0f + 0.25f * static_cast<float>(i));
    EXPECT_TRUE(waitForMixing(newestVoice()->id));
    closeAudio();
    // The sound outlives the device and its mixer; it no longer reaches either.
    sound->play(1.0f);
    EXPECT_NE(sound->pSource, nullptr);
}

}  // namespace
