#include "Logger.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Jov.h"
#include "TestEngine.h"
#include "TestSupport.h"

namespace {

using testsupport::fileExists;
using testsupport::readWholeFile;

// Every test starts in fresh folders.
class LoggerTest : public testing::Test {
protected:
    std::string portableFolder() const { return folders.portableFolder(); }
    testsupport::ScopedRunFolders folders;
};

std::string flushedLog(Logger& logger) {
    if (logger.stream) logger.stream->flush();
    return readWholeFile(logger.path);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        result.push_back(text.substr(start, end - start));
    }
    return result;
}

TEST(LoggerRecord, PrefixRule) {
    struct Case {
        std::uint32_t lastTick, tick;
        const char* record;
    } cases[] = {
        {0, 0, "\ttext"},      // the first record
        {0, 5000, "\ttext"},   // the first record, whatever the tick
        {700, 700, "\ttext"},  // the same millisecond
        {700, 715, "+15\ttext"},
        {1, 4000000001u, "+4000000000\ttext"},
        {0xFFFFFFF0u, 5, "+21\ttext"},  // across the wrap of the tick
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Logger::makeRecord(c.lastTick, c.tick, "text"), c.record) << c.lastTick << " " << c.tick;
    }
}

TEST_F(LoggerTest, StartsTheLogWithItsHeader) {
    testsupport::writeWholeFile("Dodazed.log", "an older run's log that must go\n");
    Logger logger;
    EXPECT_EQ(logger.path, "./Dodazed.log");  // the working folder while U3_APP_DATA_PATH is set
    const std::vector<std::string> header = lines(flushedLog(logger));
    ASSERT_EQ(header.size(), 3u);
    EXPECT_EQ(header[0], "\tApplication: Dodazed version 2.80");
    EXPECT_TRUE(std::regex_match(header[1], std::regex("(\t|\\+[0-9]+\t)Log file: \\./Dodazed\\.log"))) << header[1];
    EXPECT_TRUE(std::regex_match(
        header[2],
        std::regex("(\t|\\+[0-9]+\t)Log date: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}\\.[0-9]{2}\\.[0-9]{2} UTC")))
        << header[2];
    EXPECT_NE(logger.lastTick, 0u);
}

TEST_F(LoggerTest, TimedLinesAndMultiLineMessages) {
    Logger logger;
    logger.log("%s(): %s", "Probe", "one");
    logger.lastTick -= 15;  // as if 15 ms had passed, give or take the clock
    const std::uint32_t shifted = logger.lastTick;
    logger.log("first line\nsecond line");
    const std::uint32_t before = logger.lastTick;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    logger.log("later");
    const std::vector<std::string> all = lines(flushedLog(logger));
    ASSERT_EQ(all.size(), 7u);
    EXPECT_TRUE(std::regex_match(all[3], std::regex("(\t|\\+[0-9]+\t)Probe\\(\\): one"))) << all[3];
    std::smatch m;
    ASSERT_TRUE(std::regex_match(all[4], m, std::regex("\\+([0-9]+)\tfirst line"))) << all[4];
    EXPECT_EQ(std::stoul(m[1]), before - shifted);
    EXPECT_GE(std::stoul(m[1]), 15u);
    EXPECT_EQ(all[5], "second line");  // only the first physical line has the prefix
    ASSERT_TRUE(std::regex_match(all[6], m, std::regex("\\+([0-9]+)\tlater"))) << all[6];
    EXPECT_EQ(std::stoul(m[1]), logger.lastTick - before);
    EXPECT_GE(std::stoul(m[1]), 20u);
}

TEST_F(LoggerTest, CrashCopyClosesTheLog) {
    Logger logger;
    logger.log("before the crash");
    logger.copyToCrashLog();
    EXPECT_FALSE(logger.stream);
    const std::uint32_t tick = logger.lastTick;
    logger.log("after the crash");
    EXPECT_EQ(logger.lastTick, tick);  // log does nothing at all now

    const std::string log = readWholeFile(logger.path);
    EXPECT_NE(log.find("before the crash\n"), std::string::npos);
    EXPECT_EQ(log.find("after the crash"), std::string::npos);
    // With U3_APP_DATA_PATH set the crash log lies in the portable folder.
    EXPECT_EQ(readWholeFile(portableFolder() + "crash.Dodazed.log"), log);
}

