#pragma once
// Test helpers for code that ends through the fatal-error sink or writes
// files.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <dirent.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "ExpectFatal.h"

namespace testsupport {

// Lowers the largest file this process may write to bytes, for as long as the
// object lives, so that a longer write fails part way the way a full disk
// makes it fail (with an error instead of the SIGXFSZ signal).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        bActive = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    bool isActive() const { return bActive; }

private:
    rlimit previous{};
    void (*previousHandler)(int) = SIG_DFL;
    bool bActive = false;
};

// Bytes that no compressor shrinks, the same for the same seed.
inline std::string randomBytes(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The names in a folder, without "." and "..", sorted.
inline std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    if (DIR* folder = opendir(path.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
