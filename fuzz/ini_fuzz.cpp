// The ini parser and writer. Whatever the parser accepts must read through
// the typed getters; what the writer makes of it must read back as the same
// content, each name and value in its stored form, and nothing else: no
// value or name may add a section or a key of its own, and a name the
// content already held exactly keeps its value (trimmed as any line is).
#include <cstdint>

#include "MemoryIniFile.h"

namespace {

bool isStored(const JString& text, bool isName) { return MemoryIniFile::storedForm(text, isName) == text; }

// A key as the file gives it back: reading trims the line, so blanks that a
// dropped byte kept off the start of the line go.
JString keyAsRead(const JString& key) {
    JString stored = MemoryIniFile::storedForm(key, true);
    stored.erase(0, stored.find_first_not_of(' '));
    return stored;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryIniFile ini("");
    ini.parse(reinterpret_cast<const char*>(data), size);

    bool allStored = true;
    for (const auto& [section, keys] : ini.getSections()) {
        allStored = allStored && isStored(section, true);
        for (const auto& [key, value] : keys) {
            if (ini.getString(section, key) != value) __builtin_trap();
            (void)ini.getBool(section, key);
            (void)ini.getInt(section, key);
            (void)ini.getDouble(section, key);
            allStored = allStored && isStored(key, true) && isStored(value, false);
        }
    }

    const JString text = ini.toText();
    MemoryIniFile again("");
    again.parse(text.data(), text.size());
    if (allStored) {
        if (again.getSections() != ini.getSections()) __builtin_trap();
        return 0;
    }

    // Every key read back is the stored form of one that was there.
    for (const auto& [section, keys] : again.getSections()) {
        for (const auto& [key, value] : keys) {
            bool found = false;
            for (const auto& [oldSection, oldKeys] : ini.getSections()) {
                if (MemoryIniFile::storedForm(oldSection, true) != section) continue;
                for (const auto& [oldKey, oldValue] : oldKeys) found = found || keyAsRead(oldKey) == key;
            }
            if (!found) __builtin_trap();
        }
    }
    // Exact names keep their values.
    for (const auto& [section, keys] : ini.getSections()) {
        if (!isStored(section, true)) continue;
        for (const auto& [key, value] : keys) {
            if (!isStored(key, true)) continue;
            if (!again.hasKey(section, key)) __builtin_trap();
            // Reading trims the line's end, which a dropped byte may have kept blanks off.
            JString expected = MemoryIniFile::storedForm(value, false);
            while (!expected.empty() && expected.back() == ' ') expected.pop_back();
            if (again.getString(section, key) != expected) __builtin_trap();
        }
    }
    return 0;
}
