#pragma once
// Reading the head of an HTTP reply. Every function stays inside the bytes it
// is given: a reply may be cut anywhere, lack a status line or lack a header.
#include <cstddef>
#include <optional>

#include "JString.h"

// Just past the first line feed that is followed by another line feed or by
// CR LF; npos when the bytes hold no such place.
std::size_t findHeaderEnd(const char* buffer, std::size_t length);

struct HttpStatusLine {
    // Up to three characters after the first blank of the first line.
    JString code;
    // From the fifth character after that blank to the end of the line, CR
    // excluded, cut to 31 characters.
    JString reason;
};

HttpStatusLine readStatusLine(const JString& header);

// True when the header opens with an HTTP status line: "HTTP/", the version,
// a blank and a code of three digits. Anything else is no HTTP reply, however
// its first line happens to read.
bool isHttpStatusLine(const JString& header);

// The value of the first Content-Length line (name compared without regard
// to case); none when the header has no such line or its value is no number.
std::optional<std::size_t> findContentLength(const JString& header);
