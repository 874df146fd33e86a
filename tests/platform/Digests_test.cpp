/*
 * Checks the CRC32 and MD5 code against known values, against zlib and against itself. The
 * one-shot MD5 results come first; the digest of 1000 letters "a" among them is then the fixed
 * point for feeding the same text in pieces. A seeded digest is compared with a plain one whose
 * text starts with the seed's bytes. No test leaves state behind for another.
 */
#include "CRC32.h"
#include "MD5Context.h"
#include "MD5Digest.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

namespace {

// The digest functions take a signed 32-bit length; the texts here are at most 1000 bytes, so the
// cast loses nothing.
std::int32_t lengthOf(const std::string& text) { return static_cast<std::int32_t>(text.size()); }

TEST(CRC32, StandardCheckValues) {
    EXPECT_EQ(calcCRC32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(calcCRC32("The quick brown fox jumps over the lazy dog", 43), 0x414FA339u);
    const char bytes[] = "xyz";
    EXPECT_EQ(calcCRC32(bytes, 0), 0u);
    // A negative length counts as empty rather than turning into a huge unsigned one.
    EXPECT_EQ(calcCRC32(bytes, -5), 0u);
    EXPECT_EQ(calcCRC32(nullptr, 0), 0u);  // nothing is read for an empty range
}

TEST(CRC32, AgreesWithZlibOnEveryByteValue) {
    std::string data;
    // 131 is odd, so i * 131 alone would run through all 256 byte values and then repeat; i / 7
    // shifts the pattern, by 36 at i = 256, so later stretches differ.
    for (int i = 0; i < 3000; ++i) data += static_cast<char>((i * 131 + i / 7) & 0xFF);
    for (std::int32_t length : {1, 2, 255, 256, 257, 3000}) {
        auto expected = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(length)));
        EXPECT_EQ(calcCRC32(data.data(), length), expected) << length;
    }
}

TEST(MD5Digest, Rfc1321TestSuite) {
    struct Case {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Lengths around the 56-byte padding boundary and the 64-byte block.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MD5Digest(c.text.data(), lengthOf(c.text)).toString(), c.digest) << c.text.size();
    }
}

TEST(MD5Digest, ContextTakesInputInAnyPieces) {
    std::string data(1000, 'a');
    // The sizes fall below, on and above the 64-byte block, so input is carried over between calls
    // in different ways.
    for (std::int32_t piece : {1, 7, 63, 64, 65, 999}) {
        MD5Context context;
        for (std::int32_t done = 0; done < 1000; done += piece) {
            // The last piece is shortened to what is left: with pieces of 7, 994 bytes are done
            // and 6 remain.
            context.update(data.data() + done, std::min<std::int32_t>(piece, 1000 - done));
            // Empty and negative lengths between the pieces must leave the context as it was, or
            // the digest below changes.
            context.update(data.data(), 0);
            context.update(data.data(), -3);
        }
        std::uint8_t out[16];
        context.final(out);
        MD5Digest digest;
        std::memcpy(digest.bytes, out, 16);
        EXPECT_EQ(digest.toString(), "cabe45dcc9ae5b66ba86600cca6b8ba8") << piece;
    }
}

TEST(MD5Digest, SeedGoesFirstLowByteFirst) {
    // 0x64636261 is the bytes "abcd" low byte first.
    EXPECT_EQ(MD5Digest(0x64636261u, "efg", 3).toString(), "7ac66c0f148de9519b8bd264312c4d64");
    EXPECT_EQ(MD5Digest(0x64636261u, "efg", 3), MD5Digest("abcdefg", 7));
    // With no data the digest covers the seed alone.
    EXPECT_EQ(MD5Digest(0x12345678u, nullptr, 0).toString(), "f6532621685700b88aecbf202dc8f9d2");
}

TEST(MD5Digest, ZeroClearAndEquality) {
    MD5Digest zero;
    EXPECT_EQ(zero.toString(), std::string(32, '0'));
    MD5Digest digest("abc", 3);
    EXPECT_NE(digest, zero);
    // One flipped bit in each byte in turn shows that the comparison covers all 16.
    for (int i = 0; i < 16; ++i) {
        MD5Digest changed = digest;
        changed.bytes[i] ^= 0x01;
        EXPECT_FALSE(changed == digest) << i;
    }
    digest.clear();
    EXPECT_EQ(digest, zero);
    EXPECT_EQ(digest.toString(), std::string(32, '0'));
}

}  // namespace
