// Textures on a real OpenGL context: sizing under the 256 x 256 simulation,
// halving, dithering, splitting into sub-textures, the bind statistics and
// the rebuild after a lost presentation.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsEngine.h"
#include "MemoryImageFile.h"
#include "Texture.h"
#include "VertexBuffer.h"

namespace {

// With red in the lowest byte, red reads as 0x0000FF and blue as 0xFF0000 in the checks below.
uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
uint32_t quadrants(int x, int y, int w, int h) {
    // The middle row and column belong to the bottom and right halves: at 100 x 50, green starts
    // at column 50 and blue at row 25.
    const bool right = x >= w / 2, bottom = y >= h / 2;
    if (!right && !bottom) return rgba(255, 0, 0, 255);
    if (right && !bottom) return rgba(0, 255, 0, 255);
    if (!right) return rgba(0, 0, 255, 255);
    return rgba(255, 255, 255, 255);
}

// A picture whose every pixel tells its own position.
uint32_t positional(int x, int y) { return rgba(uint32_t(x & 0xFF), uint32_t(y & 0xFF), uint32_t(x >> 8), 255); }

// The search resumes one character after the last hit, so overlapping matches count too.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

// Gives the tests a way to see a texture as it is drawn. Where exact texels matter, they bind the
// texture with plain OpenGL and read it through boundTexels() instead.
class Textures : public GraphicsEngine {
protected:
    // Draws a texture's picture part (w x h pixels of it) as a quad filling
    // view x -w/2..w/2 and y -h/2..h/2, at one window pixel per texel.
    void drawPicture(Texture* texture, int w, int h) {
        VertexBuffer quad(4);
        // The picture fills just the top left part of an enlarged texture, so the coordinates stop
        // at its edge: 100 of 256 texels gives u = 0.390625. Using 1 would squeeze the unused rest
        // into the quad.
        const float u = float(w) / float(texture->width), v = float(h) / float(texture->height);
        // The strip needs the order top left, top right, bottom left, bottom right. v = 0 goes
        // with the upper y because the first texel row is the picture's top.
        const float corners[4][4] = {{0, 0, -w / 2.0f, h / 2.0f},
                                     {u, 0, w / 2.0f, h / 2.0f},
                                     {0, v, -w / 2.0f, -h / 2.0f},
                                     {u, v, w / 2.0f, -h / 2.0f}};
        for (int i = 0; i < 4; ++i) {
            Vertex& vx = quad.vertices[size_t(i)];
            vx.u = corners[i][0];
            vx.v = corners[i][1];
            vx.color = JColor(255, 255, 255, 255);
            vx.x = corners[i][2];
            vx.y = corners[i][3];
            vx.z = 0;
        }
        // A transform left over from earlier drawing would move the quad away from the window
        // pixels the tests sample.
        graphics()->loadIdentity();
        quad.draw(texture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    }
};

TEST_F(Textures, SmallPictureGetsASimulatedTextureTopRowFirst) {
    writeTGA("small.tga", 100, 50, [](int x, int y) { return quadrants(x, y, 100, 50); });
    Texture texture(JString("small.tga"), 0);
    EXPECT_EQ(texture.requestedWidth, 100);
    EXPECT_EQ(texture.realWidth, 256);
    EXPECT_EQ(texture.realHeight, 256);
    EXPECT_EQ(texture.width, 256);
    EXPECT_EQ(texture.scaleFactor, 1);
    EXPECT_TRUE(texture.bHasAlpha);
    const std::string log = logText();
    EXPECT_NE(log.find("Texture(): Loading texture 'small.tga'..."), std::string::npos);
    EXPECT_NE(log.find("createEmptyTexture():  Requesting texture: 100x50, format 32856"), std::string::npos);
    EXPECT_NE(log.find("createEmptyTexture():  Note! Texture has been resized to 256x256."), std::string::npos);

    graphics()->clear(JColor(0, 0, 0, 255));
    drawPicture(&texture, 100, 50);
    const std::vector<uint32_t> px = readBack();
    // The picture covers window columns 270..369 and rows 215..264.
    EXPECT_EQ(pixelAt(px, 280, 220), 0x0000FFu);  // red, top-left
    EXPECT_EQ(pixelAt(px, 360, 220), 0x00FF00u);  // green, top-right
    EXPECT_EQ(pixelAt(px, 280, 260), 0xFF0000u);  // blue, bottom-left
    EXPECT_EQ(pixelAt(px, 360, 260), 0xFFFFFFu);
    // Column 265 lies just left of the picture, so the cleared background must still show there.
    EXPECT_EQ(pixelAt(px, 265, 240), 0u);

    // Rect takes bottom before right: 64 / 256 = 0.25 across and 128 / 256 = 0.5 down, measured
    // against the enlarged texture and not the 100 x 50 picture.
    const TexCoordRect r = texture.getTexCoordRect(Rect(0, 0, 128, 64));
    EXPECT_FLOAT_EQ(r.right, 0.25f);
    EXPECT_FLOAT_EQ(r.bottom, 0.5f);
}

TEST_F(Textures, SizesFollowTheSimulationAndItsFlags) {
    writeTGA("wide.tga", 300, 100, positional);
    writeTGA("big.tga", 600, 600, positional);
    writeTGA("screen.tga", 640, 480, positional);
    {
        // With the larger limit allowed, 300 rounds up to 512 and needs no split, while 100 still
        // gets the 256 minimum.
        Texture wide(JString("wide.tga"), Texture::TEXTURE_ALLOW512);
        EXPECT_EQ(wide.realWidth, 512);
        EXPECT_EQ(wide.realHeight, 256);
        EXPECT_EQ(wide.pSubTextures->getCount(), 0);
        // 600 exceeds even the larger limit, so the real size stays at 512 on both axes.
        Texture big(JString("big.tga"), Texture::TEXTURE_ALLOW512);
        EXPECT_EQ(big.realWidth, 512);
        EXPECT_EQ(big.realHeight, 512);
    }
    // Switched off before the next texture is built, since sizes are settled during construction.
    // From here the texture gets exactly the size of the picture.
    graphics()->bSimulate256x256TextureHW = false;
    Texture exact(JString("screen.tga"), 0);
    EXPECT_EQ(exact.realWidth, 640);
    EXPECT_EQ(exact.realHeight, 480);
    EXPECT_EQ(logText().find("resized to 640x480"), std::string::npos);
    glBindTexture(GL_TEXTURE_2D, exact.glTexHandle);
    const std::vector<uint32_t> texels = boundTexels(640, 480);
    // The last texel proves that the whole picture arrived unshifted: x 639 is stored as 127 with
    // 2 in blue, y 479 as 223.
    EXPECT_EQ(texels[size_t(479) * 640 + 639], positional(639, 479));
}

TEST_F(Textures, ShrinkHalvesUntilThePictureFits) {
    writeTGA("screen.tga", 640, 480, [](int x, int y) { return quadrants(x, y, 640, 480); });
    Texture texture(JString("screen.tga"), Texture::TEXTURE_SHRINK);
    // 640 x 480 is halved to 320 x 240 and then to 160 x 120, the first size within 256. The
    // reported width is the real 256 times 4, so coordinates given in original pixels still work.
    EXPECT_EQ(texture.scaleFactor, 4);
    EXPECT_EQ(texture.width, 1024);
    EXPECT_EQ(texture.height, 1024);
    EXPECT_EQ(texture.realWidth, 256);
    EXPECT_EQ(count(logText(), "Halving texture size"), 2u);
    glBindTexture(GL_TEXTURE_2D, texture.glTexHandle);
    const std::vector<uint32_t> texels = boundTexels(256, 256);
    // 160 x 120 after halving twice; four 255s sum to 252, and four 252s to 252.
    EXPECT_EQ(texels[0], rgba(252, 0, 0, 252));
    EXPECT_EQ(texels[size_t(119) * 256 + 159], rgba(252, 252, 252, 252));
}

TEST_F(Textures, LowColourDisplaysGetDitheredPicturesUnlessTheFlagSaysNo) {
    // Red takes the values 1, 5, 9 up to 253, whose low four bits are never all zero, so a pixel
    // that was not dithered cannot pass the check below.
    writeTGA("ramp.tga", 64, 4, [](int x, int) { return rgba(uint32_t(x * 4 + 1), 0x17, 0x80, 200); });
    // Both settings must be in place before the textures are built, because the saved pictures
    // already hold the dithered result.
    graphics()->bitsPerPixel = 16;
    jov()->ditherDepth = 12;
    // Keeping the source lets the test compare the pictures themselves, without reading them back
    // from the driver.
    Texture dithered(JString("ramp.tga"), Texture::TEXTURE_KEEPSOURCE);
    Texture plain(JString("ramp.tga"), Texture::TEXTURE_KEEPSOURCE | Texture::TEXTURE_NODITHER);
    ASSERT_NE(dithered.pSavedSourceData, nullptr);
    bool changed = false;
    for (int i = 0; i < 64 * 4; ++i) {
        const uint32_t d = dithered.pSavedSourceData->pImageData[size_t(i)];
        // The mask covers the low half of red, green and blue and leaves alpha out: a depth of 12
        // over three channels is four bits apiece.
        EXPECT_EQ(d & 0x0F0F0F, 0u) << "four significant bits at " << i;
        EXPECT_EQ(d >> 24, 200u) << "alpha kept at " << i;
        const uint32_t p = plain.pSavedSourceData->pImageData[size_t(i)];
        EXPECT_EQ(p, rgba(uint32_t((i % 64) * 4 + 1), 0x17, 0x80, 200));
        changed |= d != p;
    }
    EXPECT_TRUE(changed);
}

TEST_F(Textures, LargePictureIsSplitIntoBorderedSubTextures) {
    writeTGA("wide.tga", 300, 100, positional);
    Texture texture(JString("wide.tga"), 0);
    ASSERT_EQ(texture.pSubTextures->getCount(), 2);
    const std::string log = logText();
    EXPECT_NE(log.find("Texture(): Mosaic axis: X \n"), std::string::npos);
    EXPECT_NE(log.find("Texture(): Created 2 subTextures."), std::string::npos);

    Texture* first = static_cast<Texture*>(texture.pSubTextures->getNth(0));
    Texture* second = static_cast<Texture*>(texture.pSubTextures->getNth(1));
    glBindTexture(GL_TEXTURE_2D, first->glTexHandle);
    std::vector<uint32_t> t = boundTexels(256, 256);
    EXPECT_EQ(t[0], positional(0, 0));  // the left border repeats column 0
    EXPECT_EQ(t[1], positional(0, 0));
    // Texels 1 to 254 hold columns 0 to 253, and texel 255 borrows column 254 from the neighbour
    // so that filtering across the boundary finds the right colour.
    EXPECT_EQ(t[255], positional(254, 0));
    // Column 99 is shifted by the border but row 99 is not: a height of 100 fits, so only X has
    // borders.
    EXPECT_EQ(t[size_t(99) * 256 + 100], positional(99, 99));
    glBindTexture(GL_TEXTURE_2D, second->glTexHandle);
    t = boundTexels(256, 256);
    // The second part starts at column 254 in texel 1, with its neighbour's column 253 in the
    // border. Column 299 therefore lands in texel 46.
    EXPECT_EQ(t[0], positional(253, 0));
    EXPECT_EQ(t[46], positional(299, 0));
    EXPECT_EQ(t[47], positional(299, 0));  // the right border repeats the last column
    EXPECT_EQ(second->bHasAlpha, texture.bHasAlpha);
}

TEST_F(Textures, BindingCountsEachTextureOncePerFrame) {
    Texture texture(64, 64, 0);
    jov()->frameCount = 5;
    texture.bind();
    // A second bind within the same frame must leave both counters alone. The pixel count uses the
    // real 256 x 256 size, not the requested 64 x 64.
    texture.bind();
    EXPECT_EQ(jov()->statTexturesUsed, 1);
    EXPECT_EQ(jov()->statTexturePixels, 256 * 256);
    // A new frame number makes the texture count again. The total grows to 2 because changing the
    // number alone does not reset it.
    jov()->frameCount = 6;
    texture.bind();
    EXPECT_EQ(jov()->statTexturesUsed, 2);
}

TEST_F(Textures, ClearUploadsTheWholeSavedPictureOnlyWithoutARectangle) {
    Texture texture(256, 256, Texture::TEXTURE_KEEPSOURCE);
    // Gives the texture known contents first. Storage created without data is undefined, so the
    // later check for 0 would otherwise prove nothing.
    texture.clear(nullptr, false);
    const Rect corner(0, 0, 1, 1);
    texture.clear(&corner, true);  // the saved picture only
    glBindTexture(GL_TEXTURE_2D, texture.glTexHandle);
    EXPECT_EQ(boundTexels(256, 256)[0], 0u);
    EXPECT_EQ(texture.pSavedSourceData->pImageData[0], rgba(255, 255, 255, 0));
    // Without a rectangle the saved picture is changed and uploaded as a whole, so both the first
    // and the last texel must turn white.
    texture.clear(nullptr, true);
    glBindTexture(GL_TEXTURE_2D, texture.glTexHandle);
    const std::vector<uint32_t> t = boundTexels(256, 256);
    EXPECT_EQ(t[0], rgba(255, 255, 255, 0));
    EXPECT_EQ(t[size_t(255) * 256 + 255], rgba(255, 255, 255, 0));
}

TEST_F(Textures, LostPresentationRebuildsFromTheFilesWhenBound) {
    writeTGA("small.tga", 100, 50, [](int x, int y) { return quadrants(x, y, 100, 50); });
    writeTGA("wide.tga", 300, 100, positional);
    Texture small(JString("small.tga"), 0);
    Texture wide(JString("wide.tga"), 0);

    notifyModeStep(3, 2);
    EXPECT_NE(small.glTexHandle, 0u) << "only the loss of the presentation drops textures";
    // This step drops the presentation and zeroes the handles, for the split picture as well as
    // the plain one. A zero handle is how the tests see that a rebuild is due.
    notifyModeStep(2, 1);
    EXPECT_EQ(small.glTexHandle, 0u);
    EXPECT_EQ(wide.glTexHandle, 0u);
    ASSERT_TRUE(graphics()->restorePresentation());  // a new OpenGL context
    notifyModeStep(1, 2);

    Texture* second = static_cast<Texture*>(wide.pSubTextures->getNth(1));
    Texture* first = static_cast<Texture*>(wide.pSubTextures->getNth(0));
    // Binding one part reloads the file they share and refills its sibling too. That is why the
    // first part is already a texture before its own bind, and why the log count stays at 1.
    second->bind();
    EXPECT_EQ(count(logText(), "repopulateTexture(): Repopulating texture 'wide.tga'..."), 1u);
    EXPECT_TRUE(glIsTexture(first->glTexHandle));
    first->bind();
    EXPECT_EQ(count(logText(), "Repopulating texture 'wide.tga'"), 1u);
    glBindTexture(GL_TEXTURE_2D, second->glTexHandle);
    EXPECT_EQ(boundTexels(256, 256)[46], positional(299, 0));

    graphics()->clear(JColor(0, 0, 0, 255));
    // No explicit bind here: drawing alone must be enough to bring the small picture back.
    drawPicture(&small, 100, 50);
    EXPECT_EQ(count(logText(), "Repopulating texture 'small.tga'"), 1u);
    const std::vector<uint32_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 280, 220), 0x0000FFu);
    EXPECT_EQ(pixelAt(px, 360, 260), 0xFFFFFFu);
}

