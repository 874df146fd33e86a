#include "SafeFileWriter.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char TEMPORARY_SUFFIX[] = ".tmp-XXXXXX";
constexpr std::size_t SUFFIX_LENGTH = sizeof(TEMPORARY_SUFFIX) - 1;
// mkstemp's replacement characters.
constexpr std::size_t RANDOM_LENGTH = 6;

// The folder part of a path, with its slash; "./" for a bare name.
JString folderOf(const JString& path) {
    const std::size_t slash = path.rfind('/');
    return slash == JString::npos ? JString("./") : JString(path.substr(0, slash + 1));
}

bool isMkstempCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// A temporary of this writer beside the target: the target's name, ".tmp-"
// and six characters of mkstemp.
bool isTemporaryOf(const char* entry, const JString& targetName) {
    const JString name(entry);
    const JString stem = targetName + JString(TEMPORARY_SUFFIX, SUFFIX_LENGTH - RANDOM_LENGTH);
    if (name.size() != stem.size() + RANDOM_LENGTH || name.compare(0, stem.size(), stem) != 0) return false;
    for (std::size_t i = stem.size(); i < name.size(); ++i)
        if (!isMkstempCharacter(name[i])) return false;
    return true;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const JString& targetPath) : target(targetPath) {
    // A content that lives in memory only has no file to replace.
    if (target.empty()) return;
    std::vector<char> pattern(targetPath.begin(), targetPath.end());
    pattern.insert(pattern.end(), TEMPORARY_SUFFIX, TEMPORARY_SUFFIX + sizeof(TEMPORARY_SUFFIX));
    fd = mkstemp(pattern.data());
    if (fd < 0) return;
    temporary = pattern.data();
    // mkstemp makes the file private; a replaced file keeps its own mode.
    struct stat existing;
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    if (fchmod(fd, mode) != 0) bFailed = true;
}

SafeFileWriter::~SafeFileWriter() { discard(); }

void SafeFileWriter::discard() {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
    if (!temporary.empty()) {
        unlink(temporary.c_str());
        temporary.clear();
    }
    bFailed = true;
}

bool SafeFileWriter::write(const void* data, std::size_t count) {
    if (!isOk()) return false;
    const char* bytes = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            bFailed = true;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SafeFileWriter::writeLine(const JString& text) { return write(text.data(), text.size()) && write("\n", 1); }

bool SafeFileWriter::commit() {
    if (!isOk()) {
        discard();
        return false;
    }
    const bool synced = fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    fd = -1;
    if (!synced || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        discard();
        return false;
    }
    temporary.clear();
    // The rename lives in the folder's own data: only its sync makes the new
    // content survive a power cut.
    const int folder = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    removeStaleTemporaries();
    return true;
}

void SafeFileWriter::removeStaleTemporaries() const {
    const JString folder = folderOf(target);
    const std::size_t slash = target.rfind('/');
    const JString targetName = slash == JString::npos ? target : JString(target.substr(slash + 1));
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = readdir(listing)) {
        if (isTemporaryOf(entry->d_name, targetName)) unlink((folder + entry->d_name).c_str());
    }
    closedir(listing);
}

bool SafeFileWriter::writeFile(const JString& targetPath, const void* data, std::size_t count) {
    SafeFileWriter writer(targetPath);
    writer.write(data, count);
    return writer.commit();
}
