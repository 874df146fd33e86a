// The ini parser. Whatever it accepts must survive a save and a second parse
// unchanged, and every key it stored must read through the typed getters.
#include <cstdint>

#include "MemoryIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryIniFile ini("");
    ini.parse(reinterpret_cast<const char*>(data), size);

    for (const auto& [section, keys] : ini.getSections()) {
        for (const auto& [key, value] : keys) {
            if (ini.getString(section, key) != value) __builtin_trap();
            (void)ini.getBool(section, key);
            (void)ini.getInt(section, key);
            (void)ini.getDouble(section, key);
        }
    }

    const JString text = ini.toText();
    MemoryIniFile again("");
    again.parse(text.data(), text.size());
    if (again.getSections() != ini.getSections()) __builtin_trap();
    return 0;
}
