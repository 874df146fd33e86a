/*
 * Turns a language source into Windows-1252 texts held in string-id order. readKeyNames has to run
 * first, because the position it gives each name is the index readLanguage uses for the texts. For
 * each entry readLanguage splits off the key and the quoted body, then hands the body to
 * decodeText, which resolves escapes itself and sends other characters through decodeUtf8 and
 * toWindows1252. Reading the key list stops at the first error, while readLanguage records a bad
 * line and goes on to the next. Nothing is kept between calls; results and errors travel through
 * the reference parameters.
 */
#include "LanguageSource.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace langgen {

namespace {

// The glyph font draws byte 31 as the start of a three-byte escape, so no
// interface text may hold it.
constexpr unsigned char FONT_ESCAPE = 31;

struct Cp1252Pair {
    unsigned codePoint;
    unsigned char byte;
};

// The code points Windows-1252 places in 0x80..0x9F; the other bytes of that
// range (0x81, 0x8D, 0x8F, 0x90, 0x9D) are unassigned.
constexpr Cp1252Pair HIGH_CONTROL_RANGE[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
    {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98},
    {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

// Returns -1 for a non-digit, so decodeText can test both digits of a \x escape before combining
// them.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one UTF-8 sequence at body[i]; advances i. False on a malformed,
// overlong or surrogate sequence.
bool decodeUtf8(const std::string& body, std::size_t& i, unsigned& codePoint) {
    const unsigned char lead = static_cast<unsigned char>(body[i]);
    int extra;
    // Smallest code point that needs this sequence length; a smaller result means the sequence was
    // overlong.
    unsigned minimum;
    if (lead < 0x80) {
        codePoint = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        // A continuation byte (0x80..0xBF) in lead position, or a lead of 0xF8 and above, ends up
        // here.
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        // The text may stop in the middle of a sequence, so the bound is checked before each
        // continuation byte is read.
        if (i + k >= body.size()) return false;
        const unsigned char next = static_cast<unsigned char>(body[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC,
        // the euro sign.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // C0 80 would decode to 0, below its minimum of 0x80, and is refused as overlong.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
    i += extra + 1;
    return true;
}

std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

bool isKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool toWindows1252(unsigned codePoint, unsigned char& byte) {
    // Outside 0x80..0x9F the code page matches the first 256 code points. U+0080..U+009F fall
    // through to the table, find no entry there and are refused.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    for (const Cp1252Pair& pair : HIGH_CONTROL_RANGE) {
        if (pair.codePoint == codePoint) {
            byte = pair.byte;
            return true;
        }
    }
    return false;
}

bool readKeyNames(const std::string& path, std::vector<std::string>& keys, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::unordered_map<std::string, int> seen;
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        std::string name;
        // The prefix includes the parenthesis, so the _AS form cannot match here. Lines starting
        // with anything else, such as a #define, are skipped.
        if (line.rfind("JOV_STRING_ID(", 0) == 0) {
            // 14 is the length of the prefix: in JOV_STRING_ID(FOO) the closing parenthesis is at
            // 17, which leaves 3 characters.
            name = line.substr(14, line.find(')') - 14);
        } else if (line.rfind("JOV_STRING_ID_AS(", 0) == 0) {
            // In this form the key is the second argument, the text between the comma and the
            // closing parenthesis.
            const std::size_t comma = line.find(',');
            if (comma == std::string::npos) continue;
            name = trimmed(line.substr(comma + 1, line.find(')') - comma - 1));
        } else {
            continue;
        }
        if (!seen.emplace(name, int(keys.size())).second) {
            error = path + ": the key " + name + " is listed twice";
            return false;
        }
        keys.push_back(name);
    }
    if (keys.empty()) {
        error = path + ": lists no string ids";
        return false;
    }
    return true;
}

bool decodeText(const std::string& body, std::string& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < body.size()) {
        unsigned char byte;
        if (body[i] == '\\') {
            // Reached when the closing quote of a line is itself escaped: KEY "ab\" leaves the
            // body ab\.
            if (i + 1 >= body.size()) {
                error = "the text ends in a lone backslash";
                return false;
            }
            const char kind = body[i + 1];
            if (kind == '"' || kind == '\\') {
                byte = static_cast<unsigned char>(kind);
                i += 2;
            } else if (kind == 't') {
                byte = 9;
                i += 2;
            } else if (kind == 'n') {
                byte = 10;
                // Both digits must be present, so \x4 is reported as an unknown escape. The value
                // is taken as a finished code page byte and skips toWindows1252: \x41 gives 4 * 16
                // + 1 = 65.
                i += 2;
            } else if (kind == 'x' && i + 3 < body.size() && hexValue(body[i + 2]) >= 0 && hexValue(body[i + 3]) >= 0) {
                byte = static_cast<unsigned char>(hexValue(body[i + 2]) * 16 + hexValue(body[i + 3]));
                i += 4;
            } else {
                error = std::string("unknown escape \\") + kind;
                return false;
            }
        } else {
            unsigned codePoint;
            if (!decodeUtf8(body, i, codePoint)) {
                error = "invalid UTF-8";
                return false;
            }
            // Applies to raw characters only; tab, newline and other control bytes can still be
            // written as escapes.
            if (codePoint < 0x20 || codePoint == 0x7F) {
                error = "a raw control character (write it as an escape)";
                return false;
            }
            if (!toWindows1252(codePoint, byte)) {
                std::ostringstream reason;
                reason << "the character U+" << std::hex << std::uppercase << codePoint << " is outside Windows-1252";
                error = reason.str();
                return false;
            }
        }
        // Checked after both branches, because \x00 and \x1F get past the raw character test
        // above.
        if (byte == 0) {
            error = "byte 0 would end the text early";
            return false;
        }
        if (byte == FONT_ESCAPE) {
            error = "byte 31 is the font's glyph escape";
            return false;
        }
        out.push_back(static_cast<char>(byte));
    }
    return true;
}

void readLanguage(const std::string& path, const std::vector<std::string>& keys, std::vector<std::string>& texts,
                  std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return;
    }
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < keys.size(); ++i) index.emplace(keys[i], i);
    // Sized before any line is read, so a key without a valid line keeps an empty text. If the
    // file cannot be opened, texts is left as the caller passed it.
    texts.assign(keys.size(), std::string());
    std::vector<bool> present(keys.size(), false);

    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;

        std::size_t end = 0;
        while (end < content.size() && isKeyChar(content[end])) ++end;
        const std::string key = content.substr(0, end);
        const std::size_t open = content.find_first_not_of(" \t", end);
        // open == end means no blank separates key and quote. The size test stops a single quote
        // from serving as both opening and closing one, which would make the length below wrap
        // around.
        if (key.empty() || open == std::string::npos || open == end || content[open] != '"' ||
            content.size() < open + 2 || content.back() != '"') {
            errors.push_back(where + "expected KEY \"text\"");
            continue;
        }
        // For KEY "ab" the quote is at 4 and the size is 8, so the body has 8 - 4 - 2 = 2
        // characters.
        const std::string body = content.substr(open + 1, content.size() - open - 2);
        // A closing quote must be the last character: an unescaped one inside
        // means the line holds more than one text.
        for (std::size_t k = 0; k < body.size(); ++k) {
            if (body[k] == '\\') {
                ++k;
            } else if (body[k] == '"') {
                errors.push_back(where + "unescaped quote inside the text");
                // Leaves only the inner loop: the line still goes through key lookup and decoding,
                // and may report a second problem.
                break;
            }
        }
        const auto found = index.find(key);
        if (found == index.end()) {
            errors.push_back(where + "unknown key " + key);
            continue;
        }
        if (present[found->second]) {
            errors.push_back(where + "the key " + key + " is given twice");
            continue;
        }
        std::string decoded, reason;
        if (!decodeText(body, decoded, reason)) {
            errors.push_back(where + key + ": " + reason);
            continue;
        }
        // Set only after a successful decode. A key whose text failed is therefore also reported
        // as missing below, unless a later line supplies it.
        present[found->second] = true;
        texts[found->second] = decoded;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!present[i]) errors.push_back(path + ": missing key " + keys[i]);
    }
}

}  // namespace langgen
