// A crash by signal still leaves the log's buffered lines, a note of the
// signal and the crash log for the next start's report, and the process
// still ends by that signal (or by the sanitizer's report of it).
#include "CrashSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <string>

#include "ExpectFatal.h"
#include "Logger.h"
#include "TestEngine.h"

namespace {

using testsupport::fileExists;
using testsupport::readWholeFile;

class CrashSignalsDeathTest : public testing::Test {
protected:
    ~CrashSignalsDeathTest() override { CrashSignals::uninstall(); }
    std::string crashLog() const { return readWholeFile(folders.portableFolder() + "crash.Dodazed.log"); }
    testsupport::ScopedRunFolders folders;
};

TEST_F(CrashSignalsDeathTest, EachSignalWritesTheBufferedLogAndANoteThenEndsByThatSignal) {
    const struct {
        int number;
        std::string note;
    } cases[] = {
        {SIGSEGV, "Crashed by signal 11 (SIGSEGV)."}, {SIGBUS, "Crashed by signal 7 (SIGBUS)."},
        {SIGFPE, "Crashed by signal 8 (SIGFPE)."},    {SIGILL, "Crashed by signal 4 (SIGILL)."},
        {SIGABRT, "Crashed by signal 6 (SIGABRT)."},
    };
    for (const auto& c : cases) {
        Logger logger;
        CrashSignals::install(&logger);
        logger.log("%s(): %s", "Probe", "the last line before the crash");
        EXPECT_EXIT(raise(c.number), endedByCrashSignal(c.number),
                    crashOutput(c.number, "*** ERROR *** " + c.note + "\n"));
        // The lines were still in the buffer: only the handler wrote them.
        const std::string log = readWholeFile(logger.path);
        EXPECT_NE(log.find("Probe(): the last line before the crash\n\tcrashSignal(): " + c.note + "\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(crashLog(), log);
        CrashSignals::uninstall();
    }
}

TEST_F(CrashSignalsDeathTest, AFaultByTheProgramItselfIsHandledToo) {
    Logger logger;
    CrashSignals::install(&logger);
    // A page that may not be touched: the write faults in the hardware.
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    EXPECT_EXIT(*static_cast<volatile int*>(page) = 1, endedByCrashSignal(SIGSEGV),
                crashOutput(SIGSEGV, "*** ERROR *** Crashed by signal 11 (SIGSEGV).\n"));
    EXPECT_NE(crashLog().find("\tApplication: Dodazed version 2.80\n"), std::string::npos) << crashLog();
    munmap(page, 4096);
}

// With the log on standard error the crash log holds the note alone; after
// the fatal-error path made the crash log, a signal leaves it as it is.
TEST_F(CrashSignalsDeathTest, WithoutALogFileOrAfterTheCrashCopy) {
    {
        ASSERT_EQ(mkdir("Dodazed.log", 0755), 0);
        Logger logger;
        ASSERT_TRUE(logger.toStandardError());
        CrashSignals::install(&logger);
        EXPECT_EXIT(raise(SIGABRT), testing::KilledBySignal(SIGABRT),
                    testing::HasSubstr("*** ERROR *** Crashed by signal"));
        EXPECT_EQ(crashLog(), "\tcrashSignal(): Crashed by signal 6 (SIGABRT).\n");
        CrashSignals::uninstall();
        ASSERT_EQ(rmdir("Dodazed.log"), 0);
    }
    Logger logger;
    CrashSignals::install(&logger);
    logger.log("before the fatal error");
    logger.copyToCrashLog();
    const std::string copied = crashLog();
    EXPECT_EXIT(raise(SIGSEGV), endedByCrashSignal(SIGSEGV), crashOutput(SIGSEGV, "*** ERROR *** Crashed by signal"));
    EXPECT_EQ(crashLog(), copied);
}

}  // namespace
