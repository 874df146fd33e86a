/*
 * Gives tests temporary folders, environment overrides and whole-file access; its two classes
 * change disk or process state on construction and undo it on destruction.
 */
#include "TestSupport.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <filesystem>

namespace testsupport {

TempDir::TempDir() {
    const char* base = std::getenv("JOV_TEST_ROOT");
    std::string pattern = std::string(base ? base : "/tmp") + "/dir.XXXXXX";
    // mkdtemp overwrites the six X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dirPath = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With an error_code a failed removal does not throw, which in a destructor would end the
    // process.
    std::filesystem::remove_all(dirPath, ignored);
}

std::string TempDir::file(const std::string& name) const { return dirPath + "/" + name; }

ScopedEnv::ScopedEnv(const char* name, const char* value) : varName(name) {
    const char* old = std::getenv(name);
    // Tells a variable set to an empty string from an unset one, which the destructor must unset
    // again.
    hadValue = old != nullptr;
    if (old) oldValue = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (hadValue)
        setenv(varName.c_str(), oldValue.c_str(), 1);
    else
        unsetenv(varName.c_str());
}

// A file that cannot be opened gives an empty string.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool fileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

}  // namespace testsupport