TEST_F(LoggerTest, UnwritableLogGoesToStandardErrorAndLeavesAnEmptyCrashLog) {
    ASSERT_EQ(mkdir("Dodazed.log", 0755), 0);  // a folder where the file should be
    testing::internal::CaptureStderr();
    Logger logger;
    EXPECT_FALSE(logger.stream);
    EXPECT_TRUE(logger.toStandardError());
    logger.log("%s(): %s", "Probe", "still seen");
    logger.copyToCrashLog();
    logger.log("after the crash copy");
    const std::string seen = testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen.rfind("\tApplication: Dodazed version 2.80\n", 0), 0u) << seen;
    EXPECT_NE(seen.find("\tThe log file could not be opened (a folder is in its place): its lines go to standard "
                        "error.\n"),
              std::string::npos)
        << seen;
    EXPECT_TRUE(std::regex_search(seen, std::regex("\n(\t|\\+[0-9]+\t)Probe\\(\\): still seen\n"))) << seen;
    EXPECT_EQ(seen.find("after the crash copy"), std::string::npos);
    ASSERT_TRUE(fileExists(portableFolder() + "crash.Dodazed.log"));
    EXPECT_EQ(readWholeFile(portableFolder() + "crash.Dodazed.log"), "");
}

// A link planted as the log or as the crash log is never written through,
// and a pipe there cannot hold the start: the lines go to standard error,
// and each file that could not be used is named there with the reason.
TEST_F(LoggerTest, NoLogIsWrittenThroughALinkOrIntoAPipe) {
    alarm(60);  // an open that blocks on the pipe fails the test instead of hanging it
    testsupport::TempDir elsewhere;
    const std::string victim = elsewhere.file("precious");
    testsupport::writeWholeFile(victim, "not the log's");
    const std::string crashLog = portableFolder() + "crash.Dodazed.log";
    mkdir(portableFolder().c_str(), 0755);
    ASSERT_EQ(symlink(victim.c_str(), crashLog.c_str()), 0);
    struct Case {
        const char* what;
        std::function<int()> plant;
        const char* reason;
    } cases[] = {
        {"link", [&] { return symlink(victim.c_str(), "Dodazed.log"); }, "a symbolic link is in its place"},
        {"pipe", [] { return mkfifo("Dodazed.log", 0644); },
         "it is not a regular file: a pipe, socket or device is in its place"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.plant(), 0) << c.what;
        testing::internal::CaptureStderr();
        {
            Logger logger;
            EXPECT_FALSE(logger.stream) << c.what;
            // A crash by signal writes its note with the same care as the
            // crash log's copy.
            logger.writeCrashNote("note\n", 5, crashLog.c_str());
            logger.copyToCrashLog();
        }
        const std::string seen = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(testsupport::contains(seen, std::string("\tThe log file could not be opened (") + c.reason +
                                                    "): its lines go to standard error.\n"))
            << seen;
        EXPECT_TRUE(testsupport::contains(
            seen, "The crash log '" + crashLog + "' could not be written: a symbolic link is in its place.\n"))
            << seen;
        EXPECT_TRUE(testsupport::contains(seen, "The crash log '" + crashLog + "' could not be written.\n")) << seen;
        EXPECT_EQ(readWholeFile(victim), "not the log's") << c.what;
        ASSERT_EQ(unlink("Dodazed.log"), 0);
    }
    alarm(0);
}

