/*
 * Drives Mixer without an audio device: a test creates voices on Ogg sources, calls mix directly
 * and reads back both the float mix buffer and the device bytes. The usual order is createChannel,
 * play, mix, then update, which deletes voices that have ended. Most sources are decoded silence
 * overwritten with known values, so an output sample tells which source frame it came from. The
 * stream tests compare against a separate decode of the same Ogg data instead. The fixture owns
 * the mixer and the sources, and the mixer is destroyed first because it is given raw source
 * pointers.
 */
#include "Mixer.h"
#include "ExpectFatal.h"
#include "MixerChannel.h"
#include "MixerOGGstatic.h"
#include "MixerOGGstream.h"
#include "OggMemory.h"
#include "OggTestData.h"
#include "TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The low byte of an SDL format is its bit width, so 512 stereo frames of 16 bits give a size of
// 512 * 2 * 2 = 2048 bytes.
SDL_AudioSpec deviceSpec(int freq, Uint16 format, int samples, int channels = 2) {
    SDL_AudioSpec audioSpec{};
    audioSpec.freq = freq;
    audioSpec.format = format;
    audioSpec.channels = static_cast<Uint8>(channels);
    audioSpec.samples = static_cast<Uint16>(samples);
    audioSpec.size = static_cast<Uint32>(samples * channels * ((format & 0xFF) / 8));
    return audioSpec;
}

// Silent Ogg files of a given length, encoded once per length.
const std::string& silentOgg(int frames) {
    // A std::map does not move its entries, so a returned reference stays valid while other
    // lengths are added.
    static std::map<int, std::string> cache;
    auto it = cache.find(frames);
    if (it == cache.end())
        it = cache.emplace(frames, testsupport::encodeOggVorbis(std::vector<float>(2 * frames, 0.0f), 2, 22050)).first;
    return it->second;
}

class MixerTest : public TestEngine {
protected:
    // Voices were created from raw pointers into `sources`, so the mixer has to go before the
    // sources do.
    void TearDown() override {
        mixer.reset();
        sources.clear();
    }

    // The default rate equals that of the silent Ogg files, so one device frame takes one source
    // frame. Calling this again replaces the mixer and drops its voices.
    void openMixer(int freq = 22050, Uint16 format = AUDIO_S16LSB, int samples = 512) {
        mixer = std::make_unique<Mixer>(deviceSpec(freq, format, samples));
    }

    // A decoded-whole source of `frames` frames whose samples are replaced by known
    // values: left = value(k), right = -value(k) / 2 for frame k.
    MixerOGGstatic* knownSource(
        int frames, bool loop, int maxPlaybacks = 8,
        std::function<float(int)> value = [](int k) { return 0.001f * static_cast<float>(k + 1); }) {
        const std::string& ogg = silentOgg(frames);
        auto source = std::make_unique<MixerOGGstatic>(reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size(),
                                                       loop, maxPlaybacks);
        // pcmLength counts floats, not frames. The tests index by frame, so the decoder must give
        // back exactly the length that was encoded.
        EXPECT_EQ(source->pcmLength, 2 * frames);
        // The sides differ in sign and size, so swapped or merged channels show up. The default
        // value starts at 0.001 for frame 0, which keeps the first frame distinct from silence.
        for (int k = 0; k < source->pcmLength / 2; ++k) {
            source->pPcm[2 * k] = value(k);
            source->pPcm[2 * k + 1] = -value(k) / 2;
        }
        // Growing the vector moves the unique_ptrs but not the sources, so pointers returned
        // earlier remain usable.
        sources.push_back(std::move(source));
        return static_cast<MixerOGGstatic*>(sources.back().get());
    }

    int startVoice(MixerOGG* source, bool music = false) {
        int id = mixer->createChannel(source, music);
        mixer->play(id);
        return id;
    }

