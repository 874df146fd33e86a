// TGA and JPEG decoding and JPEG writing on plain memory, without the engine.
#include "ImageCodec.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "TestSupport.h"

namespace {

// Red sits in the lowest byte and alpha in the highest, so rgba(1, 2, 3, 4) is 0x04030201. Each
// channel is widened before its shift; otherwise an alpha of 128 or more would be shifted into the
// sign bit of an int.
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

// An 18-byte header, an optional ID field, then B, G, R, A per pixel with the
// file rows bottom to top.
std::vector<uint8_t> makeTGA(int width, int height, const std::vector<uint32_t>& fileOrderPixels, uint8_t idLength = 0,
                             uint8_t descriptor = 0x08) {
    // Starting from zeros leaves the colour map type, length and depth reading as absent; tests
    // that need them patch the finished file by byte offset.
    std::vector<uint8_t> file(18, 0);
    file[0] = idLength;
    // Image type 2 is uncompressed true colour. The refusal cases below overwrite this byte with 1
    // and 10.
    file[2] = 2;
    // Sizes are 16 bits, low byte first: a width of 300 would be stored as 0x2C, 0x01.
    file[12] = uint8_t(width);
    file[13] = uint8_t(width >> 8);
    file[14] = uint8_t(height);
    file[15] = uint8_t(height >> 8);
    file[16] = 32;
    // The default 0x08 announces eight alpha bits and leaves bit 5 clear, which in TGA means that
    // the first row in the file is the bottom one.
    file[17] = descriptor;
    // 0xEE occurs in none of the test pixels, so ID bytes mistaken for pixel data show up in the
    // comparison.
    for (int i = 0; i < idLength; ++i) file.push_back(uint8_t(0xEE));
    for (uint32_t p : fileOrderPixels) {
        file.push_back(uint8_t(p >> 16));  // B
        file.push_back(uint8_t(p >> 8));   // G
        file.push_back(uint8_t(p));        // R
        file.push_back(uint8_t(p >> 24));  // A
    }
    return file;
}

// All sixteen channel values differ, so any exchanged channel or pixel is noticed.
const uint32_t P0 = rgba(1, 2, 3, 4), P1 = rgba(5, 6, 7, 8), P2 = rgba(9, 10, 11, 12), P3 = rgba(13, 14, 15, 16);

}  // namespace

TEST(DecodeTGA, StoresTopRowFirstInRGBAOrder) {
    // File rows: bottom P0 P1, top P2 P3.
    const std::vector<uint8_t> file = makeTGA(2, 2, {P0, P1, P2, P3});
    DecodedImage image;
    ImageError error;
    // A refused picture has null pixels, so the test must stop here instead of reading through
    // them.
    ASSERT_TRUE(decodeTGA(file.data(), file.size(), false, image, error)) << error.message;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_TRUE(image.hasAlpha);
    // Rows change places while the order inside a row stays: P0 P1 / P2 P3 in the file becomes P2
    // P3 / P0 P1. Equality with the packed constants also proves that B, G, R, A was reordered.
    EXPECT_EQ(image.pixels[0], P2);
    EXPECT_EQ(image.pixels[1], P3);
    EXPECT_EQ(image.pixels[2], P0);
    EXPECT_EQ(image.pixels[3], P1);
}

