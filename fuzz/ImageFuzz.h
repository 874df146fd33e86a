#pragma once
// The shared body of the image-decoder fuzz targets: every input must either
// decode within its bounds or be refused with a message, never read past the
// data or leave the process.
#include <cstddef>
#include <cstdint>

#include "ImageCodec.h"

template <typename Decoder>
int fuzzImageDecoder(Decoder decode, const uint8_t* data, size_t size) {
    DecodedImage image;
    ImageError error;
    if (decode(data, size, false, image, error)) {
        // Touch every pixel so that a wrong size shows up as an overflow.
        uint32_t sum = 0;
        const size_t count = size_t(image.width) * size_t(image.height);
        for (size_t i = 0; i < count; ++i) sum += image.pixels[i];
        if (sum == 0x12345678u) return 0;
    }
    decode(data, size, true, image, error);  // the header-only path
    return 0;
}