    // Mixes `frames` device frames and gives the (clamped) float sum.
    std::vector<float> mixFrames(int frames) {
        // The factor 2 assumes a stereo device; the mono test therefore calls mix itself.
        const int bytes = frames * 2 * mixer->bytesPerSample;
        // Bytes that mix fails to write keep 0xEE and stand out in the byte checks.
        device.assign(static_cast<size_t>(bytes), 0xEE);
        mixer->mix(device.data(), bytes);
        // A copy, because the next call to mix reuses the buffer.
        return std::vector<float>(mixer->pMixBuffer, mixer->pMixBuffer + 2 * frames);
    }

    std::unique_ptr<Mixer> mixer;
    std::vector<std::unique_ptr<MixerOGG>> sources;
    std::vector<Uint8> device;
};

// Bytes are checked in pairs so that one loop serves both widths: 8-bit formats repeat one value,
// while unsigned 16-bit silence is 0x8000, stored as 00 80 or 80 00 depending on byte order.
TEST_F(MixerTest, EmptyMixWritesEachFormatsSilence) {
    struct Case {
        Uint16 format;
        Uint8 first, second;
    };
    for (Case c : {Case{AUDIO_U8, 128, 128}, Case{AUDIO_S8, 0, 0}, Case{AUDIO_U16LSB, 0x00, 0x80},
                   Case{AUDIO_S16LSB, 0, 0}, Case{AUDIO_U16MSB, 0x80, 0x00}, Case{AUDIO_S16MSB, 0, 0}}) {
        openMixer(22050, c.format, 64);
        mixFrames(64);
        for (size_t i = 0; i < device.size(); i += 2) {
            ASSERT_EQ(device[i], c.first) << std::hex << c.format << " byte " << i;
            ASSERT_EQ(device[i + 1], c.second) << std::hex << c.format << " byte " << i + 1;
        }
    }
}

TEST_F(MixerTest, LogsItsBufferAndRefusesADeviceBufferLongerThanItsOwn) {
    openMixer(22050, AUDIO_S16LSB, 256);
    EXPECT_EQ(mixer->mixBufferSize, 512);
    EXPECT_EQ(mixer->bytesPerSample, 2);
    EXPECT_NE(logText().find("Mixer(): Allocating mix buffer: 512 samples"), std::string::npos);
    // 257 frames of 4 bytes are 514 samples, two more than the 512 that the buffer holds.
    std::vector<Uint8> tooLong(257 * 4);
    EXPECT_JOV_FATAL(mixer->mix(tooLong.data(), static_cast<int>(tooLong.size())), "numSamples<=mixBufferSize");
}

TEST_F(MixerTest, OneVoiceAtFullVolumeCopiesItsSourceAndWrites16Bit) {
    openMixer();
    MixerOGGstatic* source = knownSource(4, false, 2, [](int) { return 0.5f; });
    source->pPcm[1] = -0.25f;
    startVoice(source);
    std::vector<float> sum = mixFrames(8);
    EXPECT_EQ(sum[0], 0.5f);
    EXPECT_EQ(sum[1], -0.25f);
    const Sint16* s16 = reinterpret_cast<const Sint16*>(device.data());
    EXPECT_EQ(s16[0], 16380);
    EXPECT_EQ(s16[1], -8190);
}

// Clamping applies to the sum and not to each voice: 0.75 + 0.75 = 1.5 becomes 1.0, while the
// right side stays at -0.75 and is written as -0.75 * 32760 = -24570.
TEST_F(MixerTest, VoicesAddAndTheSumIsClamped) {
    openMixer();
    MixerOGGstatic* source = knownSource(16, false, 4, [](int) { return 0.75f; });
    startVoice(source);
    startVoice(source);
    std::vector<float> sum = mixFrames(4);
    EXPECT_EQ(sum[0], 1.0f);    // 1.5 clamped
    EXPECT_EQ(sum[1], -0.75f);  // two times -0.375
    const Sint16* s16 = reinterpret_cast<const Sint16*>(device.data());
    EXPECT_EQ(s16[0], 32760);
    EXPECT_EQ(s16[1], -24570);
}

