#pragma once
// A text file of "[section]" lines and "key=value" lines, held in memory.
// Parsed once when constructed, changed in memory, written back whole only by
// save. Sections, keys and values are compared exactly; the first occurrence
// of a key in a section wins when parsing, the last write wins afterwards.
// There is no getter with a default: a caller that wants one writes the
// default when hasKey is false and then reads the key back.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "JString.h"

class MemoryIniFile {
public:
    using Section = std::unordered_map<JString, JString, JStringHash>;
    using SectionMap = std::unordered_map<JString, Section, JStringHash>;

    // Reads the file through the engine's file manager (archive or disk, as
    // its mode says), or from the disk when there is no engine (tools). A
    // missing file, or an empty name, gives an empty content; the name is
    // kept for save either way.
    explicit MemoryIniFile(const JString& fileName);
    virtual ~MemoryIniFile();
    MemoryIniFile(const MemoryIniFile&) = delete;
    MemoryIniFile& operator=(const MemoryIniFile&) = delete;

    // Adds the sections and keys of an ini text to the content, keys already
    // present winning. The constructor parses the file this way.
    void parse(const char* text, std::size_t length);

    // The content as save writes it: "[section]", its "key=value" lines and
    // an empty line for each section, every line ended by LF. Each name and
    // value is written in its stored form.
    JString toText() const;

    // What the file holds of a section name or key (isName) or of a value:
    // control bytes, line breaks among them, are dropped, and so is "=" from
    // names, so that nothing a caller stores can start a line, a section or
    // a key of its own when the file is read again.
    static JString storedForm(const JString& text, bool isName);

    // Replaces the file with the content, through a temporary file beside it,
    // so a failed save leaves the previous file whole. False when the file
    // could not be written; the content in memory stays as it is.
    bool save();

    Section& getSection(const JString& section);
    bool hasKey(const JString& section, const JString& key);
    void removeKey(const JString& section, const JString& key);

    void setString(const JString& section, const JString& key, const JString& value);
    void setBool(const JString& section, const JString& key, bool value);
    void setInt(const JString& section, const JString& key, std::int32_t value);
    void setDouble(const JString& section, const JString& key, double value);

    // A missing key is fatal.
    JString getString(const JString& section, const JString& key);
    // True exactly when the value begins with an upper-case Y.
    bool getBool(const JString& section, const JString& key);
    // The number the value begins with, 0 when there is none.
    std::int32_t getInt(const JString& section, const JString& key);
    double getDouble(const JString& section, const JString& key);

    const JString& getFileName() const { return fileName; }
    const SectionMap& getSections() const { return sections; }

private:
    JString fileName;
    SectionMap sections;
};
