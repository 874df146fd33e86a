/*
 * Implements the string helpers on top of std::string, most of them changing the caller's text in
 * place. All printf-style calls end in vformat, which builds the result in a local array before it
 * assigns to out.
 */
#include "JString.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// "ab" gives 5 * 97 + 98 = 583.
std::uint32_t JStringHash::hashOf(const char* text) {
    std::uint32_t h = 0;
    for (const char* p = text; *p; ++p) {
        // Bytes 0x80..0xFF count as negative; unsigned wrap-around gives the
        // same bits as the signed sum modulo 2^32.
        h = 5u * h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*p)));
    }
    return h;
}

int stringToInt(const JString& text) {
    // strtol reads exactly what "%d" reads, but is defined on overflow.
    long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol stops at the limits of long; where long is wider than int, these tests must come
    // before the narrowing cast.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double stringToDouble(const JString& text) { return std::strtod(text.c_str(), nullptr); }

void replaceAll(JString& text, const JString& from, const JString& to) {
    if (from.empty()) return;
    std::size_t p = 0;
    while ((p = text.find(from, p)) != std::string::npos) {
        text.replace(p, from.size(), to);
        // Stepping over the inserted text also ensures an end: replacing "a" by "aa" would
        // otherwise find a new "a" forever.
        p += to.size();
    }
}

void makeLowerCase(JString& text) {
    // Through unsigned char, because tolower is undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void makeUpperCase(JString& text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void trim(JString& text) {
    static const char blanks[] = " \t\r\n";
    std::size_t last = text.find_last_not_of(blanks);
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    // A non-blank character is known to exist here, so the search below finds a position.
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(blanks));
}

JString extractLine(JString& text) {
    std::size_t lf = text.find('\n');
    if (lf == std::string::npos) {
        JString line;
        line.swap(text);
        return line;
    }
    // For "ab\r\ncd", lf is 3 and end is 2: the line is "ab" and "cd" stays. The lf > 0 test keeps
    // the index from wrapping when the text starts with an LF.
    std::size_t end = (lf > 0 && text[lf - 1] == '\r') ? lf - 1 : lf;
    JString line(text, 0, end);
    text.erase(0, lf + 1);
    return line;
}

void vformat(JString& out, const char* fmt, va_list args) {
    char scratch[FORMAT_LIMIT];
    // A negative result means formatting failed and scratch cannot be relied on, so out becomes
    // empty. The array takes 64 KiB of stack in each call.
    if (std::vsnprintf(scratch, sizeof scratch, fmt, args) < 0) scratch[0] = '\0';
    out.assign(scratch);
}

void formatInto(JString& out, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vformat(out, fmt, args);
    va_end(args);
}

JString format(const char* fmt, ...) {
    JString out;
    va_list args;
    va_start(args, fmt);
    vformat(out, fmt, args);
    va_end(args);
    return out;
}

void jstring_detail::formatUnchecked(JString& out, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vformat(out, fmt, args);
    va_end(args);
}
