// The reading of a reply's head, which comes from whatever server the user
// names. Every position and text it yields must lie inside the bytes given.
#include <cstdint>

#include "HttpReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::size_t end = findHeaderEnd(bytes, size);
    if (end != JString::npos && (end < 2 || end > size || bytes[end - 1] != '\n')) __builtin_trap();

    const JString header(bytes, end == JString::npos ? size : end);
    const HttpStatusLine status = readStatusLine(header);
    if (status.code.size() > 3 || status.reason.size() > 31) __builtin_trap();
    if (status.code.find_first_of("\r\n") != JString::npos || status.reason.find_first_of("\r\n") != JString::npos) {
        __builtin_trap();
    }
    if (!status.reason.empty() && status.code.size() != 3) __builtin_trap();
    if (isHttpStatusLine(header) && (status.code.size() != 3 || header.compare(0, 5, "HTTP/") != 0)) __builtin_trap();
    (void)findContentLength(header);
    return 0;
}
