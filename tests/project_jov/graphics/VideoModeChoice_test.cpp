// The video-mode choice as a table of requests, display modes and desktops.
#include "VideoModeChoice.h"

#include <gtest/gtest.h>

namespace {

// Each table row is passed to chooseVideoMode and its answer compared field by field. The three
// helpers build the possible display answers: a list of modes, no mode at all, or any size. No
// display is opened, since the desktop size is just another argument.
FullScreenModes listed(std::vector<VideoMode> modes) {
    FullScreenModes m;
    m.kind = FullScreenModes::LISTED;
    m.modes = std::move(modes);
    return m;
}

FullScreenModes none() { return FullScreenModes(); }

FullScreenModes all() {
    FullScreenModes m;
    m.kind = FullScreenModes::ALL;
    return m;
}

}  // namespace

TEST(ChooseVideoMode, Table) {
    const FullScreenModes three = listed({{1024, 768}, {800, 600}, {640, 480}});
    // The fields up to dw and dh are the arguments in call order, dw and dh being the desktop
    // size; the rest is the expected answer.
    struct Case {
        const char* what;
        bool full;
        int w, h;
        FullScreenModes modes;
        int dw, dh;
        bool outFull;
        int outW, outH;
        bool reverted;
    };
    // A window takes the widest standard size that is no wider than the request and smaller than
    // the desktop: 800x600 on an 800x600 desktop becomes 640x480. A listed full-screen mode must
    // fit the request in both directions, so 800x500 passes over 800x600 for 640x480; if none
    // fits, the narrowest is taken. When full screen is impossible the requested size is dropped
    // too, and 640x480 on a 1280x1024 desktop becomes a 1024x768 window.
    const Case cases[] = {
        {"default on a large desktop", true, 640, 480, listed({{1280, 1024}, {800, 600}, {640, 480}}), 1280, 1024, true,
         640, 480, false},
        {"window fits", false, 800, 600, none(), 1024, 768, false, 800, 600, false},
        {"window as large as the desktop steps down", false, 800, 600, none(), 800, 600, false, 640, 480, false},
        {"largest standard width not above the request", false, 1000, 900, none(), 1280, 1024, false, 800, 600, false},
        {"requested height plays no part", false, 640, 1000, none(), 1280, 1024, false, 640, 480, false},
        {"tiny request on a tiny desktop", false, 200, 150, none(), 100, 100, false, 320, 240, false},
        {"window beyond the largest standard size", false, 4000, 3000, none(), 1920, 1080, false, 1024, 768, false},
        {"full screen between modes", true, 900, 700, three, 1280, 1024, true, 800, 600, false},
        {"full screen below every mode takes the narrowest", true, 600, 400, three, 1280, 1024, true, 640, 480, false},
        {"a mode fitting in width only is never best", true, 800, 500, listed({{800, 600}, {640, 480}}), 1280, 1024,
         true, 640, 480, false},
        {"first of equal widths is the narrowest", true, 100, 100, listed({{640, 480}, {640, 400}}), 1280, 1024, true,
         640, 480, false},
        {"no full-screen mode reverts to the largest window", true, 640, 480, none(), 1280, 1024, false, 1024, 768,
         true},
        {"no full-screen mode on a small desktop", true, 640, 480, none(), 800, 600, false, 640, 480, true},
        {"any size: the request when the desktop holds it", true, 640, 480, all(), 1280, 1024, true, 640, 480, false},
        {"any size: the desktop when the request is larger", true, 2000, 480, all(), 1280, 1024, true, 1280, 1024,
         false},
    };
    for (const Case& c : cases) {
        const VideoModeChoice r = chooseVideoMode(c.full, c.w, c.h, c.modes, c.dw, c.dh);
        EXPECT_EQ(r.fullScreen, c.outFull) << c.what;
        EXPECT_EQ(r.width, c.outW) << c.what;
        EXPECT_EQ(r.height, c.outH) << c.what;
        EXPECT_EQ(r.revertedToWindow, c.reverted) << c.what;
        // Expected from the inputs instead of a column: true just for a full-screen request on a
        // display that takes any size.
        EXPECT_EQ(r.allResolutions, c.modes.kind == FullScreenModes::ALL && c.full) << c.what;
    }
}
