/*
 * Moves a damaged file aside under the first unused name, so that a caller can put defaults in its
 * place. keep asks freePath for the name, and both ways of failing leave the file where it was.
 */
#include "DamagedFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Logger.h"

namespace {
constexpr int DAMAGED_COPIES = 9;
}  // namespace

JString DamagedFile::freePath(const JString& path) {
    for (int copy = 1; copy <= DAMAGED_COPIES; ++copy) {
        const JString candidate = copy == 1 ? path + ".damaged" : format("%s.damaged.%d", path.c_str(), copy);
        struct stat info {};
        // lstat looks at a link itself, so a link whose target is gone still counts as a taken
        // name.
        if (::lstat(candidate.c_str(), &info) != 0) return candidate;
    }
    return JString();
}

bool DamagedFile::keep(const JString& path, const char* function, const JString& detail) {
    const JString kept = freePath(path);
    if (kept.empty()) {
        JOV_LOG(function,
                "'%s' is damaged%s, and no name is left to keep it under; the defaults are used, and the file "
                "is left as it is.",
                path.c_str(), detail.c_str());
        return false;
    }
    // rename replaces an existing target without asking, which is why the name has to come from
    // freePath.
    if (std::rename(path.c_str(), kept.c_str()) != 0) {
        JOV_LOG(function,
                "'%s' is damaged%s and could not be kept as '%s' (%s); the defaults are used, and the file is "
                "left as it is.",
                path.c_str(), detail.c_str(), kept.c_str(), std::strerror(errno));
        return false;
    }
    JOV_LOG(function, "'%s' is damaged%s; it is kept as '%s', and the defaults take its place.", path.c_str(),
            detail.c_str(), kept.c_str());
    return true;
}