TEST_F(MixerTest, PanAndVolumeSetTheGainOfEachSide) {
    struct Case {
        float pan, volume, master;
        float left, right;
    };
    // A positive pan lowers the left side to 1 - pan and a negative one lowers the right side to 1
    // + pan; the other side keeps full gain. Pan is limited to -1..1 and volume to 0..1, so 1.5
    // acts as 1 and volume 2 as 1. Voice and master volume multiply: 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {0.5f, 1.0f, 1.0f, 0.5f, 1.0f}, {-0.25f, 1.0f, 1.0f, 1.0f, 0.75f}, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {1.5f, 1.0f, 1.0f, 0.0f, 1.0f}, {-1.0f, 1.0f, 1.0f, 1.0f, 0.0f},   {0.0f, 0.5f, 0.5f, 0.25f, 0.25f},
        {0.0f, 2.0f, 1.0f, 1.0f, 1.0f}, {0.0f, -1.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        openMixer();
        mixer->soundVolume = c.master;
        MixerOGGstatic* source = knownSource(8, false, 2, [](int) { return 0.5f; });
        int id = mixer->createChannel(source, false);
        // A duration of 0 sets the value at once, so the first mixed frame already has the full
        // effect.
        mixer->setPan(id, c.pan, 0.0);
        mixer->setVolume(id, c.volume, 0.0);
        mixer->play(id);
        std::vector<float> sum = mixFrames(2);
        EXPECT_FLOAT_EQ(sum[0], 0.5f * c.left) << c.pan << " " << c.volume;
        EXPECT_FLOAT_EQ(sum[1], -0.25f * c.right) << c.pan << " " << c.volume;
        // Same order as in TearDown: the mixer first, then the sources its voices use.
        mixer.reset();
        sources.clear();
    }
}

// The two volumes differ so that a mix-up is visible: 0.5 * 0.5 gives 0.25, whereas the sound
// volume would give 0.125.
TEST_F(MixerTest, MusicVoicesUseTheMusicVolume) {
    openMixer();
    mixer->musicVolume = 0.5f;
    mixer->soundVolume = 0.25f;
    MixerOGGstatic* source = knownSource(8, false, 2, [](int) { return 0.5f; });
    startVoice(source, true);
    EXPECT_FLOAT_EQ(mixFrames(1)[0], 0.25f);
}

// A created voice waits until play is called. Its cursor must not move meanwhile, so the first
// frame heard later is still frame 0.
TEST_F(MixerTest, VoiceThatIsNotPlayingAddsNothingAndKeepsItsPlace) {
    openMixer();
    MixerOGGstatic* source = knownSource(8, false);
    int id = mixer->createChannel(source, false);
    EXPECT_FALSE(mixer->isPlaying(id));
    std::vector<float> sum = mixFrames(4);
    EXPECT_EQ(sum, std::vector<float>(8, 0.0f));
    EXPECT_EQ(mixer->findChannel(id)->playCursor, 0);
    mixer->play(id);
    EXPECT_TRUE(mixer->isPlaying(id));
    EXPECT_FLOAT_EQ(mixFrames(1)[0], 0.001f);
}

TEST_F(MixerTest, NonLoopingSourceEndsAfterItsLastFrame) {
    openMixer();
    MixerOGGstatic* source = knownSource(100, false);
    int id = startVoice(source);
    // Asks for 50 frames more than the source has, so the end falls inside the callback and the
    // rest must be silence.
    std::vector<float> sum = mixFrames(150);
    EXPECT_FLOAT_EQ(sum[2 * 99], 0.1f);
    EXPECT_EQ(sum[2 * 100], 0.0f);
    // The pass after the last frame finds the end, within the same callback.
    EXPECT_FALSE(mixer->isPlaying(id));
    EXPECT_EQ(mixer->findChannel(id), nullptr);
    // An ended voice can no longer be found by id but still counts until update deletes it.
    EXPECT_EQ(mixer->getCount(), 1) << "kept until update";
    mixer->update();
    EXPECT_EQ(mixer->getCount(), 0);
}

