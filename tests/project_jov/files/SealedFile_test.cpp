// Sealed save files: round trip, rejection of every damaged, foreign or
// oversized file with the caller's data untouched, and safe replacement.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FileAccessOverride.h"
#include "FileManager.h"
#include "FileTestSupport.h"
#include "MD5Digest.h"
#include "MemoryPackFile.h"
#include "TestSupport.h"
#include "WadFormat.h"

using testsupport::fileExists;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

namespace {

// The tests below share these constants. path repeats folder and name joined by hand, because some
// helpers want one string and FileManager wants the two parts, so a change to either must be made
// in path too.
const JString folder = "saves";
const JString name = "Dodazed.hst";
const JString version = "2.80";
const std::string path = "saves/Dodazed.hst";

// The default pattern repeats 0 to 6, so it compresses well and ignores the seed; with bRandom the
// bytes barely compress. The generator starts from a fixed seed, so a failing test sees the same
// bytes on each run.
std::vector<unsigned char> block(std::size_t size, unsigned seed = 1, bool bRandom = false) {
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = bRandom ? static_cast<unsigned char>(random()) : static_cast<unsigned char>(i % 7);
    }
    return bytes;
}

class SealedFileTest : public ::testing::Test {
protected:
    // The result of mkdir is ignored because the folder may remain from an earlier test. What it
    // still holds is deleted, so no test can pass on a file that another one saved.
    void SetUp() override {
        mkdir(folder.c_str(), 0755);
        for (const std::string& file : testsupport::listFolder(folder)) std::remove((folder + "/" + file).c_str());
    }

    // Loads into a buffer prefilled with a marker; answers the result and
    // whether the buffer is untouched.
    bool load(std::uint32_t size, const JString& loadName = name, const JString& loadVersion = version,
              std::vector<unsigned char>* out = nullptr) {
        // 0xEE does not occur in the patterned blocks, whose bytes are 0 to 6, so even a partly
        // filled buffer shows after a failed load.
        std::vector<unsigned char> buffer(size, 0xEE);
        const bool ok = FileManager::loadSealedFile(folder, loadName, loadVersion, buffer.data(), size);
        if (!ok) {
            // EXPECT is needed here: the ASSERT macros return from the function without a value,
            // which does not compile in a method returning bool.
            for (unsigned char byte : buffer) EXPECT_EQ(byte, 0xEE) << "a failed load changed the caller's data";
        }
        if (out) *out = buffer;
        return ok;
    }

    // A file whose digest matches whatever payload follows the header.
    static std::string forged(const std::string& payload) {
        // The digest covers the payload alone and takes name and version through the seed. That
        // lets a test build a file that passes the digest check while its contents are wrong in
        // some other way.
        const MD5Digest digest(MemoryPackFile::sealSeed(name, version), payload.data(),
                               static_cast<std::int32_t>(payload.size()));
        // The first 48 bytes stay zero where a saved file has its name and version. With the 16
        // digest bytes the payload then starts at offset 64.
        std::string image(48, '\0');
        image += std::string(reinterpret_cast<const char*>(digest.bytes), 16);
        return image + payload;
    }
};

TEST_F(SealedFileTest, RoundTripGivesTheSameBytesAndTheFixedHeader) {
    // Size 1 comes last on purpose: each save replaces the one before, and the header checks after
    // the loop read the file of that last round.
    for (std::uint32_t size : {864u, 208u, 1u}) {
        const auto data = block(size, size);
        ASSERT_TRUE(FileManager::saveSealedFile(folder, name, version, data.data(), size));
        std::vector<unsigned char> got;
        ASSERT_TRUE(load(size, name, version, &got)) << size;
        EXPECT_EQ(got, data);
    }
    const std::string file = readWholeFile(path);
    // The explicit length 8 keeps the zero after the seven letters in the expected string, so the
    // terminator in the file is compared as well.
    EXPECT_EQ(file.substr(0, 8), std::string("Dodazed\0", 8));
    EXPECT_EQ(file.substr(32, 5), std::string("2.80\0", 5));
    // The unpacked size follows the digest, which fills bytes 48 to 63. It is 1 here, from the
    // last round of the loop.
    EXPECT_EQ(readLittleEndian32(reinterpret_cast<const unsigned char*>(file.data()) + 64), 1u);
}

TEST_F(SealedFileTest, IncompressibleBlocksRoundTrip) {
    const auto data = block(4000, 9, true);
    ASSERT_TRUE(FileManager::saveSealedFile(folder, name, version, data.data(), 4000));
    // 68 is 48 bytes of text fields, 16 of digest and 4 of size. A file above 4068 bytes means the
    // stream grew beyond its input, so a length limit in the loader must leave room for that
    // growth.
    EXPECT_GT(readWholeFile(path).size(), 4000u + 68u);
    std::vector<unsigned char> got;
    ASSERT_TRUE(load(4000, name, version, &got));
    EXPECT_EQ(got, data);
}

