// Feeds arbitrary bytes to the JPEG decoder: libjpeg's errors must come back
// as messages (never exit the process) and decoded pixels stay in bounds.
#include <cstddef>
#include <cstdint>

#include "ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedImage image;
    ImageError error;
    if (decodeJPEG(data, size, false, image, error)) {
        uint32_t sum = 0;
        const size_t count = size_t(image.width) * size_t(image.height);
        for (size_t i = 0; i < count; ++i) sum += image.pixels[i];
        if (sum == 0x12345678u) return 0;
    }
    decodeJPEG(data, size, true, image, error);
    return 0;
}
