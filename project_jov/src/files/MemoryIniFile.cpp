/*
 * Turns ini text into a map of sections and back. Both constructors feed the file's bytes to
 * parse; the setters and removeKey then change only the map, and save rebuilds the text with
 * toText and hands it to SafeFileWriter. Typed values are held as text, so the typed getters and
 * setters go through getString and setString. A user file that could not be read or set aside
 * raises bKeepAsItIs, and save then refuses for the rest of the object's life.
 */
#include "MemoryIniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "DamagedFile.h"
#include "ErrorManager.h"
#include "FileManager.h"
#include "FileStream.h"
#include "Jov.h"
#include "Logger.h"
#include "MemoryFile.h"
#include "RegularFile.h"
#include "SafeFileWriter.h"

namespace {

// Tab, CR and LF are the only control bytes a configuration file holds:
// storedForm drops every other one, so any other was not written by the
// program. The offset of the first such byte, or npos.
std::size_t firstForeignByte(const std::vector<char>& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F) return i;
    }
    return JString::npos;
}

}  // namespace

MemoryIniFile::MemoryIniFile(const JString& name) : fileName(name) {
    if (fileName.empty()) return;
    FileManager* files = theJov ? theJov->fileManager : nullptr;
    if (!files) {
        // Tools run without an engine: their ini files are loose files.
        if (!FileManager::fileExistsDisk(fileName)) return;
        FileStream file(fileName, FileStream::FILE_READ);
        std::vector<char> text(static_cast<std::size_t>(file.size));
        const std::int32_t got = text.empty() ? 0 : file.read(text.data(), file.size);
        // Only the bytes that arrived are parsed; a count of zero or less gives an empty content.
        parse(text.data(), got > 0 ? std::size_t(got) : 0);
        return;
    }
    // The check comes first because a missing file is fatal to MemoryFile, while here it only
    // means an empty content.
    if (!files->fileExists(fileName)) return;
    MemoryFile file(fileName);
    parse(reinterpret_cast<const char*>(file.data), file.size);
}

MemoryIniFile::MemoryIniFile(const JString& name, UserFile) : fileName(name) {
    if (!fileName.empty()) readUserFile();
}

MemoryIniFile::~MemoryIniFile() = default;

void MemoryIniFile::readUserFile() {
    const int fd = openRegularFile(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    std::vector<char> text;
    if (fd >= 0) {
        char block[4096];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = errno;
            // End of file leaves error at 0. After a failed read the bytes gathered so far are
            // never parsed, so a half-read file cannot pass for the whole configuration.
            if (n <= 0) break;
            text.insert(text.end(), block, block + n);
        }
        ::close(fd);
    }
    // With no file there is nothing to protect: bKeepAsItIs stays false, and save may still create
    // it.
    if (error == ENOENT || error == ENOTDIR) return;
    if (error != 0) {
        bKeepAsItIs = true;
        JOV_LOG("MemoryIniFile", "'%s' could not be read (%s); the defaults are used, and the file is left as it is.",
                fileName.c_str(), openErrorText(error).c_str());
        return;
    }
    // The whole text is checked before parse, so a damaged file adds no key at all.
    const std::size_t badByte = firstForeignByte(text);
    if (badByte != JString::npos) {
        keepDamagedUserFile(badByte);
        return;
    }
    parse(text.data(), text.size());
}

void MemoryIniFile::keepDamagedUserFile(std::size_t badByte) {
    const JString detail = format(" (a control byte at offset %zu)", badByte);
    if (!DamagedFile::keep(fileName, "MemoryIniFile", detail)) bKeepAsItIs = true;
}

// A null text is fine with length 0, as an empty MemoryFile gives, since the loop then never
// starts.
void MemoryIniFile::parse(const char* text, std::size_t length) {
    JString current;
    std::size_t start = 0;
    while (start < length) {
        const void* lineFeed = std::memchr(text + start, '\n', length - start);
        // The end lies one past the LF, or at length for a last line without one: "a=1\nb=2" gives
        // 4, then 7.
        const std::size_t end = lineFeed ? std::size_t(static_cast<const char*>(lineFeed) - text) + 1 : length;
        JString line(text + start, end - start);
        start = end;
        trim(line);
        if (line.empty()) continue;
        // The first "=" splits the line, so "path=a=b" gives the key "path" and the value "a=b". A
        // section line holding "=" would be read as a key, which is why storedForm drops that sign
        // from names.
        const std::size_t equals = line.find('=');
        if (equals == JString::npos) {
            // The first and last characters are cut off, so the 7 of "[Video]" give the 5 of
            // "Video"; a line of one or two selects the empty name, which also takes the keys
            // before the first section line.
            current = line.size() > 2 ? JString(line.substr(1, line.size() - 2)) : JString();
            continue;
        }
        // emplace keeps a key that is already there: the first one wins.
        getSection(current).emplace(line.substr(0, equals), line.substr(equals + 1));
    }
}

