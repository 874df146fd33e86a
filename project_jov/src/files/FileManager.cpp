/*
 * Serves file contents from archives or from the disk, and writes archives and sealed save files.
 * open picks openWad or openDisk by the mode, and both rely on wadEntries: useWad fills it from an
 * archive's directory when reading, openDisk fills it with the files it opens when building.
 * useWad therefore has to come before the opens that depend on it. Saving takes the map apart
 * again, one archive at a time. A missing file or a bad archive ends the program, while a failed
 * archive write or sealed file is reported to the caller.
 */
#include "FileManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "ErrorManager.h"
#include "Jov.h"
#include "Logger.h"
#include "MemoryPackFile.h"
#include "MemoryStream.h"
#include "RegularFile.h"
#include "SafeFileWriter.h"
#include "WadFormat.h"

JOV_IMPLEMENT_RUNTIME_CLASS(FileManager, nullptr, nullptr)

namespace {

// A damaged archive ends the program; the message names the archive and what
// is wrong with it.
[[noreturn]] void badArchive(const JString& wadName, const JString& problem) {
    JOV_FATAL(format("Bad archive '%s': %s.", wadName.c_str(), problem.c_str()));
}

}  // namespace

FileManager::FileManager(bool bBuild, bool bCompress, bool bUseArchives)
    : bBuildWad(bBuild), bUseWad(bUseArchives), bCompressWad(bCompress) {
    JOV_LOG("FileManager", "Starting...");
    // Building depends on open reaching openDisk, where files are recorded; with bUseWad set it
    // would go to openWad instead.
    if (bBuildWad) JOV_ASSERT(!bUseWad);
}

FileManager::~FileManager() {
    // A caller that needs the result calls saveAllSubWads itself beforehand; that empties
    // wadEntries, so this call then finds nothing to write.
    if (bBuildWad) saveAllSubWads();
}

// The pointer leads into the map itself: it survives later insertions, but not the erasing of its
// entry in saveSubWad.
WadEntry* FileManager::findEntry(const JString& name) {
    const auto found = wadEntries.find(name);
    return found == wadEntries.end() ? nullptr : &found->second;
}

bool FileManager::fileExistsWad(const JString& name) { return findEntry(name) != nullptr; }

bool FileManager::fileExistsDisk(const JString& name) {
    // Only a regular file counts: a folder, a pipe or a device in its place
    // is no file to read (and a pipe would hold the open).
    return FileStream(name, FileStream::FILE_READ).bOk;
}

bool FileManager::fileExists(const JString& name) {
    return isArchiveMode() ? fileExistsWad(name) : fileExistsDisk(name);
}

void FileManager::verifyFileWad(const JString& name) {
    if (!fileExistsWad(name)) JOV_FATAL(format("File '%s' does not exist.", name.c_str()));
}

void FileManager::verifyFileDisk(const JString& name) {
    const FileStream file(name, FileStream::FILE_READ);
    if (file.bOk) return;
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either;
    // other errors concern something that is there but cannot be opened.
    if (file.error == ENOENT || file.error == ENOTDIR) JOV_FATAL(format("File '%s' does not exist.", name.c_str()));
    JOV_FATAL(format("File '%s' cannot be read: %s.", name.c_str(), openErrorText(file.error).c_str()));
}

void FileManager::verifyFile(const JString& name) {
    if (isArchiveMode()) {
        verifyFileWad(name);
    } else {
        verifyFileDisk(name);
    }
}

// emplace leaves an existing entry alone, so a name found in two archives keeps belonging to the
// one put in use first.
void FileManager::insertEntry(const WadEntry& entry) { wadEntries.emplace(entry.name, entry); }

std::unique_ptr<FileStream> FileManager::openDisk(const JString& name, std::uint32_t* size) {
    verifyFileDisk(name);
    auto f = std::make_unique<FileStream>(name, FileStream::FILE_READ);
    JOV_ASSERT(f->bOk);
    const auto length = static_cast<std::uint32_t>(f->size);
    if (size) *size = length;
    // bForceDisk lets readDiskFile fetch bytes through here without recording the file.
    if (bBuildWad && !bForceDisk) {
        // A file opened again under another archive name stays in the group that recorded it
        // first.
        if (findEntry(name)) {
            JOV_LOG("openDisk", "Skipping already existing file '%s' in wad creation.", name.c_str());
        } else {
            if (name.size() > WAD_MAX_NAME_LENGTH) {
                JOV_FATAL(format("File name '%s' is %zu bytes long; an archive holds names of at most %u bytes.",
                                 name.c_str(), name.size(), WAD_MAX_NAME_LENGTH));
            }
            // The offset and sizes are provisional; saveSubWad measures the file again and works
            // out its place.
            insertEntry(WadEntry{name, currentWad, 0, length, length});
        }
    }
    return f;
}

