/*
 * Saves the current folder before switching to the given one; the destructor goes back, ignoring
 * errors rather than throwing.
 */
#include "WorkingFolder.h"

#include <filesystem>

namespace testsupport {

ScopedWorkingFolder::ScopedWorkingFolder(const std::string& path) : previous(std::filesystem::current_path().string()) {
    std::filesystem::current_path(path);
}

ScopedWorkingFolder::~ScopedWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
}

}  // namespace testsupport
