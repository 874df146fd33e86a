// The built program started over save files that are there but cannot be
// used: a settings file damaged by one byte is kept beside itself and
// replaced at exit, and a profile file that the program may not read stays
// as it was. The test may run as root, who reads any file: the program then
// runs without the capabilities that let root ignore file modes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "FileManager.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using testsupport::ProgramRun;
using testsupport::contains;

namespace {

constexpr double START_SECONDS = 90.0;

std::string tail(const std::string& log) { return log.substr(log.size() > 3000 ? log.size() - 3000 : 0); }

}  // namespace

TEST(DamagedSaves, ADamagedSettingsFileIsKeptAndAnUnreadableProfileFileIsLeftAlone) {
    ProgramRun run;
    const std::string folder = run.appData + "/2.80";
    const std::string hst = run.savedFile("Dodazed.hst");
    const std::string pro = run.savedFile("Dodazed.pro");

    // Sealed as the program seals them, then the settings damaged by one byte.
    const std::string settings(864, '\x05');
    ASSERT_TRUE(FileManager::saveSealedFile(folder, "Dodazed.hst", "2.80", settings.data(), 864));
    std::string damaged = testsupport::readWholeFile(hst);
    damaged.back() = static_cast<char>(damaged.back() ^ 0x10);
    testsupport::writeWholeFile(hst, damaged);
    unsigned char profiles[208] = {};
    std::memcpy(profiles + 8, "Ann", 4);
    ASSERT_TRUE(FileManager::saveSealedFile(folder, "Dodazed.pro", "2.80", profiles, 208));
    const std::string profileBytes = testsupport::readWholeFile(pro);
    ASSERT_EQ(chmod(pro.c_str(), 0), 0);

    run.bWithoutFileAccessOverride = true;
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLog("Entering game loop.", START_SECONDS)) << run.output() << tail(run.log());
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitForExit(60.0), 0) << run.output();

    const std::string log = run.log();
    EXPECT_TRUE(contains(log, "Done. Clean exit.")) << tail(log);
    EXPECT_TRUE(contains(log, "'" + hst + "' is damaged; it is kept as '" + hst + ".damaged'")) << tail(log);
    EXPECT_TRUE(contains(log, "'" + pro + "' could not be read (Permission denied)")) << tail(log);
    EXPECT_TRUE(contains(log, "'" + pro + "' was there but could not be read or kept, so it is not replaced."));

    EXPECT_EQ(testsupport::readWholeFile(hst + ".damaged"), damaged);
    unsigned char saved[864];
    EXPECT_TRUE(FileManager::loadSealedFile(folder, "Dodazed.hst", "2.80", saved, 864)) << "written anew at exit";

    struct stat info {};
    ASSERT_EQ(stat(pro.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0u);
    ASSERT_EQ(chmod(pro.c_str(), 0644), 0);
    EXPECT_EQ(testsupport::readWholeFile(pro), profileBytes) << "the profiles are as they were";
    EXPECT_FALSE(testsupport::fileExists(pro + ".damaged"));
}