std::unique_ptr<Stream> FileManager::openWad(const JString& name, std::uint32_t* size) {
    verifyFileWad(name);
    // findEntry cannot give null here, because verifyFileWad has already ended the program for an
    // unknown name.
    const WadEntry entry = *findEntry(name);
    const WadRecord record{entry.name, entry.offset, entry.size, entry.storedSize};
    auto archive = openDisk(entry.wadName, nullptr);
    // The directory was checked when the archive was put in use; an archive
    // file replaced since then must still hold the entry.
    JString problem;
    if (!checkWadRecord(record, static_cast<std::uint32_t>(archive->size), problem)) {
        badArchive(entry.wadName, problem);
    }
    // A plain entry is read straight from the archive's own stream, moved to the entry's first
    // byte. The caller needs size to know where the entry stops, since nothing here limits the
    // stream to it.
    archive->seek(static_cast<std::int32_t>(entry.offset));
    if (!record.isCompressed()) {
        if (size) *size = entry.size;
        return archive;
    }

    std::vector<unsigned char> stored(entry.storedSize);
    const std::int32_t got = archive->read(stored.data(), static_cast<std::int32_t>(entry.storedSize));
    if (got != static_cast<std::int32_t>(entry.storedSize)) {
        badArchive(entry.wadName,
                   format("entry '%s' could not be read (%d of %u bytes)", name.c_str(), got, entry.storedSize));
    }
    archive.reset();
    // MemoryStream takes a signed 32-bit length, so a claimed size above 2147483647 has to be
    // refused before the cast below could turn it negative.
    if (entry.size > static_cast<std::uint32_t>(INT32_MAX)) {
        badArchive(entry.wadName,
                   format("entry '%s' claims %u bytes, more than a stream holds", name.c_str(), entry.size));
    }
    auto memory = std::make_unique<MemoryStream>(static_cast<std::int32_t>(entry.size));
    if (!inflateWadEntry(record, stored.data(), memory->buffer, problem)) badArchive(entry.wadName, problem);
    if (size) *size = entry.size;
    return memory;
}

std::unique_ptr<Stream> FileManager::open(const JString& name, std::uint32_t* size) {
    if (isArchiveMode()) return openWad(name, size);
    return openDisk(name, size);
}

void FileManager::useWad(const JString& wadName) {
    // Set in every mode, before the early returns: when building, this name alone decides which
    // group the next opened files join.
    currentWad = wadName;
    if (bBuildWad || !bUseWad) return;
    if (findEntry(wadName)) return;
    // An entry named after the archive itself marks it as in use, so a second useWad with the same
    // name returns above without reading the directory again.
    insertEntry(WadEntry{wadName, wadName, 0, 0, 0});

    auto archive = openDisk(wadName, nullptr);
    const auto archiveLength = static_cast<std::uint64_t>(archive->size);
    unsigned char headerBytes[WAD_HEADER_SIZE];
    const std::int32_t headerLength = archive->read(headerBytes, WAD_HEADER_SIZE);
    // A failed read may give a negative count, which would become a huge length as size_t; it is
    // passed on as zero.
    const WadHeader header = decodeWadHeader(headerBytes, headerLength > 0 ? std::size_t(headerLength) : 0);
    JString problem;
    if (!checkWadLength(archiveLength, problem)) badArchive(wadName, problem);
    const std::uint32_t wadVersion = header.version;
    JOV_CHECK(wadVersion==WAD_VERSION,
              format("Archive '%s' has version %u; only version %u is read.", wadName.c_str(), wadVersion,
                     WAD_VERSION));

    std::uint32_t recordCount = 0;
    if (!checkWadDirectory(header, archiveLength, recordCount, problem)) badArchive(wadName, problem);

    std::vector<unsigned char> directory(std::size_t(recordCount) * WAD_RECORD_SIZE);
    // An archive without records is valid here and leaves nothing to read.
    if (!directory.empty()) {
        const std::int32_t got = archive->read(directory.data(), static_cast<std::int32_t>(directory.size()));
        if (got != static_cast<std::int32_t>(directory.size())) {
            badArchive(wadName, format("the directory could not be read (%d of %zu bytes)", got, directory.size()));
        }
    }
    // The directory is now in memory, and openWad opens the archive afresh for each entry.
    archive.reset();

    const bool bListContents = theJov && !theJov->bRelease;
    for (std::uint32_t i = 0; i < recordCount; ++i) {
        WadRecord record;
        // The order matters: checkWadRecord looks at the fields only after decodeWadRecord has
        // filled them successfully.
        if (!decodeWadRecord(directory.data() + std::size_t(i) * WAD_RECORD_SIZE, record, problem) ||
            !checkWadRecord(record, archiveLength, problem)) {
            badArchive(wadName, format("record %u: %s", i, problem.c_str()));
        }
        insertEntry(WadEntry{record.name, wadName, record.offset, record.size, record.storedSize});
        if (bListContents) {
            JOV_LOG("useWad", "%s WAD contents: %s @ %d (%d/%d bytes) %s", wadName.c_str(), record.name.c_str(),
                    static_cast<int>(record.offset), static_cast<int>(record.storedSize), static_cast<int>(record.size),
                    record.isCompressed() ? "COMPRESSED" : "OK");
        }
    }
}

