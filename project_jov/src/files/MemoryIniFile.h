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

    // Marks the player's own file (the user configuration): read from the
    // disk whatever the file manager's mode, and never silently replaced by
    // defaults. One that is there but cannot be read (no permission, or a
    // link, a folder, a pipe or a device in its place) is logged and left as
    // it is, and save() then leaves it alone. One holding bytes that no
    // configuration holds (control bytes other than tab, CR and LF) is
    // logged and kept beside itself as "<name>.damaged" (".damaged.2" ...
    // when that is taken), and save() writes the defaults in its place. In
    // both cases the content starts empty.
    struct UserFile {};
    MemoryIniFile(const JString& fileName, UserFile);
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
    // could not be written, or is a user file left as it is (logged); the
    // content in memory stays as it is.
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
    void readUserFile();
    void keepDamagedUserFile(std::size_t badByte);

    JString fileName;
    SectionMap sections;
    bool bKeepAsItIs = false;
};
