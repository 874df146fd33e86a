#pragma once
// Replaces a file only once its new content is completely on the disk: the
// bytes go to a temporary file beside the target, every write, the flush to
// the disk and the close are checked, and only then is the temporary renamed
// over the target. A failure, a full disk or a kill part way leaves the old
// file as it was. A writer destroyed without a successful commit removes its
// temporary file; a temporary left by a process killed part way is removed
// by the next successful save of the same target.
#include <cstddef>

#include "JString.h"

class SafeFileWriter {
public:
    explicit SafeFileWriter(const JString& targetPath);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // False from the first failure on (the temporary could not be created,
    // or a write failed); later writes then do nothing.
    bool isOk() const { return fd >= 0 && !bFailed; }

    bool write(const void* data, std::size_t count);
    // The text's bytes and one LF.
    bool writeLine(const JString& text);

    // Flushes, closes and renames over the target, then syncs the folder.
    // True when the target now holds exactly what was written.
    bool commit();

    // The whole job for a content that is already in memory.
    static bool writeFile(const JString& targetPath, const void* data, std::size_t count);

private:
    void discard();
    void removeStaleTemporaries() const;

    JString target;
    JString temporary;
    int fd = -1;
    bool bFailed = false;
};