TEST_F(MixerTest, LoopingSourceWrapsWithinOneCallback) {
    openMixer();
    MixerOGGstatic* source = knownSource(100, true);
    int id = startVoice(source);
    // 250 frames from a source of 100 wrap twice, at frames 100 and 200; frame 249 therefore plays
    // source frame 49.
    std::vector<float> sum = mixFrames(250);
    for (int k : {0, 99, 100, 101, 199, 200, 249})
        EXPECT_FLOAT_EQ(sum[2 * k], 0.001f * static_cast<float>(k % 100 + 1)) << k;
    EXPECT_TRUE(mixer->isPlaying(id));
}

// The step is the voice's frequency divided by the device rate, and output frame j reads source
// frame floor(j * step). With step 1.5 the positions 0, 1.5, 3, 4.5 read frames 0, 1, 3, 4.
// Nothing is interpolated, so the values match source samples.
TEST_F(MixerTest, ResamplingTakesTheNearestLowerSourceFrame) {
    struct Case {
        int deviceFreq;
        float frequency;
        std::vector<int> frames;  // the source frames of the first output frames
    };
    const Case cases[] = {
        {22050, 33075.0f, {0, 1, 3, 4, 6, 7, 9}},                                        // step 1.5
        {44100, 22050.0f, {0, 0, 1, 1, 2, 2, 3}},                                        // every frame twice
        {22050, 22050.0f, {0, 1, 2, 3, 4, 5, 6}}, {22050, 0.0f, {0, 0, 0, 0, 0, 0, 0}},  // held on its frame
        {22050, -500.0f, {0, 0, 0, 0, 0, 0, 0}},                                         // never before the start
    };
    for (const Case& c : cases) {
        openMixer(c.deviceFreq);
        MixerOGGstatic* source = knownSource(64, false);
        int id = mixer->createChannel(source, false);
        mixer->setFrequency(id, c.frequency, 0.0);
        mixer->play(id);
        std::vector<float> sum = mixFrames(static_cast<int>(c.frames.size()));
        for (size_t j = 0; j < c.frames.size(); ++j)
            EXPECT_FLOAT_EQ(sum[2 * j], 0.001f * static_cast<float>(c.frames[j] + 1)) << c.frequency << " frame " << j;
        mixer.reset();
        sources.clear();
    }
}

TEST_F(MixerTest, FractionalPositionIsDroppedAtTheEndOfEachPass) {
    openMixer();
    MixerOGGstatic* source = knownSource(64, false);
    int id = mixer->createChannel(source, false);
    mixer->setFrequency(id, 33075.0f, 0.0);  // step 1.5
    mixer->play(id);
    mixFrames(3);  // positions 0, 1.5, 3 -> the pass ends at 4.5
    // The cursor counts floats: 4.5 is cut to frame 4, which is index 8. The next pass then starts
    // at frame 4, whose value is 0.005.
    EXPECT_EQ(mixer->findChannel(id)->playCursor, 8);
    EXPECT_FLOAT_EQ(mixFrames(1)[0], 0.005f);
}

