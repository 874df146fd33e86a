// The archive tool, run as the data build runs it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "FileTestSupport.h"
#include "TestSupport.h"
#include "WadFormat.h"

using testsupport::fileExists;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

namespace {

// Runs the built archive tool as a child process and judges it by its exit status, its printed
// text and the files it leaves. Each test goes through wadtool(), which returns a ToolRun, and
// passes relative paths, so the test data lies in the current folder. The round trip and
// repeatability tests first call makeTree() to have a folder to pack. The failure tests write long
// names or raw archive bytes by hand, to reach states that a normal build does not produce.
struct ToolRun {
    int status;
    std::string output;
};

// Runs the tool with its arguments, standard output and error together.
ToolRun wadtool(const std::string& arguments) {
    // The shell splits the arguments at spaces. The redirection is needed because popen captures
    // only standard output, while the tests also search for error messages.
    const std::string command = std::string(JOV_BINARY_DIR) + "/tools/wadtool/wadtool " + arguments + " 2>&1";
    // Status stays -1 when the pipe cannot be opened, a value that no test expects.
    ToolRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    // pclose waits for the tool and returns a wait status, not the exit code itself. A tool ended
    // by a signal has no exit code and reports -1.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

void makeTree() {
    // Parents come before children because mkdir creates one level at a time.
    for (const char* folder : {"stage", "stage/gfx", "stage/gfx/font", "stage/sfx"}) mkdir(folder, 0755);
    // Repetitive text is what makes this entry list as "compressed": the 21-character phrase is
    // added 953 times, giving 20013 bytes. The random bytes of shot.ogg do not shrink, so that
    // entry lists as "plain".
    std::string text;
    while (text.size() < 20000) text += "font glyph table row ";
    writeWholeFile("stage/gfx/font/font-tiny.tga", text);
    writeWholeFile("stage/sfx/shot.ogg", testsupport::randomBytes(3000, 5));
    writeWholeFile("stage/Dodazed.cfg.static", "[Language]\nbMultilanguage=No\n");
    // A file of no bytes must survive the round trip too.
    writeWholeFile("stage/empty", "");
}

TEST(WadTool, BuildListAndExtractRoundTrip) {
    makeTree();
    const ToolRun build = wadtool("build stage game.dat");
    ASSERT_EQ(build.status, 0) << build.output;

    const ToolRun list = wadtool("list game.dat");
    ASSERT_EQ(list.status, 0) << list.output;
    EXPECT_NE(list.output.find("compressed gfx/font/font-tiny.tga"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("plain      sfx/shot.ogg"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("Dodazed.cfg.static"), std::string::npos);
    EXPECT_NE(list.output.find("4 entries"), std::string::npos);

    const ToolRun extract = wadtool("extract game.dat out");
    ASSERT_EQ(extract.status, 0) << extract.output;
    for (const char* name : {"gfx/font/font-tiny.tga", "sfx/shot.ogg", "Dodazed.cfg.static", "empty"}) {
        ASSERT_TRUE(fileExists(std::string("out/") + name)) << name;
        EXPECT_EQ(readWholeFile(std::string("out/") + name), readWholeFile(std::string("stage/") + name)) << name;
    }
}

TEST(WadTool, TheSameFolderGivesTheSameArchive) {
    makeTree();
    ASSERT_EQ(wadtool("build stage first.dat").status, 0);
    ASSERT_EQ(wadtool("build stage second.dat").status, 0);
    EXPECT_EQ(readWholeFile("first.dat"), readWholeFile("second.dat"));

    // An archive inside the folder it packs does not pack itself.
    ASSERT_EQ(wadtool("build stage stage/inside.dat").status, 0);
    const ToolRun list = wadtool("list stage/inside.dat");
    EXPECT_EQ(list.output.find("inside.dat"), std::string::npos) << list.output;
}

TEST(WadTool, AnEmptyFolderGivesAnEmptyArchive) {
    mkdir("nothing", 0755);
    ASSERT_EQ(wadtool("build nothing empty.dat").status, 0);
    // The length 8 is passed because the text holds zero bytes, at which a plain C string would
    // end. The bytes are the version word 2 and an entry count of 0.
    EXPECT_EQ(readWholeFile("empty.dat"), std::string("\x02\0\0\0\0\0\0\0", 8));
}

TEST(WadTool, NamesTooLongForAnArchiveFailTheBuild) {
    mkdir("long", 0755);
    // Eighty characters are one more than an archive name can hold.
    writeWholeFile("long/" + std::string(80, 'n'), "x");
    // An archive already at the target must survive the failed build unchanged.
    writeWholeFile("previous.dat", "kept");
    const ToolRun run = wadtool("build long previous.dat");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("longer than the 79 bytes"), std::string::npos) << run.output;
    EXPECT_EQ(readWholeFile("previous.dat"), "kept");
}

TEST(WadTool, ExtractRefusesNamesThatLeaveTheFolder) {
    for (const char* bad : {"../escaped.txt", "/tmp/absolute.txt", "gfx/../../escaped.txt", "a//b"}) {
        std::string archive(8 + WAD_RECORD_SIZE, '\0');
        auto* bytes = reinterpret_cast<unsigned char*>(archive.data());
        writeLittleEndian32(bytes, WAD_VERSION);
        writeLittleEndian32(bytes + 4, 1);
        // The data "bad" starts right behind the 8-byte header and the single record, and both
        // sizes are 3, so only the name is wrong.
        encodeWadRecord(WadRecord{bad, 8 + WAD_RECORD_SIZE, 3, 3}, bytes + 8);
        writeWholeFile("evil.dat", archive + "bad");
        mkdir("target", 0755);
        const ToolRun run = wadtool("extract evil.dat target");
        EXPECT_EQ(run.status, 1) << bad;
        EXPECT_NE(run.output.find("refusing to extract"), std::string::npos) << run.output;
        EXPECT_TRUE(testsupport::listFolder("target").empty()) << bad;
    }
    // Seen from target, both "../escaped.txt" and "gfx/../../escaped.txt" lead to this file in the
    // current folder.
    EXPECT_FALSE(fileExists("escaped.txt"));
}

TEST(WadTool, BadArgumentsAndBadArchives) {
    EXPECT_EQ(wadtool("").status, 2);
    EXPECT_EQ(wadtool("pack a b").status, 2);
    EXPECT_EQ(wadtool("list").status, 2);
    EXPECT_NE(wadtool("list").output.find("usage: wadtool"), std::string::npos);

    // The header announces 9 entries, but the file ends after its 8 header bytes.
    writeWholeFile("broken.dat", std::string("\x02\0\0\0\x09\0\0\0", 8));
    const ToolRun broken = wadtool("list broken.dat");
    // A damaged archive gives 255, apart from 1 for a failed build or refused extraction and 2 for
    // wrong usage.
    EXPECT_EQ(broken.status, 255);
    EXPECT_NE(broken.output.find("Bad archive 'broken.dat': the directory of 9 entries"), std::string::npos)
        << broken.output;

    const ToolRun missing = wadtool("build no-such-folder x.dat");
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(fileExists("x.dat"));
}

}  // namespace
