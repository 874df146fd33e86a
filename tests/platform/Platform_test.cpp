/*
 * Tries the platform layer on the real file system, environment, console and clock. The path and
 * file tests work inside temporary folders, and scoped objects set the variables and the working
 * folder that the path functions depend on. The temporary folder is declared first and so
 * destroyed last, outliving the scoped changes that point into it. The last clock test talks to a
 * separate probe program: readings come back through a pipe, and a file tells the faked clock how
 * far to step.
 */
#include "Platform.h"
#include "TestSupport.h"
#include "WorkingFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

using testsupport::fileExists;
using testsupport::readWholeFile;
using testsupport::ScopedEnv;
using testsupport::ScopedWorkingFolder;
using testsupport::TempDir;
using testsupport::writeWholeFile;

namespace {

// A missing path gives false, not an exception; a relative one is looked up from the current
// working folder.
bool isFolder(const std::string& path) { return std::filesystem::is_directory(path); }

// Every row of the folder table, each in a fresh working folder and home.
TEST(AppDataPath, FolderTable) {
    struct Row {
        const char* name;
        // The first two flags say which environment variables are set, the third is the argument
        // of the call.
        bool home;
        bool portable;
        bool portableFlag;
        std::string expected;  // "<home>" / "<portable>" stand for the temporary folders
        // Folders that must exist after the call; an entry without a tag is relative to the row's
        // working folder.
        std::vector<std::string> created;
    } rows[] = {
        {"home only",
         true,
         false,
         true,
         "<home>/Library/Application Support/Orvane studios/Dodazed/2.80/",
         {"<home>/Library", "<home>/Library/Application Support",
          "<home>/Library/Application Support/Orvane studios/Dodazed/2.80"}},
        {"home only, flag false",
         true,
         false,
         false,
         "<home>/Library/Application Support/Orvane studios/Dodazed/2.80/",
         {"<home>/Library/Application Support/Orvane studios/Dodazed/2.80"}},
        {"neither", false, false, true, "./Orvane studios/Dodazed/2.80/", {"Orvane studios/Dodazed/2.80"}},
        {"portable, flag true", true, true, true, "<portable>/2.80/", {"<portable>/2.80"}},
        {"portable, flag false", true, true, false, "./", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir root;
        std::string work = root.file("work"), home = root.file("home"), portable = root.file("portable");
        // All three folders exist in every row, so a row differs only in its variables and its
        // flag.
        for (const std::string& dir : {work, home, portable}) std::filesystem::create_directory(dir);
        ScopedWorkingFolder inWork(work);
        // Null leaves the variable unset, which is not the same as setting it to an empty text.
        ScopedEnv homeVar("HOME", row.home ? home.c_str() : nullptr);
        ScopedEnv portableVar("U3_APP_DATA_PATH", row.portable ? portable.c_str() : nullptr);

        auto expand = [&](std::string text) {
            // Replaces the first occurrence of each tag, which is enough because no text holds a
            // tag twice.
            for (auto [tag, value] : {std::pair{"<home>", home}, std::pair{"<portable>", portable}}) {
                std::size_t at = text.find(tag);
                if (at != std::string::npos) text.replace(at, std::strlen(tag), value);
            }
            return text;
        };
        JString first = getAppDataPath(row.portableFlag);
        EXPECT_EQ(first, expand(row.expected));
        for (const std::string& dir : row.created) EXPECT_TRUE(isFolder(expand(dir))) << dir;
        EXPECT_EQ(hasPortableDataPath(), row.portable);
        // Nothing is cached and existing folders are left alone.
        EXPECT_EQ(getAppDataPath(row.portableFlag), first);
        // Without HOME the data goes directly under the working folder, with no Library level in
        // between.
        if (!row.home) {
            EXPECT_FALSE(isFolder(work + "/Library"));
        }
        // With the portable variable set and the flag false, the answer is "./" and nothing is
        // created, neither here nor in the portable folder.
        if (row.portable && !row.portableFlag) {
            EXPECT_TRUE(std::filesystem::is_empty(work));
            EXPECT_TRUE(std::filesystem::is_empty(portable));
        }
    }
}

TEST(AppDataPath, EmptyVariablesCountAsSet) {
    TempDir root;
    ScopedWorkingFolder inRoot(root.path());
    ScopedEnv portableVar("U3_APP_DATA_PATH", "");
    EXPECT_TRUE(hasPortableDataPath());
    // An unset variable would lead to a longer path ending in the version; the bare "./" shows
    // that the empty one was taken as set.
    EXPECT_EQ(getAppDataPath(false), "./");
}

TEST(AppDataPath, ApplicationSupportPath) {
    TempDir root;
    ScopedWorkingFolder inRoot(root.path());
    {
        // The inner block ends this override before the next one sets the same variable.
        ScopedEnv homeVar("HOME", nullptr);
        EXPECT_EQ(getApplicationSupportPath(), ".");
    }
    ScopedEnv homeVar("HOME", root.path().c_str());
    EXPECT_EQ(getApplicationSupportPath(), root.path() + "/Library/Application Support");
    EXPECT_TRUE(isFolder(root.path() + "/Library/Application Support"));
    // The result is empty even though the working folder was changed above, so a file name
    // appended to it stays relative.
    EXPECT_EQ(getWorkingFolderPath(), "");
}

TEST(FileOperations, ResultsOfTheStandardCalls) {
    TempDir dir;
    std::string a = dir.file("a"), b = dir.file("b"), sub = dir.file("sub");
    writeWholeFile(a, "x");
    EXPECT_TRUE(isFileReadable(a));
    EXPECT_FALSE(isFileReadable(dir.file("missing")));

    EXPECT_EQ(renameFile(a, b), 0);
    EXPECT_FALSE(fileExists(a));
    EXPECT_EQ(readWholeFile(b), "x");
    // The source is gone after the first rename, so the second must report failure.
    EXPECT_NE(renameFile(a, b), 0);

    EXPECT_EQ(deleteFile(b), 0);
    EXPECT_FALSE(fileExists(b));
    EXPECT_NE(deleteFile(b), 0);

    EXPECT_EQ(makeDirectory(sub), 0);
    EXPECT_TRUE(isFolder(sub));
    // Mode 0755, less whatever the umask takes away.
    auto mode = static_cast<unsigned>(std::filesystem::status(sub).permissions());
    // The owner must have full access, which holds as long as the umask takes none of the owner's
    // bits.
    EXPECT_EQ(mode & 0700u, 0700u);
    // Within 0777 the mask leaves 0022, so neither the group nor others may write. A umask of 022
    // gives 0755 and one of 077 gives 0700; both pass.
    EXPECT_EQ(mode & ~0755u & 0777u, 0u);
    EXPECT_EQ(makeDirectory(sub), -1);  // exists already
}

TEST(FileOperations, CopyFile) {
    TempDir dir;
    // 2500 is two blocks of 1024 and a rest of 452. The bytes at 0 and 256 are zero, so a copy
    // that treats the data as text would stop short.
    std::string odd(2500, '\0');
    for (std::size_t i = 0; i < odd.size(); ++i) odd[i] = static_cast<char>(i * 7);
    struct Case {
        const char* name;
        // No value means that there is no source file, as opposed to an empty one.
        std::optional<std::string> source;
    } cases[] = {
        {"not a multiple of the block", odd},
        {"exactly one block", std::string(1024, 'k')},
        {"empty", std::string()},
        {"missing source", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string from = dir.file("from"), to = dir.file("to");
        // Removes the source of the case before, without which the missing-source case would find
        // a file; the result does not matter.
        deleteFile(from);
        // The old content must vanish, also when the new content is shorter.
        writeWholeFile(to, "stale");
        if (c.source) writeWholeFile(from, *c.source);
        copyFile(from, to);
        EXPECT_TRUE(fileExists(to));
        // A missing source still empties the target, so a caller who needs the old file has to
        // check the source first.
        EXPECT_EQ(readWholeFile(to), c.source.value_or(""));
    }
}

TEST(Console, PrintError) {
    testing::internal::CaptureStdout();
    // The "%s" must come out as it is: the message is printed as text and not used as a format.
    printError("no archive 100%s");
    printError("");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** ERROR *** no archive 100%s\n*** ERROR *** \n");
}

// An exit status keeps only its low 8 bits, so -1 arrives as 255. The call runs in a child
// process, so the test program goes on.
TEST(Process, ExitProgramEndsWithStatusMinusOne) { EXPECT_EXIT(exitProgram(), testing::ExitedWithCode(255), ""); }

TEST(Clock, DelayWaitsAtLeastTheGivenTime) {
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
    std::uint32_t start = getTicksMs();
    delayMs(30);
    // Unsigned subtraction stays right even if the counter wraps between the two readings.
    std::uint32_t elapsed = getTicksMs() - start;
    EXPECT_GE(elapsed, 30u);
    // Far beyond what a loaded machine oversleeps, and half what a delay
    // counted in seconds would take.
    EXPECT_LT(elapsed, 15000u);
    SDL_Quit();
}

// A time service or a person steps the wall clock while the program runs: a
// day forward, then an hour back. The engine's ticks go on as real time
// does. The probe runs with the wall clock faked; the monotonic clock is
// left alone.
TEST(Clock, TicksGoOnThroughStepsOfTheWallClock) {
    ASSERT_STRNE(JOV_FAKETIME_LIBRARY, "") << "libfaketime is missing (scripts/setup.sh installs it)";
    TempDir folder;
    const std::string stepFile = folder.path() + "/wall-clock-step";
    writeWholeFile(stepFile, "+0\n");
    // The sanitizers' runtime wants to come first; the preloaded clock does.
    const std::string command = std::string("LD_PRELOAD=") + JOV_FAKETIME_LIBRARY + " FAKETIME_TIMESTAMP_FILE='" +
                                stepFile +
                                "' FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 "
                                "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 " JOV_BINARY_DIR
                                "/tests/clock_probe";
    // The command goes through a shell, so the variables in front of it apply to the probe alone
    // and this process keeps its real clock.
    FILE* probe = popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    unsigned long ticks[3] = {};
    long long wall[3] = {};
    // Both offsets count from real time, not from each other: going from +1d to +23h is the hour
    // back.
    const char* const steps[] = {"+1d\n", "+23h\n"};
    for (int reading = 0; reading < 3; ++reading) {
        // Blocks until the probe has flushed a line, so the clock is stepped only after the
        // reading before the step was taken.
        ASSERT_EQ(std::fscanf(probe, "%lu %lld", &ticks[reading], &wall[reading]), 2) << "reading " << reading;
        if (reading < 2) writeWholeFile(stepFile, steps[reading]);
    }
    // Waits for the probe to end and checks its exit status.
    EXPECT_EQ(pclose(probe), 0);
    // A day is 86,400 seconds; the lower limit leaves room for inexact steps.
    EXPECT_GT(wall[1] - wall[0], 80000) << "the probe's wall clock went a day forward";
    // The hour back is 3600 seconds less the real time that passed, so half of it is a safe limit.
    EXPECT_LT(wall[2] - wall[1], -1800) << "the probe's wall clock went an hour back";
    // Unsigned: a tick counter that went back shows as a count near 2^32,
    // one that followed the day forward as a count of 86,400,000.
    for (int step = 0; step < 2; ++step) {
        // Cut to 32 bits, the difference survives a wrap of the counter. The limit of 120,000 ms
        // is twice the minute that the probe waits at most for a step.
        EXPECT_LT(std::uint32_t(ticks[step + 1]) - std::uint32_t(ticks[step]), 120000u)
            << "the ticks went on through step " << step << " at the pace of real time";
    }
}

}  // namespace