TEST_F(MixerTest, RampsAreCountedInDeviceFrames) {
    openMixer();
    MixerOGGstatic* source = knownSource(64, true, 2, [](int) { return 0.5f; });
    int id = startVoice(source);
    mixer->setVolume(id, 0.5f, 0.5);
    MixerChannel* channel = mixer->findChannel(id);
    // 0.5 seconds at 22050 Hz are 11025 steps. The channel keeps volume in thousandths, so going
    // from 1.0 to 0.5 is a change of -500 spread over those steps.
    EXPECT_EQ(channel->volumeSteps, 11025);
    EXPECT_FLOAT_EQ(channel->volumeDelta, -500.0f / 11025.0f);
    // Shorter than one frame: at once, and it cancels the running ramp.
    mixer->setVolume(id, 0.25f, 1.0 / 44100.0);
    EXPECT_EQ(channel->volumeSteps, 0);
    EXPECT_EQ(channel->volume, 250.0f);

    // The two ramps have different lengths and run side by side. The source is constant, so the
    // changing frequency cannot disturb the samples used to check the pan.
    mixer->setPan(id, 1.0f, 10.0 / 22050.0);
    mixer->setFrequency(id, 44100.0f, 4.0 / 22050.0);
    EXPECT_EQ(channel->panSteps, 10);
    EXPECT_EQ(channel->frequencySteps, 4);
    // Twelve frames outlast both ramps, which shows that they stop at their targets. The volume is
    // 0.25 by now, so the left side starts from 0.5 * 0.25 = 0.125 before pan is applied.
    std::vector<float> sum = mixFrames(12);
    // The ramp moves before each frame is mixed: pan 100, 200, ... 1000.
    for (int j = 0; j < 10; ++j) EXPECT_NEAR(sum[2 * j], 0.125f * (1.0f - 0.1f * static_cast<float>(j + 1)), 1e-6) << j;
    EXPECT_EQ(sum[2 * 10], 0.0f);
    EXPECT_EQ(channel->panSteps, 0);
    EXPECT_EQ(channel->frequencySteps, 0);
    EXPECT_FLOAT_EQ(channel->frequency, 44100.0f);
}

TEST_F(MixerTest, FrequencyRampChangesTheStepEveryFrame) {
    openMixer();
    MixerOGGstatic* source = knownSource(64, false);
    int id = startVoice(source);
    // 22050 -> 66150 over 4 frames: steps 1.5, 2, 2.5, 3, then 3; each frame's step
    // is set before that frame is mixed.
    mixer->setFrequency(id, 66150.0f, 4.0 / 22050.0);
    std::vector<float> sum = mixFrames(6);
    // The steps add up to positions 0, 1.5, 3.5, 6, 9 and 12, each rounded down to a source frame.
    const int frames[] = {0, 1, 3, 6, 9, 12};
    for (int j = 0; j < 6; ++j) EXPECT_FLOAT_EQ(sum[2 * j], 0.001f * static_cast<float>(frames[j] + 1)) << j;
}

TEST_F(MixerTest, FadeToSilenceEndsTheVoiceAtTheLastFrameOfItsRamp) {
    openMixer();
    // The source loops, so running out of data cannot be what ends the voice.
    MixerOGGstatic* source = knownSource(64, true, 2, [](int) { return 0.5f; });
    int id = startVoice(source);
    mixer->setVolume(id, 0.0f, 100.0 / 22050.0);
    std::vector<float> sum = mixFrames(150);
    // The ramp drops 10 thousandths per frame and moves before mixing: frame 0 has gain 0.99 and
    // frame 98 has 0.01. Frame 99 reaches zero, which ends the voice.
    EXPECT_FLOAT_EQ(sum[0], 0.5f * 0.99f);
    EXPECT_NEAR(sum[2 * 98], 0.5f * 0.01f, 1e-5);
    EXPECT_EQ(sum[2 * 99], 0.0f) << "the 100th frame is not mixed";
    EXPECT_EQ(sum[2 * 120], 0.0f);
    EXPECT_FALSE(mixer->isPlaying(id));
    mixer->update();
    EXPECT_EQ(mixer->getCount(), 0);
}