TEST(DecodeTGA, SkipsTheImageIdAndColourMapFields) {
    // Five ID bytes stand between the header and P0. With one column and two rows, P1 comes last
    // in the file and so must come first in the picture.
    std::vector<uint8_t> withId = makeTGA(1, 2, {P0, P1}, 5);
    DecodedImage image;
    ImageError error;
    ASSERT_TRUE(decodeTGA(withId.data(), withId.size(), false, image, error)) << error.message;
    EXPECT_EQ(image.pixels[0], P1);
    EXPECT_EQ(image.pixels[1], P0);

    // A colour map of 3 entries of 24 bits sits before the pixels.
    std::vector<uint8_t> withMap = makeTGA(1, 1, {}, 0);
    // Byte 1 announces a map, byte 5 is the low byte of its entry count and byte 7 the bits per
    // entry: 3 * 24 / 8 gives the 9 bytes to skip. The image type stays 2, so the pixels
    // themselves do not use the map.
    withMap[1] = 1;
    withMap[5] = 3;
    withMap[7] = 24;
    withMap.insert(withMap.end(), 9, uint8_t(0x77));
    const std::vector<uint8_t> pixel = {3, 2, 1, 4};  // B G R A of P0
    withMap.insert(withMap.end(), pixel.begin(), pixel.end());
    // The image still holds the 1 x 2 picture from above, with P1 first, so this call also has to
    // replace an earlier result.
    ASSERT_TRUE(decodeTGA(withMap.data(), withMap.size(), false, image, error)) << error.message;
    EXPECT_EQ(image.pixels[0], P0);
}

TEST(DecodeTGA, HeaderOnlyReadsTheSizeAndNoPixels) {
    const std::vector<uint8_t> file = makeTGA(3, 7, {});  // no pixel bytes at all
    DecodedImage image;
    ImageError error;
    // A full decode of 3 x 7 would need 84 bytes of pixels; with the header-only flag their
    // absence must not count as truncation.
    ASSERT_TRUE(decodeTGA(file.data(), file.size(), true, image, error));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 7);
    EXPECT_TRUE(image.hasAlpha);
    EXPECT_EQ(image.pixels, nullptr);
}

TEST(DecodeTGA, RefusesWhatItCannotReadWithTheFirstFailingCheck) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* message;
    };
    std::vector<Case> cases;
    // The file is taken by value, so each call patches its own copy: calls can be nested to change
    // several bytes, and the good file stays intact for the next case.
    auto tweak = [](size_t at, uint8_t value, std::vector<uint8_t> file) {
        file[at] = value;
        return file;
    };
    const std::vector<uint8_t> good = makeTGA(2, 2, {P0, P1, P2, P3});
    cases.push_back({"empty", {}, "TGA is truncated."});
    cases.push_back({"short header", std::vector<uint8_t>(good.begin(), good.begin() + 17), "TGA is truncated."});
    cases.push_back({"run-length", tweak(2, 10, good), "TGA is compressed."});
    cases.push_back({"colour-mapped", tweak(2, 1, good), "TGA is compressed."});
    cases.push_back({"24-bit", tweak(16, 24, good), "TGA depth is not 32 bits"});
    // Two faults at once pin down the order of the checks: compression is reported before depth.
    cases.push_back({"compressed and 24-bit", tweak(16, 24, tweak(2, 10, good)), "TGA is compressed."});
    cases.push_back({"top-left origin", tweak(17, 0x28, good), "TGA is flipped vertically."});
    cases.push_back({"zero width", tweak(13, 0, tweak(12, 0, good)), "TGA has no pixels."});
    cases.push_back({"zero height", tweak(15, 0, tweak(14, 0, good)), "TGA has no pixels."});
    // The bytes 0xFE, 0xFF read as a signed 16-bit number are -2, which must be refused as a size
    // and not taken for 65534 columns.
    cases.push_back({"negative width", tweak(13, 0xFF, tweak(12, 0xFE, good)), "TGA has no pixels."});
    cases.push_back({"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), "TGA is truncated."});
    cases.push_back({"ID field past the end", tweak(0, 200, good), "TGA is truncated."});
    // 32767 * 32767 * 4 is 4294705156 bytes, more than a signed 32-bit integer holds. The
    // comparison with the file size must still come out as too short.
    cases.push_back({"claims 32767 x 32767", tweak(15, 0x7F, tweak(14, 0xFF, tweak(13, 0x7F, tweak(12, 0xFF, good)))),
                     "TGA is truncated."});
    for (const Case& c : cases) {
        // Fresh objects for each case keep a message or picture of the previous one from
        // satisfying the checks.
        DecodedImage image;
        ImageError error;
        EXPECT_FALSE(decodeTGA(c.file.data(), c.file.size(), false, image, error)) << c.what;
        EXPECT_EQ(error.message, c.message) << c.what;
        EXPECT_STREQ(error.function, "loadTGA") << c.what;
        EXPECT_EQ(image.pixels, nullptr) << c.what;
    }
}

namespace {

// A greyscale JPEG made with libjpeg directly, as a foreign tool would.
std::vector<uint8_t> makeGreyJPEG(int width, int height) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager must be attached before jpeg_create_compress, which may already report
    // errors through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size 0, libjpeg allocates the output itself, enlarges it as needed
    // and stores the result in these two variables.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    // Component count and colour space must be set before jpeg_set_defaults, which derives the
    // colour space of the file from them.
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(width), 128);
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.next_scanline < cinfo.image_height) jpeg_write_scanlines(&cinfo, rows, 1);
    // Only after this call are buffer and size final, so the bytes are copied out afterwards.
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the memory destination's buffer; it belongs to
    // the caller.
    free(buffer);
    return bytes;
}

