// Feeds arbitrary bytes to the JPEG decoder: libjpeg's errors must come back
// as messages (never exit the process) and decoded pixels stay in bounds.
#include "ImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzImageDecoder(decodeJPEG, data, size);
}
