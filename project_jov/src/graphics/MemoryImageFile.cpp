/*
 * Decodes TGA and JPEG files into 32-bit pixels, writes JPEG, and copies, halves, dithers or
 * clears the pixels. The loading constructor lets the base class read the file, picks a decoder by
 * the name, takes over the result through adopt and then frees the file bytes. Formats without
 * code and failed decoding end in ErrorManager::error, which does not return.
 */
#include "MemoryImageFile.h"

#include <algorithm>
#include <cstring>

#include "ErrorManager.h"
#include "ImageCodec.h"
#include "ImagePixels.h"
#include "Logger.h"

namespace {

const char* const PLAIN_FORM = "Error: %s\n Function: %s()\n File: %s\n Line: %d";

// The line comes in as an argument because __LINE__ in here would name this helper and not the
// failing load or save.
[[noreturn]] void raise(const ImageError& error, int line) {
    ErrorManager::error(PLAIN_FORM, error.message.c_str(), error.function, __FILE__, line);
}

}  // namespace

// A negative size counts as 0 for the allocation only, so pImageData is never null; width and
// height keep the values given.
MemoryImageFile::MemoryImageFile(int32_t w, int32_t h)
    : MemoryFile(JString()),
      bHasAlpha(true),
      width(w),
      height(h),
      pImageData(new uint32_t[size_t(w > 0 ? w : 0) * size_t(h > 0 ? h : 0)]) {}

MemoryImageFile::MemoryImageFile(JString name, bool headerOnly) : MemoryFile(name), bHeaderOnly(headerOnly) {
    JString lower = name;
    makeLowerCase(lower);
    // The extension may stand anywhere in the lower-cased name, and the first test that matches
    // wins: "A.TGA" and "a.jpg.tga" both load as TGA.
    if (lower.find(".tga") != JString::npos)
        loadTGA();
    else if (lower.find(".bmp") != JString::npos)
        loadBMP();
    else if (lower.find(".jpg") != JString::npos)
        loadJPG();
    else
        ErrorManager::error(PLAIN_FORM, format("Unknown image format (%s).", lower.c_str()).c_str(), "MemoryImageFile",
                            __FILE__, __LINE__);
    releaseFileBytes();
}

MemoryImageFile::~MemoryImageFile() = default;

void MemoryImageFile::releaseFileBytes() {
    // The decoded pixels have their own memory, so the file bytes can go. A later loadTGA or
    // loadJPG on this object would find no data.
    delete[] data;
    data = nullptr;
    size = 0;
}

void MemoryImageFile::adopt(DecodedImage& image) {
    width = image.width;
    height = image.height;
    bHasAlpha = image.hasAlpha;
    // Moving the pixels frees the previous picture and leaves image without any.
    pImageData = std::move(image.pixels);
}

void MemoryImageFile::loadTGA() {
    DecodedImage image;
    ImageError error;
    if (!decodeTGA(reinterpret_cast<const uint8_t*>(data), size_t(size), bHeaderOnly, image, error))
        raise(error, __LINE__);
    adopt(image);
}

void MemoryImageFile::loadJPG() {
    DecodedImage image;
    ImageError error;
    if (!decodeJPEG(reinterpret_cast<const uint8_t*>(data), size_t(size), bHeaderOnly, image, error))
        raise(error, __LINE__);
    adopt(image);
}

void MemoryImageFile::loadBMP() { ErrorManager::error(PLAIN_FORM, "Unimplemented.", "loadBMP", __FILE__, __LINE__); }

void MemoryImageFile::saveJPG(JString name, int quality) {
    ImageError error;
    // A file that cannot be created is only logged and the call returns normally; a failure after
    // that is fatal.
    switch (writeJPEG(name.c_str(), pImageData.get(), width, height, quality, error)) {
        case JpegWriteResult::Written: break;
        case JpegWriteResult::NotOpened: JOV_LOG("saveJPG", "Could not create '%s'.", name.c_str()); break;
        case JpegWriteResult::Failed: raise(error, __LINE__);
    }
}

