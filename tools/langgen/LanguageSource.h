#pragma once
// Reading of one language source: lines of KEY "text" in UTF-8, every key of
// the string-id list exactly once, each text turned into Windows-1252 bytes.
#include <map>
#include <string>
#include <vector>

namespace langgen {

// The key names in id order, read from the X-macro list of string ids.
// Returns false (and sets error) when the file cannot be read or lists a name twice.
bool readKeyNames(const std::string& path, std::vector<std::string>& keys, std::string& error);

// One UTF-8 code point to its Windows-1252 byte; false when the code page has
// no byte for it.
bool toWindows1252(unsigned codePoint, unsigned char& byte);

// Decodes the body of a quoted text (escapes \" \\ \t \n \xNN, UTF-8
// otherwise) into Windows-1252. False with a reason when the text holds a
// character outside the code page, invalid UTF-8, a raw control character,
// byte 0 or byte 31.
bool decodeText(const std::string& body, std::string& out, std::string& error);

// Reads a language source into texts, indexed like keys. Every problem is
// appended to errors as "file:line: reason"; the result is usable only when
// errors stays empty.
void readLanguage(const std::string& path, const std::vector<std::string>& keys, std::vector<std::string>& texts,
                  std::vector<std::string>& errors);

}  // namespace langgen