std::vector<unsigned char> FileManager::readDiskFile(const JString& name) {
    const bool bWasForced = bForceDisk;
    // Without this, a building manager would record the file again while saveSubWad is reading it,
    // and saveAllSubWads, which runs until wadEntries is empty, would not end.
    bForceDisk = true;
    std::uint32_t size = 0;
    auto stream = openDisk(name, &size);
    bForceDisk = bWasForced;
    std::vector<unsigned char> bytes(size);
    // An empty file skips the read and gives an empty vector.
    if (size > 0) {
        const std::int32_t got = stream->read(bytes.data(), static_cast<std::int32_t>(size));
        if (got != static_cast<std::int32_t>(size)) {
            JOV_FATAL(format("File '%s' could not be read (%d of %u bytes).", name.c_str(), got, size));
        }
    }
    return bytes;
}

FileManager::StoredForm FileManager::storedFormOf(const JString& name, bool bLog) {
    StoredForm form;
    form.plain = readDiskFile(name);
    // An empty compressed vector stands for plain storage; storedSize and the writing pass both go
    // by that. A file of 1000 bytes packed into 600 has size 1000 and storedSize 600.
    if (!bCompressWad) return form;
    const std::uint32_t uncompressedSize = form.size();
    switch (compressWadEntry(form.plain.data(), uncompressedSize, form.compressed)) {
        case WadCompression::Compressed: break;
        case WadCompression::Plain:
            // saveSubWad calls this twice for each file and sets bLog only the first time, so the
            // note appears once.
            if (bLog) JOV_LOG("saveSubWad", "Compression NOT worth it for file %s", name.c_str());
            break;
        case WadCompression::Failed:
            ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d",
                                format("File '%s' could not be compressed.", name.c_str()).c_str(),
                                "compress(pCompressed, &compressedSize, uncompressedData, uncompressedSize) == Z_OK",
                                "saveSubWad", __FILE__, __LINE__);
    }
    return form;
}