std::vector<uint8_t> readBytes(const std::string& path) {
    const std::string s = testsupport::readWholeFile(path);
    return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace

TEST(JPEG, WrittenPictureReadsBackClose) {
    testsupport::TempDir dir;
    const int w = 40, h = 24;
    std::vector<uint32_t> pixels(size_t(w) * h);
    // Red above and blue below: a vertical flip alone, or an exchange of red and blue alone, would
    // turn a sample near 250 into one near 10. Alpha is 0 throughout, which matters for the last
    // check on the pixels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = y < h / 2 ? rgba(250, 10, 10, 0) : rgba(10, 10, 250, 0);
    ImageError error;
    const std::string path = dir.file("shot.jpg");
    ASSERT_EQ(writeJPEG(path.c_str(), pixels.data(), w, h, 90, error), JpegWriteResult::Written) << error.message;

    const std::vector<uint8_t> file = readBytes(path);
    DecodedImage image;
    ASSERT_TRUE(decodeJPEG(file.data(), file.size(), false, image, error)) << error.message;
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    EXPECT_FALSE(image.hasAlpha);
    // Rows 2 and 21 lie well away from the colour change at row 12, where lossy compression may
    // mix the halves; the tolerance of 12 absorbs the remaining loss.
    const uint32_t top = image.pixels[2 * w + 20], bottom = image.pixels[size_t(h - 3) * w + 20];
    EXPECT_NEAR(int(top & 0xFF), 250, 12);
    EXPECT_NEAR(int((top >> 16) & 0xFF), 10, 12);
    EXPECT_NEAR(int(bottom & 0xFF), 10, 12);
    EXPECT_NEAR(int((bottom >> 16) & 0xFF), 250, 12);
    // The source had alpha 0 and the file carries none, so 255 has to be filled in by the decoder.
    for (int i = 0; i < w * h; ++i) ASSERT_EQ(image.pixels[size_t(i)] >> 24, 255u) << "alpha at " << i;

    DecodedImage header;
    ASSERT_TRUE(decodeJPEG(file.data(), file.size(), true, header, error));
    EXPECT_EQ(header.width, w);
    EXPECT_EQ(header.pixels, nullptr);
}

TEST(JPEG, AlphaDoesNotReachTheFile) {
    testsupport::TempDir dir;
    std::vector<uint32_t> clear(64, rgba(30, 60, 90, 0)), opaque(64, rgba(30, 60, 90, 255));
    ImageError error;
    ASSERT_EQ(writeJPEG(dir.file("a.jpg").c_str(), clear.data(), 8, 8, 60, error), JpegWriteResult::Written);
    ASSERT_EQ(writeJPEG(dir.file("b.jpg").c_str(), opaque.data(), 8, 8, 60, error), JpegWriteResult::Written);
    // Comparing the files byte for byte needs no tolerance: the pictures differ in alpha alone, so
    // any influence of it would show.
    EXPECT_EQ(testsupport::readWholeFile(dir.file("a.jpg")), testsupport::readWholeFile(dir.file("b.jpg")));
}

TEST(JPEG, WritingIntoAMissingFolderReportsNotOpened) {
    testsupport::TempDir dir;
    std::vector<uint32_t> pixels(4, 0);
    ImageError error;
    const std::string path = dir.file("no/such/folder/x.jpg");
    EXPECT_EQ(writeJPEG(path.c_str(), pixels.data(), 2, 2, 60, error), JpegWriteResult::NotOpened);
    EXPECT_FALSE(testsupport::fileExists(path));
}

// The standard libjpeg error handler ends the process. Here each failure must instead return false
// with a function name and a message, or the loop would never reach its checks.
TEST(JPEG, RefusedInputsKeepLibjpegsWordsAndNeverExit) {
    testsupport::TempDir dir;
    std::vector<uint32_t> pixels(size_t(32) * 32, rgba(1, 2, 3, 4));
    ImageError error;
    ASSERT_EQ(writeJPEG(dir.file("ok.jpg").c_str(), pixels.data(), 32, 32, 60, error), JpegWriteResult::Written);
    const std::vector<uint8_t> good = readBytes(dir.file("ok.jpg"));

    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* function;
        const char* message;  // null: libjpeg's own text, not checked word for word
    };
    // Truncated and empty input both run out of bytes, so they end in the same place with the same
    // message. The 64 bytes of 0x42 lack the JPEG start marker, an error that libjpeg raises
    // itself.
    const std::vector<Case> cases = {
        {"greyscale", makeGreyJPEG(16, 16), "loadJPG", "Not implemented."},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)), "kb_fill_input_buffer",
         "Should not ever be called."},
        {"empty", {}, "kb_fill_input_buffer", "Should not ever be called."},
        {"not a JPEG", std::vector<uint8_t>(64, 0x42), "my_error_exit", nullptr},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        ImageError e;
        EXPECT_FALSE(decodeJPEG(c.file.data(), c.file.size(), false, image, e)) << c.what;
        EXPECT_STREQ(e.function, c.function) << c.what;
        if (c.message)
            EXPECT_EQ(e.message, c.message) << c.what;
        else
            EXPECT_FALSE(e.message.empty()) << c.what;
        EXPECT_EQ(image.pixels, nullptr) << c.what;
    }
}