TEST_F(SealedFileTest, AFileOpensOnlyUnderItsNameVersionAndSize) {
    const auto data = block(864);
    ASSERT_TRUE(FileManager::saveSealedFile(folder, name, version, data.data(), 864));
    // The version reaches the digest only through the seed, so with equal seeds a file of one
    // version would open under the other.
    ASSERT_NE(MemoryPackFile::sealSeed(name, "2.81"), MemoryPackFile::sealSeed(name, version));
    EXPECT_FALSE(load(864, name, "2.81"));
    EXPECT_FALSE(load(864, name, "2.8"));

    // This is an exact copy under another name. Its bytes are intact, so the name in the seed is
    // what makes the load fail.
    writeWholeFile("saves/Dodazed.pro", readWholeFile(path));
    EXPECT_FALSE(load(864, "Dodazed.pro"));
    EXPECT_FALSE(load(863));
    EXPECT_FALSE(load(865));
    // The last load shows that the file itself stayed good, so the failures above came from the
    // arguments.
    EXPECT_TRUE(load(864));
    // The name and the version are not simply run together.
    EXPECT_NE(MemoryPackFile::sealSeed("ab", "c"), MemoryPackFile::sealSeed("a", "bc"));
}

TEST_F(SealedFileTest, OnlyTheFirst48BytesMayChange) {
    const auto data = block(208);
    ASSERT_TRUE(FileManager::saveSealedFile(folder, name, version, data.data(), 208));
    const std::string valid = readWholeFile(path);
    // Each round flips one bit in a fresh copy, so exactly one byte differs from the valid file.
    // Offset 47 must still load and offset 48, the first digest byte, must fail, as must each
    // later byte of digest, size and stream.
    for (std::size_t offset = 0; offset < valid.size(); ++offset) {
        std::string changed = valid;
        changed[offset] = static_cast<char>(changed[offset] ^ 0x01);
        writeWholeFile(path, changed);
        EXPECT_EQ(load(208), offset < 48) << "byte " << offset;
    }
    writeWholeFile(path, valid + "x");
    EXPECT_FALSE(load(208));
    writeWholeFile(path, valid.substr(0, valid.size() - 1));
    EXPECT_FALSE(load(208));
}

TEST_F(SealedFileTest, ShortAndOversizedFilesAreRejected) {
    // 64 bytes end exactly where the digest ends, so there is no payload and not even a size
    // field.
    writeWholeFile(path, std::string(64, '\0'));
    EXPECT_FALSE(load(4));
    // The digest matches, but fewer than 4 bytes follow the header.
    writeWholeFile(path, forged("abc"));
    EXPECT_FALSE(load(4));

    // Valid digests over a size field claiming more than the caller wants, or
    // 4 GiB, or more than the stream can hold.
    std::vector<unsigned char> stream;
    const auto small = block(100);
    ASSERT_EQ(compressWadEntry(small.data(), 100, stream), WadCompression::Compressed);
    const std::string zlib(stream.begin(), stream.end());
    unsigned char sizeField[4];
    // The stream is the same 100 bytes in each round and only the claimed size is wrong. As
    // forged() computes the digest over both, the digest check passes and the size itself has to
    // be refused; 99 and 101 are the nearest wrong values.
    for (std::uint32_t claim : {0u, 99u, 101u, 0xFFFFFFFFu}) {
        writeLittleEndian32(sizeField, claim);
        const std::string payload = std::string(reinterpret_cast<char*>(sizeField), 4) + zlib;
        writeWholeFile(path, forged(payload));
        EXPECT_FALSE(load(100)) << claim;
        // unpack() is not told which size the caller wants, so here the claim has to be refused
        // against the stream. A failed unpack must also leave no buffer behind.
        MemoryPackFile pack;
        const std::string image = forged(payload);
        EXPECT_FALSE(pack.unpack(reinterpret_cast<const unsigned char*>(image.data()), image.size(),
                                 MemoryPackFile::sealSeed(name, version)))
            << claim;
        EXPECT_EQ(pack.getBuffer(), nullptr);
    }
    // With the true size the same construction loads, which shows that the files above failed for
    // their claim and not for the way they were built.
    writeLittleEndian32(sizeField, 100);
    writeWholeFile(path, forged(std::string(reinterpret_cast<char*>(sizeField), 4) + zlib));
    EXPECT_TRUE(load(100));

    // A file far longer than any seal of the wanted size is not even read.
    writeWholeFile(path, forged(std::string(reinterpret_cast<char*>(sizeField), 4) + zlib + std::string(5000, 'x')));
    EXPECT_FALSE(load(100));
}

