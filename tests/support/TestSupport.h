#pragma once
// Small helpers shared by the test programs.
#include <string>

namespace testsupport {

// A folder of its own below the test's temporary root, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return dirPath; }
    // path() + "/" + name
    std::string file(const std::string& name) const;

private:
    std::string dirPath;
};

// Sets (or, with a null value, unsets) an environment variable for the
// lifetime of the object and restores the previous state afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string varName;
    std::string oldValue;
    bool hadValue;
};

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace testsupport
