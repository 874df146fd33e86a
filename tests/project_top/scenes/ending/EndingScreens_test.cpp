// The two ending screens without a window: when the scrolling text is over,
// how the final picture pans, and which music they leave playing.
#include <gtest/gtest.h>

#include "CameraOffset.h"
#include "ContextEnding.h"
#include "ContextFinalScreen.h"
#include "SceneStackTest.h"

namespace {

using EndingScreensTest = SceneStackTest;

TEST_F(EndingScreensTest, TheEndingTextFinishesOnceItsLastLiveLineHasLeftTheView) {
    struct Case {
        const char* name;
        int skippedFromEnd;
        int frames;
    };
    // The last of the 26 lines starts at y 1095 and rises a pixel a frame;
    // it has left once it is above -100. Skipped lines take no place.
    const Case cases[] = {
        {"all lines", 0, 1197}, {"the last line skipped", 1, 1175}, {"the last three skipped", 3, 1131}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* ending = new ContextEnding();
        ASSERT_EQ(ending->getCount(), ContextEnding::LINES);
        BasicLink* line = ending->tail;
        for (int i = 0; i < c.skippedFromEnd; ++i, line = line->prev) line->bSkip = 1;
        EXPECT_EQ(runUntilGone(ending, 2000), c.frames);
    }
}

TEST_F(EndingScreensTest, TheFinalPicturePansToTheEndingPictureAndStaysUntilClosed) {
    auto* final = new ContextFinalScreen();
    const CameraOffset& camera = CameraOffset::get();
    int frame = 0;
    EXPECT_EQ(runUntilGone(final, 1400,
                           [&] {
                               ++frame;
                               const double expected = frame < 1280 ? -1280.0 + frame : 0.0;
                               ASSERT_EQ(camera.x, expected) << frame;
                               ASSERT_EQ(camera.y, 0.0);
                           }),
              1400);
}

TEST_F(EndingScreensTest, TheFinalPicturePlaysTheVictoryMusicOnlyWhenMusicIsWantedAndKeepsIt) {
    for (const bool musicWanted : {true, false}) {
        SCOPED_TRACE(musicWanted);
        audio->playMusic(sceneMusic());
        app->config.bInGameMusic = musicWanted;
        auto* final = new ContextFinalScreen();
        const SoundStream* expected = musicWanted ? winMusic() : sceneMusic();
        EXPECT_EQ(audio->pMusic, expected);
        runUntilGone(final, 10);
        EXPECT_EQ(audio->pMusic, expected) << "the music plays on after the screen";
    }
}

}  // namespace