TEST_F(Textures, HalvedTextureKeepsItsScaleThroughARebuild) {
    writeTGA("screen.tga", 640, 480, positional);
    Texture texture(JString("screen.tga"), Texture::TEXTURE_SHRINK);
    notifyModeStep(3, 2);
    notifyModeStep(2, 1);
    ASSERT_TRUE(graphics()->restorePresentation());
    notifyModeStep(1, 2);
    texture.bind();
    // The rebuild reads the full 640 x 480 file again and must arrive at the same factor of 4,
    // neither falling back to 1 nor multiplying the old factor to 16.
    EXPECT_EQ(texture.scaleFactor, 4);
    EXPECT_EQ(texture.width, 1024);
    EXPECT_EQ(texture.height, 1024);
}

TEST_F(Textures, PartialUploadIntoAHalvedTextureIsFatal) {
    writeTGA("screen.tga", 640, 480, positional);
    Texture texture(JString("screen.tga"), Texture::TEXTURE_SHRINK);
    MemoryImageFile piece(4, 4);
    const Rect whole(0, 0, 4, 4);
    // The shrunk texture has a factor of 4, so the copy is stopped by the assertion even though
    // the piece itself would fit.
    EXPECT_JOV_FATAL_TEXT(texture.copyImageData(&piece, &whole, nullptr), "Statement: scaleFactor==1");
}