JString MemoryIniFile::storedForm(const JString& text, bool isName) {
    JString stored;
    stored.reserve(text.size());
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) continue;
        if (isName && c == '=') continue;
        stored += c;
    }
    return stored;
}

JString MemoryIniFile::toText() const {
    // Lines are joined rather than formatted, so no length limit applies.
    // Names already in their stored form go first: when a cleaned name meets
    // one of them, the first occurrence wins on reading, and so the name the
    // engine wrote keeps its value.
    auto isClean = [](const JString& name) { return storedForm(name, true) == name; };
    JString text;
    // Within a pass the hash map sets the order, so a saved file need not keep the order it was
    // read in. Sections whose names clean to the same text are written apart and merge when
    // parsed.
    for (const bool cleanSections : {true, false}) {
        for (const auto& [name, section] : sections) {
            if (isClean(name) != cleanSections) continue;
            text += '[';
            text += storedForm(name, true);
            text += "]\n";
            // With the keys "a=b" holding 1 and "ab" holding 2, "ab=2" is written before "ab=1",
            // and parse keeps the 2.
            for (const bool cleanKeys : {true, false}) {
                for (const auto& [key, value] : section) {
                    if (isClean(key) != cleanKeys) continue;
                    text += storedForm(key, true);
                    text += '=';
                    text += storedForm(value, false);
                    text += '\n';
                }
            }
            text += '\n';
        }
    }
    return text;
}

bool MemoryIniFile::save() {
    if (bKeepAsItIs) {
        JOV_LOG("save", "'%s' was there but could not be read or kept, so it is not replaced.", fileName.c_str());
        return false;
    }
    const JString text = toText();
    return SafeFileWriter::writeFile(fileName, text.data(), text.size());
}

// An unknown section is created empty, so even hasKey and the getters can add one, which toText
// then writes as a section without keys. This is also why the lookups are not const.
MemoryIniFile::Section& MemoryIniFile::getSection(const JString& section) { return sections[section]; }

bool MemoryIniFile::hasKey(const JString& section, const JString& key) {
    const Section& found = getSection(section);
    return found.find(key) != found.end();
}

void MemoryIniFile::removeKey(const JString& section, const JString& key) { getSection(section).erase(key); }

// The value stays in memory as given and is cleaned only by toText, so one with a line break reads
// back whole until the file is loaded again.
void MemoryIniFile::setString(const JString& section, const JString& key, const JString& value) {
    getSection(section).insert_or_assign(key, value);
}

void MemoryIniFile::setBool(const JString& section, const JString& key, bool value) {
    setString(section, key, value ? "Yes" : "No");
}

void MemoryIniFile::setInt(const JString& section, const JString& key, std::int32_t value) {
    setString(section, key, format("%d", value));
}

void MemoryIniFile::setDouble(const JString& section, const JString& key, double value) {
    // Eight decimals are kept: 0.123456789 is stored as 0.12345679, and 0.000000001 as 0.00000000.
    setString(section, key, format("%.8lf", value));
}

JString MemoryIniFile::getString(const JString& section, const JString& key) {
    const Section& found = getSection(section);
    const auto value = found.find(key);
    if (value == found.end()) {
        // value is end() here and must not be read below, so the code relies on JOV_FATAL not
        // returning.
        JOV_FATAL(format("Key '%s' could not be found in section '%s'.", key.c_str(), section.c_str()));
    }
    return value->second;
}

bool MemoryIniFile::getBool(const JString& section, const JString& key) {
    const JString value = getString(section, key);
    return !value.empty() && value[0] == 'Y';
}

std::int32_t MemoryIniFile::getInt(const JString& section, const JString& key) {
    return stringToInt(getString(section, key));
}

double MemoryIniFile::getDouble(const JString& section, const JString& key) {
    return stringToDouble(getString(section, key));
}
