#include "AddressOpener.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace {
bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Control characters and blanks never belong in an address the menus hold.
bool isPlain(const std::string& text) {
    for (unsigned char c : text) {
        if (c <= 32 || c == 127) return false;
    }
    return true;
}

// The program ignores SIGPIPE, and an ignored signal outlives exec: the
// opener, and the browser it starts, get it back at its default, as when the
// desktop starts them. Every other disposition is inherited as it stands (a
// SIGHUP ignored by nohup stays ignored).
class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attributes; }

private:
    posix_spawnattr_t attributes;
};

std::string currentFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}
}  // namespace

std::vector<std::string> AddressOpener::arguments(const std::string& opener, const std::string& address,
                                                  const std::string& workingFolder) {
    if (!isPlain(address)) return {};
    if ((startsWith(address, "http://") || startsWith(address, "https://")) &&
        address.find("://") + 3 < address.size()) {
        return {opener, address};
    }
    if ((address == "readme.htm" || address == "./readme.htm") && !workingFolder.empty() && workingFolder[0] == '/') {
        std::string folder = workingFolder;
        if (folder.back() != '/') folder += '/';
        return {opener, folder + "readme.htm"};
    }
    return {};
}

pid_t AddressOpener::open(const std::string& address, const char* opener) {
    const std::vector<std::string> args = arguments(opener, address, currentFolder());
    if (args.empty()) {
        std::fprintf(stderr, "doExit(): Refusing to open '%s'.\n", address.c_str());
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const SpawnAttributes attributes;
    const int status = posix_spawnp(&pid, argv[0], nullptr, attributes.get(), argv.data(), environ);
    if (status != 0) {
        std::fprintf(stderr, "doExit(): Could not start '%s': %s.\n", opener, std::strerror(status));
        return -1;
    }
    return pid;
}
