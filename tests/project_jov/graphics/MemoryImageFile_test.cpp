// The picture class: format choice by name, loading through the file layer,
// JPEG writing, and the pixel operations; bad files end the program.
#include <gtest/gtest.h>

#include <vector>

#include "ExpectFatal.h"
#include "FileEngine.h"
#include "MemoryImageFile.h"

namespace {

// Red lands in the lowest byte and alpha in the highest, so rgba(200, 100, 50, 0) is 0x003264C8.
// Nothing is masked: an argument above 255 would spill into the next channel.
uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// A 2 x 2 TGA: file rows bottom (P0 P1) then top (P2 P3).
std::string tgaBytes(uint8_t descriptor = 0x08) {
    // The header starts as 18 zero bytes, so fields not set below stay zero. Width and height need
    // just their low bytes for a 2 x 2 picture.
    std::string f(18, '\0');
    f[2] = 2;
    f[12] = 2;
    f[14] = 2;
    f[16] = 32;
    f[17] = char(descriptor);
    for (int p = 0; p < 4; ++p) {
        // TGA stores blue first: pixel 1 is written as 13, 12, 11, 14 and must decode to red 11,
        // green 12, blue 13, alpha 14, which is what P(1) packs.
        const char bgra[4] = {char(10 * p + 3), char(10 * p + 2), char(10 * p + 1), char(10 * p + 4)};
        f.append(bgra, 4);
    }
    return f;
}

uint32_t P(int p) { return rgba(10 * p + 1, 10 * p + 2, 10 * p + 3, 10 * p + 4); }

}  // namespace

using ImageFile = FileEngine;

TEST_F(ImageFile, NamesChooseTheFormatWhateverTheirCase) {
    // The second name ends in .jpg but its bytes are TGA, so the case passes just when ".tga"
    // inside the name wins over the last extension.
    for (const char* name : {"Ship.TGA", "a.tga.jpg"}) {
        testsupport::writeWholeFile(name, tgaBytes());
        MemoryImageFile image{JString(name), false};
        ASSERT_EQ(image.width, 2) << name;
        EXPECT_TRUE(image.bHasAlpha) << name;
        // The file holds its bottom row first while the decoded picture starts at the top, so the
        // rows swap: P2 P3 come before P0 P1.
        EXPECT_EQ(image.pImageData[0], P(2)) << name;
        EXPECT_EQ(image.pImageData[1], P(3)) << name;
        EXPECT_EQ(image.pImageData[2], P(0)) << name;
        EXPECT_EQ(image.pImageData[3], P(1)) << name;
        EXPECT_EQ(image.data, nullptr) << "the file bytes are dropped once decoded";
    }
}

TEST_F(ImageFile, JpegWrittenAndReadBack) {
    MemoryImageFile picture(16, 8);
    // Alpha is 0 on purpose. JPEG carries no alpha, so the value read back must be the opaque 255
    // and not this one.
    for (int i = 0; i < 16 * 8; ++i) picture.pImageData[size_t(i)] = rgba(200, 100, 50, 0);
    picture.saveJPG(JString("shot.jpg"), 60);
    MemoryImageFile read{JString("shot.jpg"), false};
    EXPECT_EQ(read.width, 16);
    EXPECT_EQ(read.height, 8);
    EXPECT_FALSE(read.bHasAlpha);
    const uint32_t p = read.pImageData[20];
    // JPEG is lossy, so even a flat colour may come back slightly off; a tolerance of 6 still
    // tells the three channels apart and catches a red-blue swap.
    EXPECT_NEAR(int(p & 0xFF), 200, 6);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 100, 6);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 50, 6);
    EXPECT_EQ(p >> 24, 255u);
}

TEST_F(ImageFile, JpegThatCannotBeCreatedIsLoggedAndSkipped) {
    MemoryImageFile picture(4, 4);
    picture.clearRect(nullptr, false);
    picture.saveJPG(JString("missing/folder/shot.jpg"), 60);
    EXPECT_FALSE(testsupport::fileExists("missing/folder/shot.jpg"));
    EXPECT_NE(logText().find("saveJPG(): Could not create 'missing/folder/shot.jpg'."), std::string::npos);
}