TEST_F(SealedFileTest, SizeZeroWritesNothingAndReadsAsSuccess) {
    // A null pointer is allowed with size 0. Saving then succeeds without creating a file and
    // loading succeeds without finding one, whereas pack() below reports false for size 0.
    EXPECT_TRUE(FileManager::saveSealedFile(folder, name, version, nullptr, 0));
    EXPECT_FALSE(fileExists(path));
    EXPECT_TRUE(FileManager::loadSealedFile(folder, name, version, nullptr, 0));
    MemoryPackFile pack;
    EXPECT_FALSE(pack.pack("x", 0, 1));
}

TEST_F(SealedFileTest, AMissingFileIsRejected) {
    EXPECT_FALSE(load(864));
    EXPECT_FALSE(load(864, "Dodazed.pro"));
}

// Why a file was not taken decides what its owner may do with it: a
// damaged one may be moved aside, one that could not be read must stay.
TEST_F(SealedFileTest, AReadTellsAMissingFileFromAnUnreadableOrADamagedOne) {
    using Read = FileManager::SealedRead;
    const auto data = block(864);
    // ASSERT_TRUE leaves only this lambda when it fails, not the test that calls it.
    const auto save = [&] { ASSERT_TRUE(FileManager::saveSealedFile(folder, name, version, data.data(), 864)); };
    struct Case {
        const char* what;
        std::function<void()> make;
        Read::Outcome outcome;
        // The errno value for a file that could not be opened or read, and 0 once the contents
        // have been judged, whether good or damaged.
        int error;
    };
    const Case cases[] = {
        {"no file", [] {}, Read::MISSING, ENOENT},
        {"a valid file", save, Read::LOADED, 0},
        {"a changed byte",
         [&] {
             save();
             std::string file = readWholeFile(path);
             file.back() = static_cast<char>(file.back() ^ 1);
             writeWholeFile(path, file);
         },
         Read::DAMAGED, 0},
        {"an empty file", [] { writeWholeFile(path, ""); }, Read::DAMAGED, 0},
        {"far too long", [] { writeWholeFile(path, std::string(100000, 'x')); }, Read::DAMAGED, 0},
        {"a folder in its place", [] { ASSERT_EQ(mkdir(path.c_str(), 0755), 0); }, Read::UNREADABLE, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the row before left behind. std::remove also deletes an empty folder, and
        // its result is ignored because the path may not exist.
        std::remove(path.c_str());
        c.make();
        std::vector<unsigned char> buffer(864, 0xEE);
        const Read read = FileManager::readSealedFile(folder, name, version, buffer.data(), 864);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.error, c.error);
        // Only a loaded file may fill the buffer. The data has no 0xEE byte, so an untouched
        // buffer cannot compare equal by chance.
        EXPECT_EQ(buffer == data, c.outcome == Read::LOADED);
    }
    // The last row left a folder at this path, which must go before save() can put a file there.
    std::remove(path.c_str());

    save();
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    {
        testsupport::WithoutFileAccessOverride asAnyUser;
        // Root can open a file whatever its mode, so this first makes sure that mode 000 really
        // denies access before EACCES is expected.
        ASSERT_FALSE(std::ifstream(path).is_open()) << "a file of mode 000 is still readable";
        std::vector<unsigned char> buffer(864, 0xEE);
        const Read read = FileManager::readSealedFile(folder, name, version, buffer.data(), 864);
        EXPECT_EQ(read.outcome, Read::UNREADABLE);
        EXPECT_EQ(read.error, EACCES);
    }
    chmod(path.c_str(), 0644);
}

TEST_F(SealedFileTest, AFailedWriteLeavesThePreviousFileReadable) {
    const auto previous = block(864, 3);
    ASSERT_TRUE(FileManager::saveSealedFile(folder, name, version, previous.data(), 864));
    // The bytes must be random: 100000 patterned bytes could shrink below the 8192-byte limit, and
    // then the save would succeed.
    const auto next = block(100000, 4, true);
    {
        testsupport::ScopedFileSizeLimit limit(8192);
        ASSERT_TRUE(limit.isActive());
        EXPECT_FALSE(FileManager::saveSealedFile(folder, name, version, next.data(), 100000));
    }
    std::vector<unsigned char> got;
    ASSERT_TRUE(load(864, name, version, &got));
    EXPECT_EQ(got, previous);
    // The listing also proves that the failed save left no partial or temporary file beside the
    // old one.
    EXPECT_EQ(testsupport::listFolder("saves"), std::vector<std::string>{"Dodazed.hst"});
}

}  // namespace