// Unlike a ramp down to zero, a volume of zero set with no duration leaves the voice playing, so
// it can be turned up again later.
TEST_F(MixerTest, SilenceSetAtOnceKeepsTheVoice) {
    openMixer();
    MixerOGGstatic* source = knownSource(64, true);
    int id = startVoice(source);
    mixer->setVolume(id, 0.0f, 0.0);
    EXPECT_EQ(mixFrames(100), std::vector<float>(200, 0.0f));
    mixer->update();
    EXPECT_TRUE(mixer->isPlaying(id));
}

// The limit is counted per source: the voice on `other` neither uses up a place of `limited` nor
// gets cut for it.
TEST_F(MixerTest, VoiceLimitCutsTheOldestLiveVoiceOfTheSource) {
    openMixer();
    MixerOGGstatic* limited = knownSource(64, false, 3);
    MixerOGGstatic* other = knownSource(64, false, 3);
    int a = startVoice(limited);
    int otherId = startVoice(other);
    int b = startVoice(limited);
    int c = startVoice(limited);
    // The fourth voice exceeds the limit of 3, so `a`, the oldest, is removed at once, without
    // waiting for update. That leaves b, c, d and otherId, hence the count of 4.
    int d = startVoice(limited);
    EXPECT_EQ(d, c + 1);
    EXPECT_EQ(mixer->findChannel(a), nullptr);
    for (int id : {b, c, d, otherId}) EXPECT_TRUE(mixer->isPlaying(id)) << id;
    EXPECT_EQ(mixer->getCount(), 4);

    // A voice that ended but is not yet deleted does not count.
    mixer->setVolume(b, 0.0f, 1.0 / 22050.0);
    mixFrames(1);
    int e = startVoice(limited);
    EXPECT_TRUE(mixer->isPlaying(c));
    EXPECT_TRUE(mixer->isPlaying(e));

    MixerOGGstatic* single = knownSource(64, false, 0);  // 0 acts as 1
    int f = startVoice(single);
    int g = startVoice(single);
    EXPECT_EQ(mixer->findChannel(f), nullptr);
    EXPECT_TRUE(mixer->isPlaying(g));
}

TEST_F(MixerTest, IdsAreNeverReusedAndUnknownIdsAreIgnored) {
    openMixer();
    MixerOGGstatic* source = knownSource(8, false);
    int a = startVoice(source);
    mixer->stopChannel(a);
    int b = startVoice(source);
    EXPECT_EQ(b, a + 1);
    // `a` was stopped, and -1 and 999 were never given out. Since ids are not reused, a late call
    // with an old id cannot reach the newer voice b.
    for (int id : {a, -1, 999}) {
        mixer->play(id);
        mixer->setVolume(id, 0.5f, 0.0);
        mixer->setPan(id, 0.5f, 0.0);
        mixer->setFrequency(id, 100.0f, 0.0);
        mixer->setPlayPosition(id, 0.5f);
        mixer->stopChannel(id);
        EXPECT_FALSE(mixer->isPlaying(id));
    }
    EXPECT_TRUE(mixer->isPlaying(b));
    EXPECT_EQ(mixer->getCount(), 1);
}

// The cursor must be even, or playback would start on a right sample and swap the sides. 501
// frames are 1002 floats; half of that is 501, which is lowered to 500. A negative fraction starts
// at 0.
TEST_F(MixerTest, PlayPositionIsAnEvenFractionOfTheData) {
    openMixer();
    struct Case {
        int frames;
        float fraction;
        int cursor;
    };
    for (Case c : {Case{501, 0.5f, 500}, Case{503, 0.5f, 502}, Case{501, 0.0f, 0}, Case{501, -0.5f, 0}}) {
        MixerOGGstatic* source = knownSource(c.frames, false);
        int id = mixer->createChannel(source, false);
        mixer->setPlayPosition(id, c.fraction);
        EXPECT_EQ(mixer->findChannel(id)->playCursor, c.cursor) << c.frames << " " << c.fraction;
    }
}

