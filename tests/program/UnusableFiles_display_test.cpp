// The built program started over its own files when something it cannot use
// is in their place. A user configuration it may not read is left exactly as
// it was, and said so in the log. Pipes in place of the configuration, the
// log and the lock, or of the data archive, never hold the start: it goes on
// without them, or ends, with a message naming each. The test may run as
// root, who reads any file: the program then runs without the capabilities
// that let root ignore file modes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ProgramRun.h"
#include "TestSupport.h"

using testsupport::contains;
using testsupport::ProgramRun;

namespace {

// Failure limits only: every wait ends as soon as the log or output shows
// what it waits for.
constexpr double START_SECONDS = 90.0;
constexpr double EXIT_SECONDS = 60.0;

constexpr char PIPE_REASON[] = "it is not a regular file: a pipe, socket or device is in its place";

std::string tail(const std::string& text) { return text.substr(text.size() > 3000 ? text.size() - 3000 : 0); }

bool isPipe(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

TEST(UnusableFiles, AConfigurationThatCannotBeReadIsLeftAsItWas) {
    ProgramRun run;
    const std::string cfg = run.savedFile("Dodazed.cfg");
    const std::string bytes = testsupport::readWholeFile(cfg);
    ASSERT_EQ(chmod(cfg.c_str(), 0), 0);

    run.bWithoutFileAccessOverride = true;
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLog("Entering game loop.", START_SECONDS)) << run.output() << tail(run.log());
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitForExit(EXIT_SECONDS), 0) << run.output();

    const std::string log = run.log();
    EXPECT_TRUE(contains(log, "Done. Clean exit.")) << tail(log);
    EXPECT_TRUE(contains(log, "MemoryIniFile(): '" + cfg +
                                  "' could not be read (Permission denied); the defaults are used, and the file is "
                                  "left as it is."))
        << log.substr(0, 4000);
    EXPECT_TRUE(contains(log, "save(): '" + cfg + "' was there but could not be read or kept, so it is not replaced."))
        << tail(log);

    struct stat info {};
    ASSERT_EQ(stat(cfg.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0u);
    ASSERT_EQ(chmod(cfg.c_str(), 0644), 0);
    EXPECT_EQ(testsupport::readWholeFile(cfg), bytes);
    EXPECT_FALSE(testsupport::fileExists(cfg + ".damaged"));
}

TEST(UnusableFiles, PipesInPlaceOfTheConfigurationLogAndLockDoNotHoldTheStart) {
    ProgramRun run;
    const std::string cfg = run.savedFile("Dodazed.cfg");
    const std::string lock = run.savedFile("Dodazed.lock");
    const std::string log = run.runFolder + "/Dodazed.log";
    ASSERT_EQ(unlink(cfg.c_str()), 0);
    for (const std::string& path : {cfg, lock, log}) ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;

    ASSERT_TRUE(run.start());
    // Without a log file of its own the log's lines go to standard error.
    ASSERT_TRUE(run.waitFor([&] { return contains(run.output(), "Entering game loop."); }, START_SECONDS))
        << tail(run.output());
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitForExit(EXIT_SECONDS), 0) << tail(run.output());

    const std::string output = run.output();
    EXPECT_TRUE(contains(output, "The lock file '" + lock + "' cannot be used (" + PIPE_REASON +
                                     "): this run goes on without it, unguarded against a second run on the same "
                                     "data folder."))
        << output.substr(0, 4000);
    EXPECT_TRUE(contains(
        output, std::string("The log file could not be opened (") + PIPE_REASON + "): its lines go to standard error."))
        << output.substr(0, 4000);
    EXPECT_TRUE(contains(output, "MemoryIniFile(): '" + cfg + "' could not be read (" + PIPE_REASON +
                                     "); the defaults are used, and the file is left as it is."))
        << output.substr(0, 4000);
    EXPECT_TRUE(contains(output, "Done. Clean exit.")) << tail(output);
    for (const std::string& path : {cfg, lock, log}) EXPECT_TRUE(isPipe(path)) << path << " is left in place";
}

TEST(UnusableFiles, APipeInPlaceOfTheDataArchiveEndsTheStartWithAMessage) {
    ProgramRun run;
    const std::string archive = run.runFolder + "/Dodazed.dat";
    ASSERT_EQ(unlink(archive.c_str()), 0);
    ASSERT_EQ(mkfifo(archive.c_str(), 0644), 0);

    ASSERT_TRUE(run.start());
    EXPECT_EQ(run.waitForExit(START_SECONDS), 255) << tail(run.output());  // the fatal end
    EXPECT_TRUE(contains(run.output(), std::string("File './Dodazed.dat' cannot be read: ") + PIPE_REASON + "."))
        << tail(run.output());
    EXPECT_TRUE(isPipe(archive));
}