TEST_F(ImageFile, BlitCopiesUpToTheRightEdge) {
    MemoryImageFile source(4, 4), dest(64, 8);
    for (int i = 0; i < 16; ++i) source.pImageData[size_t(i)] = uint32_t(i + 1);
    dest.clearRect(nullptr, false);
    // Columns 60 to 63 and rows 2 to 5 are covered, the furthest right a 4-wide source fits in 64.
    // Source values 1 and 16 mark its first and last pixel.
    const Point at(60, 2);
    dest.blit(&source, nullptr, &at);
    EXPECT_EQ(dest.pImageData[2 * 64 + 60], 1u);
    EXPECT_EQ(dest.pImageData[5 * 64 + 63], 16u);
    EXPECT_EQ(dest.pImageData[2 * 64 + 59], 0u);
    const Rect part(1, 1, 3, 3);  // rows 1-2, columns 1-2
    // Without a destination point the part goes to the top left corner. Source row 1, column 1
    // holds 1 * 4 + 1 + 1 = 6, and row 2, column 2 holds 11.
    dest.blit(&source, &part, nullptr);
    EXPECT_EQ(dest.pImageData[0], 6u);
    EXPECT_EQ(dest.pImageData[64 + 1], 11u);
}

TEST_F(ImageFile, HalvingLogsTheOldSizeAndDropsOddEdges) {
    MemoryImageFile image(5, 3);
    image.clearRect(nullptr, true);
    image.halveSize();
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    // White comes out as 252, not 255: a quarter of 255 is 63 with the remainder dropped, and four
    // of those make 252.
    EXPECT_EQ(image.pImageData[0], rgba(252, 252, 252, 0));
    EXPECT_NE(logText().find("halveSize(): Halving texture size (original size: 5x3)"), std::string::npos);
    MemoryImageFile dot(1, 1);
    dot.halveSize();
    EXPECT_EQ(dot.width, 0);
    EXPECT_EQ(dot.height, 0);
}

TEST_F(ImageFile, ClearRectFillsTransparentBlackOrWhiteInsideThePicture) {
    MemoryImageFile image(4, 3);
    image.clearRect(nullptr, true);
    for (int i = 0; i < 12; ++i) ASSERT_EQ(image.pImageData[size_t(i)], rgba(255, 255, 255, 0));
    const Rect beyond(2, 1, 9, 9);  // runs off the right and bottom edges
    // The rectangle is clipped, not refused: columns 2 to 3 of rows 1 to 2 turn black, while the
    // neighbours to the left and above keep their white.
    image.clearRect(&beyond, false);
    EXPECT_EQ(image.pImageData[1 * 4 + 2], 0u);
    EXPECT_EQ(image.pImageData[2 * 4 + 3], 0u);
    EXPECT_EQ(image.pImageData[1 * 4 + 1], rgba(255, 255, 255, 0));
    EXPECT_EQ(image.pImageData[0 * 4 + 3], rgba(255, 255, 255, 0));
}

TEST_F(ImageFile, BadPicturesAndMissingWritersAreFatal) {
    testsupport::writeWholeFile("flipped.tga", tgaBytes(0x28));
    EXPECT_JOV_FATAL_TEXT(MemoryImageFile(JString("flipped.tga"), false), "TGA is flipped vertically.");
    const std::string full = tgaBytes();
    // One byte short of the full 34 (18 of header, 16 of pixels) is enough to be refused.
    testsupport::writeWholeFile("short.tga", full.substr(0, full.size() - 1));
    EXPECT_JOV_FATAL_TEXT(MemoryImageFile(JString("short.tga"), false),
                          "Error: TGA is truncated.\n Function: loadTGA()");
    testsupport::writeWholeFile("A.jpeg", "whatever");
    EXPECT_JOV_FATAL_TEXT(MemoryImageFile(JString("A.jpeg"), false), "Unknown image format (a.jpeg).");
    testsupport::writeWholeFile("garbage.jpg", std::string(100, 'x'));
    EXPECT_JOV_FATAL_TEXT(MemoryImageFile(JString("garbage.jpg"), false), "Function: my_error_exit()");

    MemoryImageFile image(64, 4), source(4, 4);
    // 61 + 4 = 65 passes the destination width of 64 by a single column.
    const Point tooFar(61, 0);
    EXPECT_JOV_FATAL_TEXT(image.blit(&source, nullptr, &tooFar),
                          "destPoint->x+sourceRect->width()<=width && destPoint->y+sourceRect->height()<=height");
    // Rect takes left, top, bottom, right, so this is 4 x 4 and fits the destination; its right
    // edge 6 against the source width 4 is what fails.
    const Rect outside(2, 0, 4, 6);  // runs past the source's right edge
    EXPECT_JOV_FATAL_TEXT(image.blit(&source, &outside, nullptr), "Assertion failed.");
    EXPECT_JOV_FATAL_TEXT(image.saveTGA(JString("x.tga")), "Error: Unimplemented\n Function: saveTGA()");
    EXPECT_JOV_FATAL_TEXT(image.saveBMP(JString("x.bmp")), "Error: Unimplemented.\n Function: saveBMP()");
}