TEST_F(MixerTest, StopSourceRemovesEveryVoiceOfIt) {
    openMixer();
    MixerOGGstatic* source = knownSource(8, false);
    MixerOGGstatic* other = knownSource(8, false);
    startVoice(source);
    // This voice is never played, yet stopSource has to remove it as well.
    mixer->createChannel(source, false);
    int kept = startVoice(other);
    mixer->stopSource(source);
    EXPECT_EQ(mixer->getCount(), 1);
    EXPECT_TRUE(mixer->isPlaying(kept));
}

TEST_F(MixerTest, SeveralVoicesOfOneSoundKeepTheirOwnCursors) {
    openMixer();
    MixerOGGstatic* source = knownSource(64, false);
    startVoice(source);
    mixFrames(10);
    startVoice(source);
    // The first voice has reached frame 10 (0.011) while the second starts at frame 0 (0.001).
    std::vector<float> sum = mixFrames(1);
    EXPECT_FLOAT_EQ(sum[0], 0.011f + 0.001f);
}

TEST_F(MixerTest, ZeroLengthSoundEndsAtItsFirstPass) {
    openMixer();
    for (bool loop : {false, true}) {
        MixerOGGstatic* source = knownSource(64, loop);
        // Emptied after decoding. A looping voice has no frame to wrap to here, so it must end
        // just like one that does not loop.
        source->pcmLength = 0;
        int id = mixer->createChannel(source, false);
        mixer->play(id);
        mixFrames(4);
        EXPECT_FALSE(mixer->isPlaying(id)) << loop;
    }
}

// The sides 0.5 and -0.25 average to 0.125, which is written as 0.125 * 32760 = 4095. Eight bytes
// hold four mono 16-bit frames, so index 3 is the last one.
TEST_F(MixerTest, MonoDeviceGetsBothSidesAveraged) {
    mixer = std::make_unique<Mixer>(deviceSpec(22050, AUDIO_S16LSB, 64, 1));
    MixerOGGstatic* source = knownSource(8, false, 2, [](int) { return 0.5f; });
    startVoice(source);
    std::vector<Uint8> bytes(8, 0xEE);
    mixer->mix(bytes.data(), 8);
    EXPECT_FLOAT_EQ(mixer->pMixBuffer[0], 0.125f);
    EXPECT_EQ(reinterpret_cast<const Sint16*>(bytes.data())[3], 4095);
}

// Streamed sources, over real Ogg data.
class MixerStreamTest : public MixerTest {
protected:
    // A stream is built with a playback limit of 1, the value its constructor requires. It
    // receives a pointer into `ogg`, and each caller keeps that string in a local while it mixes.
    MixerOGGstream* streamOf(const std::string& ogg, bool loop) {
        sources.push_back(
            std::make_unique<MixerOGGstream>(reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size(), loop, 1));
        return static_cast<MixerOGGstream*>(sources.back().get());
    }
};

// 2000 frames from 700 wrap at 700 and 1400 within a single callback. Rate and volume leave the
// samples unchanged, so they must equal the reference exactly; a gap, repeat or lost frame at a
// chunk border or at the loop point would fail.
TEST_F(MixerStreamTest, LoopingStreamContinuesWithItsFirstChunk) {
    const int frames = 700;
    std::string ogg = testsupport::sineOgg(frames, 2, 22050);
    OggPcm reference;
    ASSERT_TRUE(decodeOggVorbis(ogg.data(), ogg.size(), reference));
    openMixer(22050, AUDIO_S16LSB, 2048);
    MixerOGGstream* stream = streamOf(ogg, true);
    int id = startVoice(stream, true);
    std::vector<float> sum = mixFrames(2000);
    for (int k = 0; k < 2000; ++k) {
        ASSERT_EQ(sum[2 * k], reference.samples[2 * (k % frames)]) << k;
        ASSERT_EQ(sum[2 * k + 1], reference.samples[2 * (k % frames) + 1]) << k;
    }
    EXPECT_TRUE(mixer->isPlaying(id));
    // A refilled chunk must still fit the buffer allocated for it.
    EXPECT_LE(stream->pcmLength, stream->pcmCapacity);
}

