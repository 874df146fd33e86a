// The program on a machine without a usable sound device starts, plays a
// game and ends cleanly, muted. While it runs, a second start on the same
// folders (and the same display, with the pointer grabbed by the first) says
// that the program is already running and ends on its own, without waiting
// for the pointer, leaving every file of the first run as it was.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <map>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// The warp and the selection before play run on the program's own time, at
// most a twentieth of a second a frame: a loaded machine's longer frames
// stretch them. A failure limit.
constexpr double PLAY_SECONDS = 300.0;
// A second start that waited for the first's pointer would wait for good.
constexpr double EXIT_SECONDS = 60.0;

// The HUD's hearts are a warm red (about 235, 66, 94).
bool reddish(const std::string& colour) {
    if (colour.size() != 7) return false;
    const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
    return (rgb >> 16 & 0xFF) > 180 && (rgb >> 8 & 0xFF) < 120 && (rgb & 0xFF) < 130;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") files[name] = readWholeFile(folder + "/" + name);
        }
        closedir(dir);
    }
    return files;
}

}  // namespace

TEST(SecondStart, WithoutASoundDeviceItPlaysMutedAndASecondStartOnItsFoldersLeavesItAlone) {
    ProgramRun first;
    ASSERT_TRUE(first.startWith({{"SDL_AUDIODRIVER", "nosuch"}}));
    ASSERT_TRUE(first.waitForLog("Global initialization complete at t=", START_SECONDS)) << first.output();
    const std::string window = first.focusWindow();
    ASSERT_FALSE(window.empty()) << first.output();
    EXPECT_TRUE(contains(first.log(), "JovAudio(): No usable sound device (")) << first.log().substr(0, 4000);
    EXPECT_TRUE(contains(first.log(), "sound has been muted for this run.")) << first.log().substr(0, 4000);

    // A game of one: the sounds of the shots play on no device.
    Player player(first, window);
    ASSERT_TRUE(player.passTheLogo());
    ASSERT_TRUE(player.enterName("Ada"));
    player.clickView(0, 0);  // Start
    EXPECT_TRUE(first.waitFor(
        [&] {
            first.xdotool("keydown space sleep 0.4 keyup space");
            return reddish(first.pixelOf("root", 85, 10));
        },
        PLAY_SECONDS))
        << "player 1's HUD";
    first.xdotool("keydown space keydown Left sleep 2 keyup Left keydown Right sleep 2 keyup Right keyup space");

    // The second start, from the same folder, while the first holds the pointer.
    const std::string savedFolder = first.appData + "/2.80";
    const std::map<std::string, std::string> savedBefore = filesIn(savedFolder);
    ASSERT_TRUE(savedBefore.count("Dodazed.cfg"));
    const std::string logBefore = first.log();
    ProgramRun second;
    second.shareFoldersWith(first);
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.waitForExit(EXIT_SECONDS), 0) << second.output();
    EXPECT_TRUE(contains(second.output(), "main(): The program is already running on the data folder '" + savedFolder +
                                              "/': this start ends."))
        << second.output();
    EXPECT_TRUE(contains(second.output(), "The log file is in use by another run of the program")) << second.output();
    EXPECT_EQ(filesIn(savedFolder), savedBefore) << "no file of the first run's data folder changed";
    EXPECT_EQ(first.log().rfind(logBefore, 0), 0u) << "the first run's log goes on whole";

    // The first run goes on, and ends cleanly with its files saved.
    first.signal(SIGTERM);
    EXPECT_EQ(first.waitForExit(EXIT_SECONDS), 0) << first.output();
    const std::string log = first.log();
    EXPECT_TRUE(contains(log, "Done. Clean exit.")) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
    EXPECT_FALSE(contains(log, "already running"));
    for (const char* file : {"Dodazed.hst", "Dodazed.pro", "Dodazed.cfg"}) {
        EXPECT_TRUE(fileExists(first.savedFile(file))) << file;
    }
    EXPECT_FALSE(fileExists(first.savedFile("crash.Dodazed.log")));
}
