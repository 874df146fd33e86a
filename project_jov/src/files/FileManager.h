#pragma once
// The engine's one gateway to data files. In archive mode (bUseWad set,
// bForceDisk clear) names are looked up in the directory of the archives in
// use and nowhere else; otherwise they are loose files on the disk. Names are
// compared byte for byte: "gfx/a.tga", "./gfx/a.tga" and "GFX/A.TGA" are three
// different files.
//
// In building mode every file opened from the disk is recorded under the
// archive name last given to useWad, and each group is written out as one
// archive when the manager is destroyed (or by saveAllSubWads).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "FileStream.h"
#include "JString.h"
#include "RuntimeClass.h"
#include "Stream.h"
#include "WadEntry.h"

class FileManager {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // The program reads archives; a build of archives passes bBuild (and
    // then must pass bUseArchives false).
    explicit FileManager(bool bBuild = false, bool bCompress = false, bool bUseArchives = true);
    virtual ~FileManager();
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;

    WadEntry* findEntry(const JString& name);
    bool fileExistsWad(const JString& name);
    static bool fileExistsDisk(const JString& name);
    bool fileExists(const JString& name);

    void verifyFileWad(const JString& name);
    void verifyFileDisk(const JString& name);
    void verifyFile(const JString& name);

    // The returned stream belongs to the caller. size, when given, receives
    // the number of content bytes the stream yields from its position.
    std::unique_ptr<FileStream> openDisk(const JString& name, std::uint32_t* size);
    std::unique_ptr<Stream> openWad(const JString& name, std::uint32_t* size);
    std::unique_ptr<Stream> open(const JString& name, std::uint32_t* size);

    void useWad(const JString& wadName);

    // Write the recorded group(s); false when an archive file could not be
    // written completely (the previous file of that name is then unchanged).
    bool saveSubWad(const JString& wadName);
    bool saveAllSubWads();

    // Sealed save files: a fixed-size block compressed and guarded by a
    // digest seeded with the file's name and the version, written to
    // folder + "/" + name. A save replaces the old file only once the new
    // one is complete; a load answers false, leaving data untouched, unless
    // the file holds a valid block of exactly size bytes.
    static bool saveSealedFile(const JString& folder, const JString& name, const JString& version, const void* data,
                               std::uint32_t size);
    static bool loadSealedFile(const JString& folder, const JString& name, const JString& version, void* data,
                               std::uint32_t size);
    // The same read, telling why a file was not taken: there is none, it
    // could not be read (error holds the errno), or it was read and failed
    // its checks.
    struct SealedRead {
        enum Outcome { LOADED, MISSING, UNREADABLE, DAMAGED };
        Outcome outcome = MISSING;
        int error = 0;
    };
    static SealedRead readSealedFile(const JString& folder, const JString& name, const JString& version, void* data,
                                     std::uint32_t size);

    bool isArchiveMode() const { return bUseWad && !bForceDisk; }

    bool bForceDisk = false;
    bool bBuildWad = false;
    std::unordered_map<JString, WadEntry, JStringHash> wadEntries;
    JString currentWad;
    bool bUseWad = true;
    bool bCompressWad = false;

private:
    void insertEntry(const WadEntry& entry);
    // The whole file from the disk, whatever the mode; size is its length.
    std::vector<unsigned char> readDiskFile(const JString& name);
    // How one recorded file goes into an archive: its current bytes and,
    // when compression pays, the compressed form.
    struct StoredForm {
        std::vector<unsigned char> plain;
        std::vector<unsigned char> compressed;
        std::uint32_t size() const { return static_cast<std::uint32_t>(plain.size()); }
        std::uint32_t storedSize() const {
            return static_cast<std::uint32_t>(compressed.empty() ? plain.size() : compressed.size());
        }
    };
    StoredForm storedFormOf(const JString& name, bool bLog);
};