bool FileManager::saveSubWad(const JString& wadName) {
    // Records in name order, so that an archive built twice from the same
    // files has the same layout.
    std::vector<WadEntry> group;
    for (const auto& [name, entry] : wadEntries) {
        if (entry.wadName == wadName) group.push_back(entry);
    }
    std::sort(group.begin(), group.end(), [](const WadEntry& a, const WadEntry& b) { return a.name < b.name; });
    // Erased before anything is written, so the group is gone even when the write fails or the
    // name is empty; the loop in saveAllSubWads counts on that. group holds copies and is not
    // affected.
    for (const WadEntry& entry : group) wadEntries.erase(entry.name);
    // Files opened before any archive was named have nowhere to go.
    if (wadName.empty()) return true;

    const auto count = static_cast<std::uint32_t>(group.size());
    std::vector<unsigned char> directory(WAD_HEADER_SIZE + std::size_t(count) * WAD_RECORD_SIZE);
    writeLittleEndian32(directory.data(), WAD_VERSION);
    writeLittleEndian32(directory.data() + 4, count);
    JOV_LOG("saveSubWad", "Writing: WAD %s (%d entries).", wadName.c_str(), static_cast<int>(count));

    // First pass: the directory. Each file is measured as it is now, not as
    // it was when it was recorded.
    std::uint64_t position = directory.size();
    std::vector<WadRecord> records;
    records.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const StoredForm form = storedFormOf(group[i].name, true);
        // position has 64 bits, so the sum cannot wrap; the check keeps the narrowing of the
        // offset below from losing bits.
        if (position + form.storedSize() > UINT32_MAX) {
            JOV_FATAL(
                format("Archive '%s' would grow past 4 GiB at file '%s'.", wadName.c_str(), group[i].name.c_str()));
        }
        records.push_back(
            WadRecord{group[i].name, static_cast<std::uint32_t>(position), form.size(), form.storedSize()});
        encodeWadRecord(records.back(), directory.data() + WAD_HEADER_SIZE + std::size_t(i) * WAD_RECORD_SIZE);
        // Offsets run on from the directory's end: after 200 bytes of directory, files stored in
        // 50 and 30 bytes get the offsets 200 and 250, and the archive ends at 280.
        position += form.storedSize();
    }

    SafeFileWriter writer(wadName);
    writer.write(directory.data(), directory.size());
    bForceDisk = true;
    // Second pass: the stored bytes, back to back in directory order.
    for (const WadRecord& record : records) {
        JOV_LOG("saveSubWad", "Writing: %s (%d bytes).", record.name.c_str(), static_cast<int>(record.size));
        const StoredForm form = storedFormOf(record.name, false);
        // The directory with its offsets is already written, so a file whose size has changed
        // since would shift the bytes of those after it away from their records.
        if (form.size() != record.size || form.storedSize() != record.storedSize) {
            JOV_FATAL(format("File '%s' changed while archive '%s' was being written.", record.name.c_str(),
                             wadName.c_str()));
        }
        const auto& bytes = form.compressed.empty() ? form.plain : form.compressed;
        writer.write(bytes.data(), bytes.size());
    }
    if (!writer.commit()) {
        JOV_LOG("saveSubWad", "Could not write archive %s.", wadName.c_str());
        return false;
    }
    return true;
}

bool FileManager::saveAllSubWads() {
    bool bAllWritten = true;
    while (!wadEntries.empty()) {
        // A copy, not a reference, because saveSubWad erases the entry this name comes from.
        const JString wadName = wadEntries.begin()->second.wadName;
        // saveSubWad stands first so that it runs even after an earlier failure. The other way
        // round, && would skip it, nothing would be erased and the loop would never end.
        bAllWritten = saveSubWad(wadName) && bAllWritten;
    }
    return bAllWritten;
}

bool FileManager::saveSealedFile(const JString& folder, const JString& name, const JString& version, const void* data,
                                 std::uint32_t size) {
    // Nothing is written for an empty block; the loading side matches this by reporting success
    // for size zero without looking at the disk.
    if (size == 0) return true;
    MemoryPackFile pack;
    // Loading builds the seed from the same name and version, so both must be passed unchanged to
    // read the file back.
    return pack.pack(data, size, MemoryPackFile::sealSeed(name, version)) && pack.save(folder + "/" + name);
}

bool FileManager::loadSealedFile(const JString& folder, const JString& name, const JString& version, void* data,
                                 std::uint32_t size) {
    if (size == 0) return true;
    return readSealedFile(folder, name, version, data, size).outcome == SealedRead::LOADED;
}

FileManager::SealedRead FileManager::readSealedFile(const JString& folder, const JString& name, const JString& version,
                                                    void* data, std::uint32_t size) {
    SealedRead result;
    if (size == 0) {
        result.outcome = SealedRead::LOADED;
        return result;
    }
    MemoryPackFile pack;
    // Both the load and the exact size must hold before data is touched, so the copy fills the
    // caller's block completely or not at all.
    if (pack.load(folder + "/" + name, MemoryPackFile::sealSeed(name, version), size, &result.error) &&
        pack.getSize() == size) {
        std::memcpy(data, pack.getBuffer(), size);
        result.outcome = SealedRead::LOADED;
    } else if (result.error == ENOENT || result.error == ENOTDIR) {
        result.outcome = SealedRead::MISSING;
    } else if (result.error != 0) {
        result.outcome = SealedRead::UNREADABLE;
    } else {
        // No error number is set, so the file could be read, but its contents failed the checks or
        // the block has another size.
        result.outcome = SealedRead::DAMAGED;
    }
    return result;
}
