#pragma once
// Decoding and encoding of the two picture formats the engine reads (TGA,
// JPEG) and the one it writes (JPEG), on plain memory. Nothing here ends the
// program: every failure comes back as an ImageError so that the image class
// can raise it through the fatal-error sink, and so that the decoders can be
// exercised on hostile input without a running engine.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Pixels are 32-bit words holding the bytes R, G, B, A in memory order, rows
// back to back, top row first.
struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    bool hasAlpha = false;
    std::unique_ptr<uint32_t[]> pixels;  // null after a header-only decode
};

struct ImageError {
    std::string message;
    const char* function = "";
};

// Pictures larger than this many pixels are refused before anything is
// allocated: a few hundred bytes of JPEG header may claim gigabytes. This is
// 4096 x 4096, far above any picture the game reads.
constexpr uint64_t MAX_IMAGE_PIXELS = uint64_t(1) << 24;

// Uncompressed 32-bit true-colour TGA stored bottom row first.
bool decodeTGA(const uint8_t* data, size_t size, bool headerOnly, DecodedImage& out, ImageError& error);

// JPEG that decodes to three colour components.
bool decodeJPEG(const uint8_t* data, size_t size, bool headerOnly, DecodedImage& out, ImageError& error);

enum class JpegWriteResult { Written, NotOpened, Failed };

// Writes RGB (alpha dropped), baseline, at the given quality. NotOpened means
// the file could not be created and nothing was written.
JpegWriteResult writeJPEG(const char* fileName, const uint32_t* pixels, int32_t width, int32_t height, int quality,
                          ImageError& error);