TEST_F(Textures, SizeTheDriverRefusesIsFatalAtTheUpload) {
    // With the simulation off, the requested width of 1048576 reaches the driver unreduced, and
    // the refusal comes from OpenGL itself.
    graphics()->bSimulate256x256TextureHW = false;
    EXPECT_JOV_FATAL_TEXT(
        Texture(1 << 20, 1, 0),
        "Error: GL_INVALID_VALUE\n Statement: glTexImage2D( GL_TEXTURE_2D, 0, requestedFormat, "
        "realWidth, realHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL )\n Function: createEmptyTexture()");
}

TEST_F(Textures, DeletingTheBoundTextureLeavesNothingRecordedAsBound) {
    // The driver may hand a freed name out again: a stale record would then
    // skip the binding of the new texture's upload.
    writeTGA("red.tga", 16, 16, [](int, int) { return rgba(255, 0, 0, 255); });
    // Held by pointer so that the test can destroy it at a chosen moment, between the two looks at
    // the record.
    auto first = std::make_unique<Texture>(JString("red.tga"), 0);
    drawPicture(first.get(), 16, 16);
    EXPECT_EQ(graphics()->renderState.boundTexture(), first->glTexHandle);
    first.reset();
    EXPECT_EQ(graphics()->renderState.boundTexture(), 0u);
    // Starts at -1 so that a query which writes nothing cannot pass for an unbound texture.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
}
