// The text converter run on small sources: what it writes for good texts and
// each fault that must fail the build.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "TestSupport.h"

namespace {

using testsupport::readWholeFile;
using testsupport::TempDir;
using testsupport::writeWholeFile;

// status is the converter's exit code, or -1 when the command did not exit normally; output is
// empty both for a missing file and for an empty one.
struct Result {
    int status;
    std::string errors;
    std::string output;
};

class Langgen : public testing::Test {
protected:
    void SetUp() override {
        // A source must supply NULL, FIRST and SECOND. The first key is the macro's second
        // argument, NULL, not STRING_NULL.
        writeWholeFile(dir.file("ids.def"),
                       "// ids\nJOV_STRING_ID_AS(STRING_NULL, NULL)\nJOV_STRING_ID(FIRST)\nJOV_STRING_ID(SECOND)\n");
    }

    // Runs the converter on one source with the given body.
    Result run(const std::string& source) {
        writeWholeFile(dir.file("lang.txt"), source);
        // The single quotes keep the shell from splitting paths that contain spaces. The order is
        // ids, output, source, and stderr goes to a file so the messages can be matched.
        const std::string command = "'" JOV_BINARY_DIR "/tools/langgen/langgen' '" + dir.file("ids.def") + "' '" +
                                    dir.file("out.cpp") + "' '" + dir.file("lang.txt") + "' 2> '" +
                                    dir.file("errors.txt") + "'";
        // std::system returns a wait status, not the exit code, so it has to be unpacked before it
        // is compared with 0 or 1.
        const int raw = std::system(command.c_str());
        Result result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.errors = readWholeFile(dir.file("errors.txt"));
        result.output = testsupport::fileExists(dir.file("out.cpp")) ? readWholeFile(dir.file("out.cpp")) : "";
        return result;
    }

    TempDir dir;
};

TEST_F(Langgen, WritesWindows1252BytesAsEscapes) {
    // The literal is split after \xA7 because a C++ hex escape would swallow the following "a" as
    // another digit. The \r\n checks that a carriage return before the line end is accepted.
    const Result result =
        run("# comment\n\nNULL \"\"\nFIRST \"Fran\xC3\xA7"
            "ais \xE2\x82\xAC \\\"q\\\" \\\\\"\r\n"
            "SECOND \"\\x02  Quit\\t|\\n\"\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("\"\",  // NULL"), std::string::npos) << result.output;
    // U+00E7 is byte 0xE7, octal 347; the euro sign U+20AC is byte 0x80 in Windows-1252, octal
    // 200.
    EXPECT_NE(result.output.find("\"Fran\\347ais \\200 \\\"q\\\" \\\\\",  // FIRST"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("\"\\002  Quit\\011|\\012\",  // SECOND"), std::string::npos) << result.output;
}

TEST_F(Langgen, EveryFaultFailsWithItsReason) {
    struct Case {
        const char* what;
        std::string source;
        const char* reason;
    };
    const std::string head = "NULL \"\"\nFIRST \"one\"\n";
    const Case cases[] = {
        {"missing key", head, "missing key SECOND"},
        {"unknown key", head + "SECOND \"two\"\nTHIRD \"three\"\n", ":4: unknown key THIRD"},
        {"key given twice", head + "FIRST \"again\"\nSECOND \"two\"\n", ":3: the key FIRST is given twice"},
        {"outside the code page", head + "SECOND \"\xCE\xA9\"\n", "U+3A9 is outside Windows-1252"},
        {"unassigned code page slot", head + "SECOND \"\xC2\x81\"\n", "U+81 is outside Windows-1252"},
        {"byte 31", head + "SECOND \"a\\x1Fb\"\n", "byte 31"},
        {"byte 0", head + "SECOND \"a\\x00\"\n", "byte 0"},
        {"raw control character", head + "SECOND \"a\tb\"\n", "raw control character"},
        {"invalid UTF-8", head + "SECOND \"\xE9t\xE9\"\n", "invalid UTF-8"},
        {"unknown escape", head + "SECOND \"\\q\"\n", "unknown escape"},
        {"unquoted text", head + "SECOND two\n", "expected KEY \"text\""},
        {"quote inside", head + "SECOND \"a\" \"b\"\n", "unescaped quote"},
    };
    for (const Case& c : cases) {
        // All cases share one directory, so an out.cpp left by one could also show up in the next.
        const Result result = run(c.source);
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_NE(result.errors.find(c.reason), std::string::npos) << c.what << ": " << result.errors;
        EXPECT_EQ(result.output, "") << c.what << " left an output file";
    }
}

}  // namespace
