#include "HttpReply.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr std::size_t CODE_LENGTH = 3;
constexpr std::size_t REASON_LIMIT = 31;

bool sameLetters(const char* a, const char* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::size_t findHeaderEnd(const char* buffer, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (buffer[i] != '\n') continue;
        if (i + 1 < length && buffer[i + 1] == '\n') return i + 2;
        if (i + 2 < length && buffer[i + 1] == '\r' && buffer[i + 2] == '\n') return i + 3;
    }
    return JString::npos;
}

HttpStatusLine readStatusLine(const JString& header) {
    HttpStatusLine status;
    // A stray CR ends the line too, so no line end reaches the texts.
    std::size_t lineEnd = header.find_first_of("\r\n");
    if (lineEnd == JString::npos) lineEnd = header.size();
    const std::size_t blank = header.find(' ');
    if (blank == JString::npos || blank >= lineEnd) return status;
    const std::size_t codeStart = blank + 1;
    status.code = header.substr(codeStart, std::min(CODE_LENGTH, lineEnd - codeStart));
    const std::size_t reasonStart = codeStart + CODE_LENGTH + 1;
    if (reasonStart < lineEnd) {
        status.reason = header.substr(reasonStart, std::min(REASON_LIMIT, lineEnd - reasonStart));
    }
    return status;
}

bool isHttpStatusLine(const JString& header) {
    if (header.compare(0, 5, "HTTP/") != 0) return false;
    const JString code = readStatusLine(header).code;
    return code.size() == CODE_LENGTH &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::size_t> findContentLength(const JString& header) {
    static const char NAME[] = "content-length:";
    const std::size_t nameLength = std::strlen(NAME);
    std::size_t line = 0;
    while (line < header.size()) {
        std::size_t next = header.find('\n', line);
        if (next == JString::npos) next = header.size();
        if (next - line >= nameLength && sameLetters(header.data() + line, NAME, nameLength)) {
            std::size_t at = line + nameLength;
            while (at < next && (header[at] == ' ' || header[at] == '\t')) ++at;
            if (at == next || !std::isdigit(static_cast<unsigned char>(header[at]))) return std::nullopt;
            std::size_t value = 0;
            for (; at < next && std::isdigit(static_cast<unsigned char>(header[at])); ++at) {
                // Anything this large is past every reply cap anyway.
                if (value > (JString::npos >> 4)) return std::nullopt;
                value = value * 10 + static_cast<std::size_t>(header[at] - '0');
            }
            return value;
        }
        line = next + 1;
    }
    return std::nullopt;
}