void MemoryImageFile::saveTGA(JString) {
    ErrorManager::error(PLAIN_FORM, "Unimplemented", "saveTGA", __FILE__, __LINE__);
}

void MemoryImageFile::saveBMP(JString) {
    ErrorManager::error(PLAIN_FORM, "Unimplemented.", "saveBMP", __FILE__, __LINE__);
}

void MemoryImageFile::blit(const MemoryImageFile* source, const Rect* sourceRect, const Point* destPoint) {
    // Rect takes left, top, bottom, right, so the height comes before the width.
    const Rect whole(0, 0, source->height, source->width);
    const Point origin(0, 0);
    if (!sourceRect) sourceRect = &whole;
    if (!destPoint) destPoint = &origin;
    // Nothing is clipped here: a rectangle that does not fit at destPoint is an error, not a
    // smaller copy.
    if (!(destPoint->x + sourceRect->width() <= width && destPoint->y + sourceRect->height() <= height))
        ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d", "Assertion failed.",
                            "destPoint->x+sourceRect->width()<=width && destPoint->y+sourceRect->height()<=height",
                            "blit", __FILE__, __LINE__);
    // The other edges are checked too: nothing may be read or written
    // outside either picture.
    if (!(sourceRect->left >= 0 && sourceRect->top >= 0 && sourceRect->right <= source->width &&
          sourceRect->bottom <= source->height && destPoint->x >= 0 && destPoint->y >= 0))
        ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d", "Assertion failed.",
                            "sourceRect inside source && destPoint->x>=0 && destPoint->y>=0", "blit", __FILE__,
                            __LINE__);
    const int32_t w = sourceRect->width();
    // Rows are copied one by one because the two pictures may differ in width. The test of w keeps
    // a reversed rectangle from becoming a huge size_t in memmove.
    for (int32_t i = 0; i < sourceRect->height() && w > 0; ++i) {
        const uint32_t* from =
            source->pImageData.get() + size_t(sourceRect->top + i) * size_t(source->width) + size_t(sourceRect->left);
        uint32_t* to = pImageData.get() + size_t(destPoint->y + i) * size_t(width) + size_t(destPoint->x);
        std::memmove(to, from, size_t(w) * 4);
    }
}

void MemoryImageFile::halveSize() {
    JOV_LOG("halveSize", "Halving texture size (original size: %dx%d)", width, height);
    // Odd sizes round down: 5x3 becomes 2x1. The old pixels stay alive until halvePixels has read
    // them.
    const int32_t newWidth = width / 2;
    const int32_t newHeight = height / 2;
    std::unique_ptr<uint32_t[]> halved(new uint32_t[size_t(newWidth) * size_t(newHeight)]);
    halvePixels(pImageData.get(), width, height, halved.get());
    pImageData = std::move(halved);
    width = newWidth;
    height = newHeight;
}

void MemoryImageFile::dither444() { ditherPixels(pImageData.get(), width, height, 4); }

void MemoryImageFile::dither555() { ditherPixels(pImageData.get(), width, height, 5); }

void MemoryImageFile::clearRect(const Rect* rect, bool white) {
    const Rect whole(0, 0, height, width);
    if (!rect) rect = &whole;
    // Only the part of the rectangle that lies on the picture is touched.
    const int32_t left = std::max(rect->left, 0), right = std::min(rect->right, width);
    const int32_t top = std::max(rect->top, 0), bottom = std::min(rect->bottom, height);
    // The bytes lie as R, G, B, A, so on a little-endian machine the top byte is alpha and
    // 0x00FFFFFF is white with alpha 0.
    const uint32_t value = white ? 0x00FFFFFFu : 0u;
    for (int32_t y = top; y < bottom; ++y) {
        uint32_t* row = pImageData.get() + size_t(y) * size_t(width);
        // With a width of 10, a rectangle from 12 to 20 gives left 12 and right 10; the inner max
        // then makes the range empty instead of reversed.
        std::fill(row + std::max(left, 0), row + std::max(right, left), value);
    }
}
