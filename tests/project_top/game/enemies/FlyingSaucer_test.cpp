// The flying saucer alone in a game, with a real mixer on the dummy audio
// driver: its crossing, its shots, and its engine that falls silent however
// the saucer leaves play.
#include "FlyingSaucer.h"

#include <gtest/gtest.h>

#include <memory>

#include "EnemyBulletNeutron.h"
#include "EnemyPlayTest.h"
#include "Jov.h"
#include "JovAudio.h"
#include "Mixer.h"
#include "MixerChannel.h"
#include "OggTestData.h"
#include "SoundChannel.h"
#include "TestSupport.h"

namespace {

class FlyingSaucerTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        engineFiles.useLooseFiles();
        audio = std::make_unique<JovAudio>();
        jov()->audio = audio.get();
        testsupport::writeWholeFile("engine.ogg", testsupport::sineOgg(22050, 1, 22050));
        engine = std::make_unique<Sound>(JString("engine.ogg"), true, 4);
        app->wav_jetsonsEngine = new QroSound(engine.get());
        app->gameResourceRoot->add(app->wav_jetsonsEngine);
        play(1);
    }
    void TearDown() override {
        endGame();
        engine.reset();
        audio.reset();
        jov()->audio = nullptr;
        EnemyPlayTest::TearDown();
    }
    // A game that ends with audio brings back the menu music, which this
    // test has not loaded: the lists go first, with the mixer running.
    void endGame() {
        if (game == nullptr) return;
        game->enemies->deleteChildren();
        jov()->audio = nullptr;
        delete game;
        game = nullptr;
        jov()->audio = audio.get();
    }
    // The voice's pan, -1 hard left to 1 hard right (the mixer keeps thousandths).
    float pan(const FlyingSaucer* saucer) const {
        return audio->pMixer->findChannel(saucer->engineSound->channelId)->pan / 1000.0f;
    }

    std::unique_ptr<JovAudio> audio;
    std::unique_ptr<Sound> engine;
};

TEST_F(FlyingSaucerTest, CrossesAtItsSystemsSpeedFiringDownAndPanningItsEngine) {
    struct Case {
        int system;
        int step;
        int period;
    } cases[] = {{0, 5, 15}, {10, 15, 5}};
    for (const Case& c : cases) {
        endGame();
        play(1);
        game->system = c.system;
        auto* saucer = spawn(new FlyingSaucer(-50, 80));
        saucer->invulnerable = true;
        EXPECT_TRUE(saucer->engineSound->isPlaying());
        EXPECT_FLOAT_EQ(pan(saucer), -1.0f) << "hard left until its first frame";
        const int firstFrame = theJov->frameCount;
        int shotsDue = 0;
        for (int i = 0; i < 30; ++i) {
            if ((firstFrame + i) % c.period == 0) ++shotsDue;
        }
        run(30);
        EXPECT_EQ(saucer->x, -50 + 30 * c.step) << c.system;
        EXPECT_FLOAT_EQ(pan(saucer), 2.0f * static_cast<float>(saucer->x) / 640.0f - 1.0f);
        EXPECT_EQ(static_cast<int>(all<EnemyBulletNeutron>(game->enemyShots.get()).size()), shotsDue) << c.system;
    }
}

TEST_F(FlyingSaucerTest, ItsEngineFallsSilentHoweverItLeavesPlay) {
    // Killed.
    auto* shot = spawn(new FlyingSaucer(300, 80));
    run(1);
    const int killedVoice = shot->engineSound->channelId;
    shot->damage(100, 0);
    EXPECT_FALSE(audio->pMixer->isPlaying(killedVoice));
    EXPECT_EQ(game->players[0]->score, 1000);

    // Flown off the right edge.
    auto* crossing = spawn(new FlyingSaucer(670, 80));
    run(1);
    const int crossingVoice = crossing->engineSound->channelId;
    run(2);
    EXPECT_TRUE(all<FlyingSaucer>(game->enemies.get()).empty());
    EXPECT_FALSE(audio->pMixer->isPlaying(crossingVoice));

    // Paused, then back in play.
    auto* paused = spawn(new FlyingSaucer(100, 80));
    run(1);
    game->onDeactivate(false);
    EXPECT_FALSE(paused->engineSound->isPlaying());
    run(1);
    EXPECT_TRUE(paused->engineSound->isPlaying()) << "running again once the game is back";

    // The game ends with the saucer in play.
    const int lastVoice = paused->engineSound->channelId;
    endGame();
    EXPECT_FALSE(audio->pMixer->isPlaying(lastVoice));
}

}  // namespace
