// Both ending screens over the generated data set: the text and the final
// picture drawn, each closed at once by a press, and the final picture's
// overlay shown only after its first minute, at the top of the view.
#include "ContextEnding.h"
#include "ContextFinalScreen.h"
#include "SceneScreens.h"

namespace {

using scenescreens::SceneScreens;

TEST_F(SceneScreens, TheEndingScreensAreDrawnAndClosedByAPress) {
    shootAndClose({
        {"ending-text",
         [] {
             auto* ending = new ContextEnding();
             // Half-way through the text: its rise is the unit tests' business.
             ending->scroll = 50;
             return ending;
         },
         2.2},
    });

    // The pan (over at 51.2 s) is the unit tests' business too: here the
    // camera starts where it ends and the clock shortly before the minute.
    auto* final = new ContextFinalScreen();
    final->savedCameraX = 0.0;
    static_cast<Context*>(final)->time = 57.5;
    stack->pushContext(final);
    const std::vector<uint32_t> before = frameAt(final, 59.95);
    const std::vector<uint32_t> after = frameAt(final, 60.05);
    keepForPerson(before, "final-picture");
    keepForPerson(after, "final-picture-overlay");
    EXPECT_GT(colours(before), 16);
    int changed = 0;
    for (int y = 0; y < 480; y += 2) {
        for (int x = 0; x < 640; x += 2) {
            if (pixelAt(before, x, y) == pixelAt(after, x, y)) continue;
            ASSERT_LT(y, 200) << "the overlay hangs from the top: " << x << ", " << y;
            ++changed;
        }
    }
    EXPECT_GT(changed, 100);
    close(final, MOUSE_RIGHT);
}

}  // namespace
