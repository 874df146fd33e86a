#pragma once
// Makes a folder the process's working folder for the lifetime of the object
// and returns to the previous one afterwards.
#include <string>

namespace testsupport {

class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::string& path);
    ~ScopedWorkingFolder();
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::string previous;
};

}  // namespace testsupport