TEST_F(MixerStreamTest, StreamWithoutLoopEndsAndANewVoiceStartsItAgain) {
    const int frames = 700;
    std::string ogg = testsupport::sineOgg(frames, 1, 22050);
    OggPcm reference;
    ASSERT_TRUE(decodeOggVorbis(ogg.data(), ogg.size(), reference));
    openMixer(22050, AUDIO_S16LSB, 1024);
    MixerOGGstream* stream = streamOf(ogg, false);
    EXPECT_NE(logText().find("MixerOGG(): \t22050 Hz, mono."), std::string::npos);
    int first = startVoice(stream, true);
    std::vector<float> sum = mixFrames(1000);
    // The mono reference has one float per frame while the mix has two, so frame 699 is index 699
    // in one and 2 * 699 in the other.
    EXPECT_EQ(sum[2 * 699], reference.samples[699]);
    EXPECT_EQ(sum[2 * 699 + 1], reference.samples[699]) << "mono plays on both sides";
    EXPECT_EQ(sum[2 * 700], 0.0f);
    mixFrames(1);
    EXPECT_FALSE(mixer->isPlaying(first));

    mixer->update();
    // The stream was read to its end by the first voice, so the new one depends on it being
    // rewound.
    int second = startVoice(stream, true);
    sum = mixFrames(10);
    EXPECT_EQ(sum[0], reference.samples[0]);
    EXPECT_EQ(sum[18], reference.samples[9]);
    EXPECT_TRUE(mixer->isPlaying(second));
}

TEST_F(MixerStreamTest, ANewVoiceCutsThePlayingOneAndRestartsFromTheBeginning) {
    std::string ogg = testsupport::sineOgg(3000, 2, 22050);
    OggPcm reference;
    ASSERT_TRUE(decodeOggVorbis(ogg.data(), ogg.size(), reference));
    openMixer(22050, AUDIO_S16LSB, 1024);
    MixerOGGstream* stream = streamOf(ogg, true);
    int first = startVoice(stream, true);
    // Moves the stream well past its start; without a restart the second voice would go on from
    // about frame 1000.
    mixFrames(1000);
    int second = startVoice(stream, true);
    // With a limit of 1, creating the second voice removes the first, so two voices never read the
    // one stream position.
    EXPECT_EQ(mixer->findChannel(first), nullptr);
    std::vector<float> sum = mixFrames(4);
    // Index 2 is the left sample of frame 1.
    EXPECT_EQ(sum[2], reference.samples[2]);
    EXPECT_TRUE(mixer->isPlaying(second));
}

using MixerSourceDeathTest = MixerTest;

// These checks sit in the source constructors, so no mixer is opened.
TEST_F(MixerSourceDeathTest, BadSourcesAreFatal) {
    const std::string notOgg(200, 'x');
    // The expected message is matched as a regular expression, hence the escaped parentheses.
    EXPECT_JOV_FATAL(MixerOGGstatic(reinterpret_cast<const unsigned char*>(notOgg.data()), notOgg.size(), false, 2),
                     "ov_open_callbacks\\(this, &vf, NULL, 0, cb\\)==0");
    // This data is real Ogg Vorbis, so it gets past opening and is refused for its channel count.
    std::string threeChannels = testsupport::sineOgg(500, 3, 22050);
    EXPECT_JOV_FATAL(
        {
            MixerOGGstatic s(reinterpret_cast<const unsigned char*>(threeChannels.data()), threeChannels.size(), false,
                             2);
        },
        "Unhandled number of channels: 3");
    // The data itself is usable here; the limit of 2 is what makes the constructor fail.
    const std::string& ogg = silentOgg(100);
    EXPECT_JOV_FATAL(MixerOGGstream(reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size(), true, 2),
                     "maxPlaybacks==1");
}

}  // namespace
