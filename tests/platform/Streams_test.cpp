#include "FileStream.h"
#include "MemoryStream.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using testsupport::readWholeFile;
using testsupport::TempDir;
using testsupport::writeWholeFile;

namespace {

TEST(FileStream, MissingFileDoesNotOpenAndIgnoresEverything) {
    TempDir dir;
    FileStream in(dir.file("missing"), FileStream::FILE_READ);
    EXPECT_FALSE(in.bOk);
    char buffer[4];
    EXPECT_EQ(in.read(buffer, 4), -1);
    in.seek(2);
    in.write("ab", 2);
    in.writeLine("x");
    in.flush();
    EXPECT_FALSE(testsupport::fileExists(dir.file("missing")));

    // A folder that does not exist cannot take a written file either.
    FileStream out(dir.file("no/such/file"), FileStream::FILE_WRITE);
    EXPECT_FALSE(out.bOk);
    EXPECT_EQ(out.read(buffer, 4), -1);
}

TEST(FileStream, ReadsFromTheStartWithTheFileSize) {
    TempDir dir;
    writeWholeFile(dir.file("four"), std::string("ab\0\n", 4));
    FileStream in(dir.file("four"), FileStream::FILE_READ);
    ASSERT_TRUE(in.bOk);
    EXPECT_EQ(in.size, 4);
    char buffer[10] = {};
    EXPECT_EQ(in.read(buffer, 10), 4);
    EXPECT_EQ(std::string(buffer, 4), std::string("ab\0\n", 4));
    EXPECT_EQ(in.read(buffer, 10), 0);
    // A seek after the end reads again from the given offset.
    in.seek(1);
    EXPECT_EQ(in.read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), std::string("b\0", 2));
}

TEST(FileStream, WriteEmptiesAtOnceAndWritesBinary) {
    TempDir dir;
    std::string path = dir.file("out");
    writeWholeFile(path, "previous content");
    {
        FileStream out(path, FileStream::FILE_WRITE);
        ASSERT_TRUE(out.bOk);
        EXPECT_EQ(out.size, 0);
        out.flush();
        EXPECT_EQ(readWholeFile(path), "");
        out.write("a\r\nb", 4);
        out.writeLine("");
        out.writeLine("line");
        out.seek(0);
        out.write("A", 1);
    }
    EXPECT_EQ(readWholeFile(path), "A\r\nb\nline\n");
}

TEST(FileStream, ModeBits) {
    TempDir dir;
    std::string path = dir.file("data");
    writeWholeFile(path, "keep");
    {
        // Both bits: read only, the file is left alone.
        FileStream both(path, FileStream::FILE_READ | FileStream::FILE_WRITE);
        EXPECT_TRUE(both.bOk);
        EXPECT_EQ(both.size, 4);
        both.write("XX", 2);
    }
    EXPECT_EQ(readWholeFile(path), "keep");
    FileStream none(path, 0);
    EXPECT_FALSE(none.bOk);
    FileStream noneMissing(dir.file("never"), 0);
    EXPECT_FALSE(noneMissing.bOk);
    EXPECT_FALSE(testsupport::fileExists(dir.file("never")));
}

TEST(MemoryStream, ReadsWhatRemains) {
    std::unique_ptr<Stream> stream = std::make_unique<MemoryStream>(5);
    auto* memory = static_cast<MemoryStream*>(stream.get());
    std::memcpy(memory->buffer, "hello", 5);
    EXPECT_EQ(stream->size, 5);
    char buffer[8] = {};
    EXPECT_EQ(stream->read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "he");
    EXPECT_EQ(stream->read(buffer, 8), 3);
    EXPECT_EQ(std::string(buffer, 3), "llo");
    EXPECT_EQ(memory->position, 5);
    EXPECT_EQ(stream->read(buffer, 8), 0);
    EXPECT_EQ(stream->read(buffer, 0), 0);

    MemoryStream empty(0);
    EXPECT_EQ(empty.size, 0);
    EXPECT_EQ(empty.read(buffer, 8), 0);
    EXPECT_EQ(empty.position, 0);
}

}  // namespace