TEST(JPEG, HugeClaimedSizeIsRefusedBeforeAnyAllocation) {
    testsupport::TempDir dir;
    std::vector<uint32_t> pixels(64, 0);
    ImageError error;
    ASSERT_EQ(writeJPEG(dir.file("s.jpg").c_str(), pixels.data(), 8, 8, 60, error), JpegWriteResult::Written);
    std::vector<uint8_t> file = readBytes(dir.file("s.jpg"));
    // Patch the frame header's height and width to 65000 x 65000.
    for (size_t i = 0; i + 8 < file.size(); ++i) {
        // 0xFF 0xC0 opens a baseline frame header. Two length bytes and one precision byte follow,
        // then height and width, high byte first: 0xFDE8 is 65000.
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = 0xFD;
            file[i + 6] = 0xE8;
            file[i + 7] = 0xFD;
            file[i + 8] = 0xE8;
            break;
        }
    }
    DecodedImage image;
    EXPECT_FALSE(decodeJPEG(file.data(), file.size(), false, image, error));
    // 65000 x 65000 pixels of 4 bytes would take 16.9 billion bytes. The exact message shows that
    // the size check refused the file, not a failed allocation or a lack of data.
    EXPECT_EQ(error.message, "JPEG is too large.");
    EXPECT_EQ(image.pixels, nullptr);
}
