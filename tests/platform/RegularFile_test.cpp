// Only regular files open for the program's own files: a pipe, a folder or a
// device in a file's place fails at once with its reason, and a write never
// goes through a symbolic link, while a read still does.
#include "RegularFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "FileStream.h"
#include "Platform.h"
#include "TestSupport.h"

using testsupport::readWholeFile;
using testsupport::TempDir;
using testsupport::writeWholeFile;

namespace {

// An open that blocks on a pipe would hang the test for good: the alarm
// turns that into a failure.
class RegularFileTest : public testing::Test {
protected:
    void SetUp() override {
        alarm(60);
        writeWholeFile(dir.file("target"), "the linked file");
        ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0644), 0);
        ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
        ASSERT_EQ(symlink(dir.file("target").c_str(), dir.file("link").c_str()), 0);
        ASSERT_EQ(symlink(dir.file("nowhere").c_str(), dir.file("dangling").c_str()), 0);
    }
    void TearDown() override { alarm(0); }

    // The errno of a failed open, 0 when it opened. A name without a folder
    // is one of the test's own files.
    int openError(const std::string& name, int flags) {
        const std::string path = name[0] == '/' ? name : dir.file(name);
        errno = 0;
        const int fd = openRegularFile(path.c_str(), flags);
        const int error = fd < 0 ? errno : 0;
        if (fd >= 0) close(fd);
        return error;
    }

    TempDir dir;
};

TEST_F(RegularFileTest, OnlyARegularFileOpensAndWritesNeverFollowALink) {
    constexpr int READ = O_RDONLY | O_CLOEXEC;
    constexpr int WRITE = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    struct Case {
        const char* name;
        int flags;
        int error;
    } cases[] = {
        {"target", READ, 0},     {"target", WRITE, 0},       {"pipe", READ, ENXIO},     {"pipe", WRITE, ENXIO},
        {"pipe", O_RDWR, ENXIO}, {"folder", READ, EISDIR},   {"folder", WRITE, EISDIR}, {"link", READ, 0},
        {"link", WRITE, ELOOP},  {"dangling", WRITE, ELOOP}, {"missing", READ, ENOENT}, {"/dev/null", WRITE, ENXIO},
    };
    for (const Case& c : cases) EXPECT_EQ(openError(c.name, c.flags), c.error) << c.name << " flags " << c.flags;
    EXPECT_EQ(readWholeFile(dir.file("target")), "") << "the one write that opened emptied it";
    EXPECT_FALSE(testsupport::fileExists(dir.file("nowhere"))) << "nothing made through the dangling link";

    // The descriptor blocks again once it is known to be a regular file.
    const int fd = openRegularFile(dir.file("target").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    close(fd);
}

TEST_F(RegularFileTest, ReasonsInWords) {
    EXPECT_EQ(openErrorText(ELOOP), "a symbolic link is in its place");
    EXPECT_EQ(openErrorText(EISDIR), "a folder is in its place");
    EXPECT_EQ(openErrorText(ENXIO), "it is not a regular file: a pipe, socket or device is in its place");
    EXPECT_EQ(openErrorText(EACCES), "Permission denied");
}

// FileStream and copyFile, the platform's own file users, go the same way.
TEST_F(RegularFileTest, FileStreamsAndCopiesRefuseWhatIsNoFile) {
    for (const char* name : {"pipe", "folder"}) {
        for (const int mode : {FileStream::FILE_READ, FileStream::FILE_WRITE}) {
            const FileStream stream(dir.file(name), mode);
            EXPECT_FALSE(stream.bOk) << name << " " << mode;
            EXPECT_EQ(stream.error, std::string(name) == "pipe" ? ENXIO : EISDIR) << name << " " << mode;
        }
    }
    FileStream viaLink(dir.file("link"), FileStream::FILE_READ);
    ASSERT_TRUE(viaLink.bOk) << "data files are read through links";
    EXPECT_EQ(viaLink.size, 15);
    EXPECT_EQ(FileStream(dir.file("link"), FileStream::FILE_WRITE).error, ELOOP);
    EXPECT_EQ(readWholeFile(dir.file("target")), "the linked file");

    writeWholeFile(dir.file("source"), "copied");
    EXPECT_EQ(copyFile(dir.file("source"), dir.file("link")), ELOOP);
    EXPECT_EQ(copyFile(dir.file("source"), dir.file("pipe")), ENXIO);
    EXPECT_EQ(readWholeFile(dir.file("target")), "the linked file");
    EXPECT_EQ(copyFile(dir.file("source"), dir.file("copy")), 0);
    EXPECT_EQ(readWholeFile(dir.file("copy")), "copied");
}

// In a child with some of 0, 1 and 2 closed, each closed one is taken by
// /dev/null and the open ones stay as they were, so the next file opened
// gets a number above them. The child's exit status tells what it found.
TEST(StandardDescriptors, ClosedOnesAreFilledWithTheNullDevice) {
    struct stat null {};
    ASSERT_EQ(stat("/dev/null", &null), 0);
    for (const int open : {0, 0b010, 0b101}) {  // bit n set: descriptor n stays open
        const pid_t child = fork();
        if (child == 0) {
            struct stat kept[3] = {};
            for (int fd = 0; fd <= 2; ++fd) {
                if ((open >> fd & 1) == 0) {
                    close(fd);
                } else if (fstat(fd, &kept[fd]) != 0) {
                    _exit(10);
                }
            }
            fillStandardDescriptors();
            for (int fd = 0; fd <= 2; ++fd) {
                struct stat now {};
                if (fstat(fd, &now) != 0) _exit(20 + fd);
                const bool bWasOpen = (open >> fd & 1) != 0;
                const struct stat& expected = bWasOpen ? kept[fd] : null;
                if (now.st_ino != expected.st_ino || now.st_dev != expected.st_dev) _exit(30 + fd);
            }
            const int next = ::open("/dev/null", O_RDONLY);
            _exit(next > STDERR_FILENO ? 0 : 40);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "open set " << open;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "open set " << open;
    }
}

}  // namespace
