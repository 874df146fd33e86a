/*
 * Looks for a readable archive in the working folder, then once more after moving to the
 * executable's folder.
 */
#include "StartFolder.h"

#include <unistd.h>

bool StartFolder::enter(const std::string& archiveName, const std::string& executablePath) {
    if (access(archiveName.c_str(), R_OK) == 0) return true;
    const std::string::size_type slash = executablePath.rfind('/');
    if (slash == std::string::npos) return false;
    // For "/game" the slash is at 0 and the cut would be empty, so the root is named outright.
    const std::string folder = slash == 0 ? std::string("/") : executablePath.substr(0, slash);
    if (chdir(folder.c_str()) != 0) return false;
    return access(archiveName.c_str(), R_OK) == 0;
}

std::string StartFolder::executablePath() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return std::string();
    return std::string(buffer, size_t(length));
}
