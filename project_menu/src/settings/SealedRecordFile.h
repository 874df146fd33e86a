#pragma once
// One of the front end's two save files, the settings record (".hst") or the
// profiles (".pro"): a fixed-size record sealed in the application-data
// folder under the program's name and version.
//
// A file that is there but cannot be used is never silently replaced by
// defaults: one that fails its checks is first kept beside itself as
// "<name>.damaged"; one that cannot be read (no permission, a folder in its
// place) or cannot be kept is left as it is, and save() then leaves it alone.
#include <cstdint>

#include "JString.h"

class SealedRecordFile {
public:
    explicit SealedRecordFile(const char* extension);

    // True when the file held a valid record of exactly size bytes, now
    // copied into record; otherwise record is left untouched.
    bool load(void* record, std::uint32_t size);
    // False, after one log line, when the file was not replaced: it could not
    // be written (the previous file stays as it was), or it was there but
    // could not be read or kept when loaded.
    bool save(const void* record, std::uint32_t size) const;

private:
    JString path() const;

    JString name;
    bool bKeepAsItIs = false;
};