// A second run on the same log leaves the first run's file whole: not
// emptied, nothing mixed in, and no crash copy made of lines it did not write.
TEST_F(LoggerTest, LogInUseByAnotherRunIsLeftAlone) {
    Logger first;
    first.log("first run");
    first.stream->flush();
    const std::string before = readWholeFile(first.path);

    testing::internal::CaptureStderr();
    {
        Logger second;
        EXPECT_FALSE(second.stream);
        second.log("second run");
        second.copyToCrashLog();
    }
    const std::string seen = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        seen.find("\tThe log file is in use by another run of the program: this run's lines go to standard error.\n"),
        std::string::npos)
        << seen;
    EXPECT_NE(seen.find("\tsecond run\n"), std::string::npos) << seen;
    EXPECT_EQ(readWholeFile(first.path), before);
    EXPECT_EQ(readWholeFile(portableFolder() + "crash.Dodazed.log"), "");

    // Once the first run has closed it, the next run has the file again.
    first.copyToCrashLog();
    EXPECT_EQ(readWholeFile(portableFolder() + "crash.Dodazed.log"), before);
    Logger next;
    ASSERT_TRUE(next.stream);
    next.stream->flush();
    EXPECT_EQ(readWholeFile(next.path).find("first run"), std::string::npos) << "a new run empties it";
}

// A log line too long for the buffer is written whole, after the lines before it.
TEST_F(LoggerTest, LinesLongerThanTheBufferStayInOrder) {
    Logger logger;
    const std::string longText(LogFile::BUFFER_SIZE * 2, 'x');
    logger.log("short before");
    logger.log("%s", longText.c_str());
    logger.log("short after");
    const std::string log = flushedLog(logger);
    const std::size_t before = log.find("short before\n");
    const std::size_t text = log.find("\t" + longText + "\n");
    ASSERT_NE(text, std::string::npos);
    EXPECT_LT(before, text);
    EXPECT_GT(log.find("short after\n"), text);
}

TEST_F(LoggerTest, WithoutThePortableFolderBothFilesShareTheDataFolder) {
    testsupport::TempDir home;
    testsupport::ScopedEnv noPortable("U3_APP_DATA_PATH", nullptr);
    testsupport::ScopedEnv homeEnv("HOME", home.path().c_str());
    const std::string folder = home.path() + "/Library/Application Support/Orvane studios/Dodazed/2.80/";
    Logger logger;
    EXPECT_EQ(logger.path, folder + "Dodazed.log");
    logger.copyToCrashLog();
    EXPECT_EQ(readWholeFile(folder + "crash.Dodazed.log"), readWholeFile(folder + "Dodazed.log"));
    EXPECT_FALSE(fileExists("Dodazed.log"));
}

TEST_F(LoggerTest, LogFunctionNeedsAnEngineWithALog) {
    ASSERT_EQ(theJov, nullptr);
    JOV_LOG("Nobody", "is %s", "listening");  // no engine: nothing happens

    Jov jov{Jov::Bare{}};
    JOV_LOG("Probe", "value %d", 42);
    const std::string log = flushedLog(*jov.logger);
    EXPECT_TRUE(std::regex_search(log, std::regex("\n(\t|\\+[0-9]+\t)Probe\\(\\): value 42\n"))) << log;
    EXPECT_EQ(jov.logger->getRuntimeClass()->name, "Logger");

    Logger* const logger = jov.logger;
    jov.logger = nullptr;
    JOV_LOG("Probe", "dropped");
    jov.logger = logger;
    EXPECT_EQ(flushedLog(*jov.logger).find("dropped"), std::string::npos);
    theJov = nullptr;
}

TEST_F(LoggerTest, ConcurrentLinesStayWhole) {
    Logger logger;
    auto writer = [&logger](char tag) {
        for (int i = 0; i < 200; ++i) logger.log("%c%s%c", tag, std::string(300, tag).c_str(), tag);
    };
    std::thread other(writer, 'b');
    writer('a');
    other.join();
    int count = 0;
    for (const std::string& line : lines(flushedLog(logger))) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos);
        const std::string text = line.substr(tab + 1);
        if (text[0] != 'a' && text[0] != 'b') continue;  // the header
        EXPECT_EQ(text, std::string(302, text[0]));
        ++count;
    }
    EXPECT_EQ(count, 400);
}

}  // namespace
