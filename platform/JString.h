#pragma once
// The engine's string: a byte string with no encoding, plus the free string
// helpers shared by every layer. The helpers keep no state, so they are safe
// on any thread as long as two threads never touch the same object.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

class JString : public std::string {
public:
    using std::string::string;

    JString() = default;
    JString(const char* text) : std::string(text) {}
    JString(const std::string& other) : std::string(other) {}
    JString(std::string&& other) noexcept : std::string(std::move(other)) {}
    JString(const JString&) = default;
    JString(JString&&) noexcept = default;
    JString& operator=(const JString&) = default;
    JString& operator=(JString&&) noexcept = default;
    ~JString() = default;
};

// h = 5·h + b over the bytes up to the first zero, each read as a signed
// 8-bit value, modulo 2^32. Hash maps keyed by JString rely on this exact
// value only through equality, but saved tables may not: keep it stable.
struct JStringHash {
    static std::uint32_t hashOf(const char* text);
    std::size_t operator()(const JString& text) const { return hashOf(text.c_str()); }
};

template <>
struct std::hash<JString> : JStringHash {};

// The integer / floating-point number the text starts with (leading white
// space skipped, a sign accepted), 0 when there is none. Integers outside
// the range of int are clamped to it.
int stringToInt(const JString& text);
double stringToDouble(const JString& text);

// Replaces every occurrence of from, left to right without overlap; text that
// was just inserted is never searched again. An empty from changes nothing.
void replaceAll(JString& text, const JString& from, const JString& to);

// Only the ASCII letters change; bytes 0x80 to 0xFF stay as they are.
void makeLowerCase(JString& text);
void makeUpperCase(JString& text);

// Strips space, tab, CR and LF from both ends.
void trim(JString& text);

// Removes the first line (up to LF, a CR before the LF dropped) and returns
// it; without an LF the whole text is the line and text becomes empty.
JString extractLine(JString& text);

// Bytes a formatted result can hold, its terminating zero included: longer
// results are cut to FORMAT_LIMIT - 1 characters.
constexpr std::size_t FORMAT_LIMIT = 65536;

// printf-style formatting. The result replaces out only once formatting is
// done, so an argument may point into out's own text. The result ends at the
// first zero byte formatted.
void vformat(JString& out, const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
void formatInto(JString& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
JString format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

inline void vformat(JString& out, const JString& fmt, va_list args) { vformat(out, fmt.c_str(), args); }

namespace jstring_detail {
// Formatting with a run-time format text (a translated text, say), which the
// compiler cannot check against the arguments.
void formatUnchecked(JString& out, const char* fmt, ...);

template <typename... Args>
constexpr bool allPassableThroughVarargs() {
    return ((std::is_trivially_copyable_v<std::decay_t<Args>> && !std::is_class_v<std::decay_t<Args>>)&&...);
}
}  // namespace jstring_detail

// Chosen only for a format held in a string; a literal format takes the
// checked overloads above.
template <typename Text, typename... Args, typename = std::enable_if_t<std::is_base_of_v<std::string, Text>>>
void formatInto(JString& out, const Text& fmt, Args... args) {
    static_assert(jstring_detail::allPassableThroughVarargs<Args...>(),
                  "pass texts to formatting as c_str(), numbers and pointers as they are");
    jstring_detail::formatUnchecked(out, fmt.c_str(), args...);
}

template <typename Text, typename... Args, typename = std::enable_if_t<std::is_base_of_v<std::string, Text>>>
JString format(const Text& fmt, Args... args) {
    JString out;
    formatInto(out, fmt, args...);
    return out;
}
