// Feeds arbitrary bytes to the TGA decoder: every input must either decode
// within its bounds or be refused with a message, never read past the data.
#include "ImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzImageDecoder(decodeTGA, data, size);
}
