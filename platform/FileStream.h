#pragma once
// A disk file, read or written in binary mode. A FileStream that did not open
// ignores every operation; its users test bOk and report in their own words
// (error says why it did not open). Only a regular file opens, and a file
// opened for writing is never reached through a symbolic link (RegularFile.h).
#include <cstdint>
#include <cstdio>

#include "JString.h"
#include "Stream.h"

class FileStream : public Stream {
public:
    static constexpr int FILE_READ = 1;
    static constexpr int FILE_WRITE = 2;

    // FILE_READ wins over FILE_WRITE; FILE_WRITE creates or empties the file.
    // size is the file's length when opened for reading, else 0.
    FileStream(const JString& path, int mode);
    ~FileStream() override;

    std::int32_t read(void* buffer, std::int32_t count) override;
    void write(const void* data, std::int32_t count);
    void flush();
    // Absolute byte offset from the start of the file.
    void seek(std::int32_t position);
    // The text's bytes and one LF (no CR).
    void writeLine(const JString& text);

    bool bOk = false;
    // The errno of the failed open (openErrorText words it), 0 when opened.
    int error = 0;

private:
    std::FILE* file = nullptr;
    bool bWriting = false;
};
