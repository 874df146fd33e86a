#pragma once
// A picture in memory: 32-bit pixels holding the bytes R, G, B, A in memory
// order, rows back to back with the top row first. Loaded from a TGA or JPEG
// file through the file layer, or made empty at a given size.
#include <cstdint>
#include <memory>

#include "JString.h"
#include "MemoryFile.h"
#include "Rect.h"

struct DecodedImage;
struct ImageError;

class MemoryImageFile : public MemoryFile {
public:
    // An empty picture of the given size; its pixels are undefined.
    MemoryImageFile(int32_t width, int32_t height);
    // Reads the named file whole and decodes it by the format its name holds.
    MemoryImageFile(JString name, bool headerOnly);
    ~MemoryImageFile() override;

    void loadTGA();
    void loadJPG();
    [[noreturn]] void loadBMP();

    void saveJPG(JString name, int quality);
    [[noreturn]] void saveTGA(JString name);
    [[noreturn]] void saveBMP(JString name);

    // Copies a rectangle of source (null: all of it) to destPoint (null: 0, 0).
    void blit(const MemoryImageFile* source, const Rect* sourceRect, const Point* destPoint);
    void halveSize();
    void dither444();
    void dither555();
    // Fills a rectangle (null: the whole picture) with transparent black, or
    // with transparent white.
    void clearRect(const Rect* rect, bool white);

    bool bHasAlpha = false;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<uint32_t[]> pImageData;
    bool bHeaderOnly = false;

private:
    void adopt(DecodedImage& image);
    void releaseFileBytes();
};
