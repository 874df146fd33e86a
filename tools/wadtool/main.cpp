// wadtool list <archive>
// wadtool extract <archive> <folder>
// wadtool build <folder> <archive>
//
// Entry names are paths relative to the folder with "/" separators, exactly as
// the game asks for them ("gfx/font/font-tiny.tga").
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "FileManager.h"
#include "SafeFileWriter.h"
#include "WadFormat.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: wadtool list <archive>\n"
                 "       wadtool extract <archive> <folder>\n"
                 "       wadtool build <folder> <archive>\n");
    return 2;
}

// The archive's entries in file order, without the archive's own entry.
std::vector<WadEntry> entriesOf(FileManager& files, const JString& archive) {
    files.useWad(archive);
    std::vector<WadEntry> entries;
    for (const auto& [name, entry] : files.wadEntries) {
        if (entry.wadName == archive && name != archive) entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(), [](const WadEntry& a, const WadEntry& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.name < b.name;
    });
    return entries;
}

int list(const JString& archive) {
    FileManager files;
    const std::vector<WadEntry> entries = entriesOf(files, archive);
    std::uint64_t total = 0;
    std::uint64_t stored = 0;
    for (const WadEntry& entry : entries) {
        std::printf("%10u %10u %-10s %s\n", entry.size, entry.storedSize,
                    entry.storedSize != entry.size ? "compressed" : "plain", entry.name.c_str());
        total += entry.size;
        stored += entry.storedSize;
    }
    std::printf("%zu entries, %llu bytes, %llu stored\n", entries.size(), static_cast<unsigned long long>(total),
                static_cast<unsigned long long>(stored));
    return 0;
}

// An entry name from an archive becomes a path below the target folder only
// when it cannot leave that folder.
bool isSafeEntryName(const JString& name) {
    if (name.empty() || name[0] == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == JString::npos) end = name.size();
        const JString part = name.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

int extract(const JString& archive, const JString& folder) {
    FileManager files;
    const std::vector<WadEntry> entries = entriesOf(files, archive);
    for (const WadEntry& entry : entries) {
        if (!isSafeEntryName(entry.name)) {
            std::fprintf(stderr, "wadtool: refusing to extract '%s': the name would leave the folder\n",
                         entry.name.c_str());
            return 1;
        }
    }
    for (const WadEntry& entry : entries) {
        std::uint32_t size = 0;
        auto stream = files.open(entry.name, &size);
        std::vector<unsigned char> bytes(size);
        if (size > 0 &&
            stream->read(bytes.data(), static_cast<std::int32_t>(size)) != static_cast<std::int32_t>(size)) {
            std::fprintf(stderr, "wadtool: entry '%s' could not be read whole\n", entry.name.c_str());
            return 1;
        }
        const fs::path target = fs::path(folder.c_str()) / entry.name.c_str();
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (!SafeFileWriter::writeFile(target.string(), bytes.data(), bytes.size())) {
            std::fprintf(stderr, "wadtool: could not write '%s'\n", target.c_str());
            return 1;
        }
    }
    std::printf("Extracted %zu entries into %s\n", entries.size(), folder.c_str());
    return 0;
}

int build(const JString& folder, const JString& archive) {
    std::error_code error;
    if (!fs::is_directory(folder.c_str(), error)) {
        std::fprintf(stderr, "wadtool: '%s' is not a folder\n", folder.c_str());
        return 1;
    }
    // The names are paths relative to the folder, so the files are opened
    // from inside it; the archive path must not move with that.
    const fs::path archivePath = fs::absolute(archive.c_str());
    const fs::path root = fs::absolute(folder.c_str());
    std::vector<JString> names;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        if (fs::equivalent(it->path(), archivePath, entryError)) continue;
        const JString name = it->path().lexically_relative(root).generic_string();
        if (name.size() > WAD_MAX_NAME_LENGTH) {
            std::fprintf(stderr, "wadtool: '%s' is longer than the %u bytes an archive name holds\n", name.c_str(),
                         WAD_MAX_NAME_LENGTH);
            return 1;
        }
        names.push_back(name);
    }
    if (error) {
        std::fprintf(stderr, "wadtool: could not read folder '%s': %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    std::sort(names.begin(), names.end());
    if (chdir(root.c_str()) != 0) {
        std::fprintf(stderr, "wadtool: could not enter folder '%s'\n", folder.c_str());
        return 1;
    }
    // The name fields' filler comes from rand(): a fixed seed makes the same
    // files give the same archive.
    std::srand(1);
    FileManager files(true, true, false);
    files.useWad(archivePath.string());
    for (const JString& name : names) files.openDisk(name, nullptr);
    // Written even when the folder is empty: an empty archive is still one.
    if (!files.saveSubWad(archivePath.string())) {
        std::fprintf(stderr, "wadtool: could not write archive '%s'\n", archivePath.c_str());
        return 1;
    }
    std::printf("Packed %zu files into %s\n", names.size(), archivePath.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const JString command = argv[1];
    if (command == "list" && argc == 3) return list(argv[2]);
    if (command == "extract" && argc == 4) return extract(argv[2], argv[3]);
    if (command == "build" && argc == 4) return build(argv[2], argv[3]);
    return usage();
}
