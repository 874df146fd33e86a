#pragma once
// The fixed list of files the loader registers, one step each, in loading
// order: the resource name, the file, what is made of it and how.
#include <cstddef>
#include <cstdint>

struct ResourceEntry {
    enum Kind : std::uint8_t { IMAGE, FONT_TEXTURE, SOUND, MUSIC };

    const char* name;
    const char* file;
    Kind kind;
    // Texture format flags (pictures), or the loop flag (sounds).
    std::int32_t flags = 0;
    // Keypad code for region 0's origin; 0 leaves the region file's.
    std::int32_t origin0 = 0;
    std::int32_t voices = 2;
    double minRepeatInterval = 0.0;
};

struct ResourceSpan {
    const ResourceEntry* entries;
    std::size_t count;
    const ResourceEntry& operator[](std::size_t i) const { return entries[i]; }
};

namespace ResourceList {
// The menu music, registered in the loader's second step.
const ResourceEntry& menuMusic();
// The music streams, the maker's logo, the language flags and the font
// textures, registered right after the menu music has started.
ResourceSpan early();
// Every other picture and sound, after the code-page fonts.
ResourceSpan main();
}  // namespace ResourceList
