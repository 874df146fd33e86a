// Archive directory and entry reading. Every input goes through the format
// checks the file manager uses; an archive they accept is then opened with the
// real FileManager, which must serve every entry without a fatal error and
// with exactly the bytes the checks computed.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "FileManager.h"
#include "SafeFileWriter.h"
#include "WadFormat.h"

namespace {

char archiveFile[] = "/tmp/wad_fuzz-XXXXXX";

void removeArchiveFile() { unlink(archiveFile); }

// One scratch archive file per process, removed when the process ends.
JString archivePath() {
    static const bool created = [] {
        const int fd = mkstemp(archiveFile);
        if (fd < 0) std::abort();
        close(fd);
        std::atexit(removeArchiveFile);
        return true;
    }();
    (void)created;
    return archiveFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const WadHeader header = decodeWadHeader(data, size);
    if (header.version != WAD_VERSION) return 0;
    std::uint32_t count = 0;
    JString problem;
    if (!checkWadDirectory(header, size, count, problem)) return 0;

    // The first record of a name wins, as in the file manager.
    std::unordered_map<JString, std::vector<unsigned char>, JStringHash> contents;
    for (std::uint32_t i = 0; i < count; ++i) {
        WadRecord record;
        if (!decodeWadRecord(data + WAD_HEADER_SIZE + std::size_t(i) * WAD_RECORD_SIZE, record, problem) ||
            !checkWadRecord(record, size, problem)) {
            return 0;
        }
        std::vector<unsigned char> bytes(record.size);
        const unsigned char* stored = data + record.offset;
        if (record.isCompressed()) {
            if (!inflateWadEntry(record, stored, bytes.data(), problem)) return 0;
        } else if (record.size > 0) {
            std::memcpy(bytes.data(), stored, record.size);
        }
        contents.emplace(record.name, std::move(bytes));
    }

    const JString path = archivePath();
    if (!SafeFileWriter::writeFile(path, data, size)) std::abort();
    FileManager files;
    files.useWad(path);
    for (const auto& [name, expected] : contents) {
        if (name == path) continue;
        std::uint32_t length = 0;
        auto stream = files.open(name, &length);
        if (length != expected.size()) __builtin_trap();
        std::vector<unsigned char> got(length);
        if (length > 0 && stream->read(got.data(), static_cast<std::int32_t>(length)) != std::int32_t(length)) {
            __builtin_trap();
        }
        if (got != expected) __builtin_trap();
    }
    return 0;
}
