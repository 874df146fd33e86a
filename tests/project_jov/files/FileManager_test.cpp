// The file manager: building archives, reading them by exact name, the
// disk-only switch, and the fatal end of every kind of damaged archive.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FileManager.h"
#include "FileTestSupport.h"
#include "MemoryFile.h"
#include "TestEngine.h"
#include "WadFormat.h"

using testsupport::fileExists;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

namespace {

// Archive numbers are little-endian whatever the host uses: 2 becomes the bytes 02 00 00 00.
std::string le32(std::uint32_t value) {
    unsigned char bytes[4];
    writeLittleEndian32(bytes, value);
    return std::string(reinterpret_cast<char*>(bytes), 4);
}

// count is signed so that a case can pass -1, which is stored as FF FF FF FF and read back as
// 4294967295.
std::string header(std::uint32_t version, std::int32_t count) {
    return le32(version) + le32(static_cast<std::uint32_t>(count));
}

// A record as the builder writes it: masked name field with filler.
std::string maskedRecord(const std::string& name, std::uint32_t offset, std::uint32_t size, std::uint32_t storedSize) {
    // offset counts from the start of the archive, not from the start of the data. A storedSize
    // equal to size means plain bytes; a smaller one means a zlib stream that is inflated on
    // opening.
    unsigned char bytes[WAD_RECORD_SIZE];
    encodeWadRecord(WadRecord{name, offset, size, storedSize}, bytes);
    return std::string(reinterpret_cast<char*>(bytes), WAD_RECORD_SIZE);
}

// A record whose name field is stored unmasked; field is padded with zeros.
std::string plainRecord(const std::string& field, std::uint32_t offset, std::uint32_t size, std::uint32_t storedSize) {
    std::string bytes = field;
    // The zeros also end the name. A field already filled to its last byte gets none and so has no
    // terminator.
    bytes.resize(WAD_NAME_FIELD_SIZE, '\0');
    return bytes + le32(offset) + le32(size) + le32(storedSize);
}

// The data begins after the header and the directory. With 8 bytes of header and 92 per record,
// two records give 8 + 2 * 92 = 192.
std::uint32_t dataStart(std::uint32_t count) { return WAD_HEADER_SIZE + WAD_RECORD_SIZE * count; }

std::string compressible(std::size_t length) {
    std::string text;
    while (text.size() < length) text += "chicken invaders from outer space ";
    text.resize(length);
    return text;
}

std::string zlibStream(const std::string& plain) {
    std::vector<unsigned char> compressed;
    compressWadEntry(reinterpret_cast<const unsigned char*>(plain.data()), static_cast<std::uint32_t>(plain.size()),
                     compressed);
    return std::string(compressed.begin(), compressed.end());
}

// MemoryFile takes only a name and reads through the engine's file manager, so the state of
// files() decides whether the bytes come from an archive or from the disk. A file without data
// gives an empty string.
std::string contentOf(const JString& name) {
    MemoryFile file(name);
    return file.data ? std::string(reinterpret_cast<char*>(file.data), file.size) : std::string();
}

class FileManagerTest : public TestEngine {
protected:
    FileManager& files() { return *jov()->fileManager; }

    // Writes the loose files and packs them into archive with a building
    // file manager, the way the archive tool does.
    void build(const std::string& archive, const std::map<std::string, std::string>& loose, bool bCompress = true) {
        for (const auto& [name, bytes] : loose) {
            const auto slash = name.rfind('/');
            if (slash != std::string::npos) {
                std::string folder;
                // Makes the folders level by level: at each slash the path collected so far is
                // created, and only then is the slash added. "gfx/gui/a.tga" makes "gfx" and then
                // "gfx/gui". A folder that exists already makes mkdir() fail, which does no harm
                // here.
                for (std::size_t i = 0; i <= slash; ++i) {
                    if (name[i] == '/') mkdir(folder.c_str(), 0755);
                    folder += name[i];
                }
            }
            writeWholeFile(name, bytes);
        }
        // A local object on purpose: the archive is complete on disk once the builder has gone out
        // of scope at the end of this function.
        FileManager builder(true, bCompress, false);
        // Names the archive that the files opened next belong to, so it has to come before the
        // openDisk() calls.
        builder.useWad(archive);
        for (const auto& [name, bytes] : loose) builder.openDisk(name, nullptr);
    }

    void removeLoose(const std::map<std::string, std::string>& loose) {
        for (const auto& [name, bytes] : loose) std::remove(name.c_str());
    }
};

// One text that shrinks, random bytes that do not, and a file of no bytes. The map runs in name
// order, which is also the order of the records in the archive.
const std::map<std::string, std::string> gameFiles = {
    {"gfx/gui/game/progressbar.tga", compressible(3000)},
    {"sfx/noise.ogg", testsupport::randomBytes(2000, 7)},
    {"empty.txt", ""},
};

TEST_F(FileManagerTest, BuiltArchiveServesPlainAndCompressedEntriesByExactName) {
    build("game.dat", gameFiles);
    // Nothing may come from the disk any more.
    removeLoose(gameFiles);
    files().useWad("game.dat");

    for (const auto& [name, bytes] : gameFiles) {
        EXPECT_TRUE(files().fileExists(name)) << name;
        EXPECT_EQ(contentOf(name), bytes) << name;
    }
    const WadEntry* tga = files().findEntry("gfx/gui/game/progressbar.tga");
    ASSERT_NE(tga, nullptr);
    // Fewer stored bytes than real ones show that the compressed form was kept. The noise below
    // keeps its full 2000 bytes, because compressing it saves too little.
    EXPECT_LT(tga->storedSize, tga->size);
    EXPECT_EQ(files().findEntry("sfx/noise.ogg")->storedSize, 2000u);
    EXPECT_EQ(tga->wadName, "game.dat");

    // Names are compared as they are written, without folding case, turning backslashes or tidying
    // the path, so other spellings of the same path are not found.
    for (const char* other : {"./gfx/gui/game/progressbar.tga", "GFX/GUI/GAME/PROGRESSBAR.TGA",
                              "gfx\\gui\\game\\progressbar.tga", "gfx//gui/game/progressbar.tga"}) {
        EXPECT_FALSE(files().fileExists(other)) << other;
    }

    // The archive's own entry marks it as in use and reads as empty.
    EXPECT_TRUE(files().fileExists("game.dat"));
    // Starts at 99 so that the zero below must have been written by open().
    std::uint32_t size = 99;
    files().open("game.dat", &size);
    EXPECT_EQ(size, 0u);
}

TEST_F(FileManagerTest, BuilderWritesRecordsInNameOrderWithDataBackToBackAndMaskedNames) {
    build("game.dat", gameFiles);
    const std::string archive = readWholeFile("game.dat");
    ASSERT_GE(archive.size(), dataStart(3));
    EXPECT_EQ(archive.substr(0, 8), header(2, 3));

    // Runs along with the stored sizes: each entry has to begin where the one before it ends. An
    // entry of no bytes leaves the offset unchanged for the next one.
    std::uint32_t expectedOffset = dataStart(3);
    const char* names[] = {"empty.txt", "gfx/gui/game/progressbar.tga", "sfx/noise.ogg"};
    for (std::uint32_t i = 0; i < 3; ++i) {
        // dataStart(i) is also where record i begins, since it counts the header and the i records
        // before it.
        const auto* bytes = reinterpret_cast<const unsigned char*>(archive.data()) + dataStart(i);
        // An ASCII name stored as it stands would have this bit clear in its first byte, so a set
        // bit marks a masked field.
        EXPECT_NE(bytes[0] & 0x80, 0) << "name fields are stored masked";
        WadRecord record;
        JString problem;
        ASSERT_TRUE(decodeWadRecord(bytes, record, problem)) << problem;
        EXPECT_EQ(record.name, names[i]);
        EXPECT_EQ(record.offset, expectedOffset);
        expectedOffset += record.storedSize;
    }
    // Nothing may follow the data of the last entry.
    EXPECT_EQ(archive.size(), expectedOffset);
    EXPECT_EQ(archive.find("progressbar"), std::string::npos);

    const std::string log = logText();
    EXPECT_NE(log.find("saveSubWad(): Writing: WAD game.dat (3 entries)."), std::string::npos) << log;
    EXPECT_NE(log.find("saveSubWad(): Compression NOT worth it for file sfx/noise.ogg"), std::string::npos);
    EXPECT_EQ(log.find("Compression NOT worth it for file gfx/"), std::string::npos);
    EXPECT_NE(log.find("saveSubWad(): Writing: gfx/gui/game/progressbar.tga (3000 bytes)."), std::string::npos);
}

TEST_F(FileManagerTest, WithoutCompressionEveryEntryIsStoredPlain) {
    build("plain.dat", gameFiles, false);
    removeLoose(gameFiles);
    files().useWad("plain.dat");
    for (const auto& [name, bytes] : gameFiles) {
        // Equal sizes tell the reader to hand the bytes over without inflating them, and this
        // holds for text that would have shrunk well.
        EXPECT_EQ(files().findEntry(name)->storedSize, bytes.size()) << name;
        EXPECT_EQ(contentOf(name), bytes) << name;
    }
}

// The saving must be more than 5 percent; exactly 5 is not enough. 1000 to 950 and 20 to 19 both
// save exactly 5 percent and are refused, while 949 passes. For 4000000 the limit is 3800000, so
// 3799999 passes by a single byte.
TEST(WadCompressionRule, OnlyMoreThanFivePercentSavedCounts) {
    struct Case {
        std::uint32_t plain, compressed;
        bool worthIt;
    };
    for (const Case& c : {Case{1000, 950, false}, Case{1000, 949, true}, Case{0, 0, false}, Case{100, 100, false},
                          Case{100, 94, true}, Case{20, 19, false}, Case{4000000, 3799999, true}}) {
        EXPECT_EQ(isCompressionWorthIt(c.plain, c.compressed), c.worthIt) << c.plain << " -> " << c.compressed;
    }
}

TEST_F(FileManagerTest, BuilderRecordsEachFileOnceAndDropsFilesOpenedBeforeAnyArchive) {
    writeWholeFile("early.txt", "before any archive");
    writeWholeFile("twice.txt", "opened twice");
    writeWholeFile("forced.txt", "read past the builder");
    {
        FileManager builder(true, false, false);
        // No archive is named yet, so the file is recorded with an empty wadName and written to
        // none.
        builder.openDisk("early.txt", nullptr);
        builder.useWad("first.dat");
        builder.openDisk("twice.txt", nullptr);
        builder.useWad("second.dat");
        // The name is already recorded for first.dat, so this open is skipped, which leaves
        // second.dat without a single file.
        builder.openDisk("twice.txt", nullptr);
        // With this set the builder reads the file without recording it, so only early.txt and
        // twice.txt have entries.
        builder.bForceDisk = true;
        builder.openDisk("forced.txt", nullptr);
        EXPECT_EQ(builder.wadEntries.size(), 2u);
        EXPECT_EQ(builder.findEntry("twice.txt")->wadName, "first.dat");
        EXPECT_EQ(builder.findEntry("early.txt")->wadName, "");
    }
    EXPECT_NE(logText().find("Skipping already existing file 'twice.txt' in wad creation."), std::string::npos);
    // One record plus the 12 bytes of "opened twice", stored plain because the builder was made
    // without compression.
    EXPECT_EQ(readWholeFile("first.dat").size(), dataStart(1) + 12);
    EXPECT_FALSE(fileExists("second.dat")) << "a group with no files is never formed";

    FileManager builder(true, false, false);
    // Asked for by name, an archive without entries is still written: it is the header alone, with
    // a count of 0, and such a file can be read back.
    EXPECT_TRUE(builder.saveSubWad("none.dat"));
    EXPECT_EQ(readWholeFile("none.dat"), header(2, 0));
}

TEST_F(FileManagerTest, BuilderRefusesWhatAnArchiveCannotHold) {
    // One byte more than fits: the name field also has to hold a terminator, so 79 bytes are the
    // limit and this name has 80.
    const std::string longName(WAD_MAX_NAME_LENGTH + 1, 'n');
    writeWholeFile(longName, "x");
    EXPECT_JOV_FATAL(
        {
            FileManager builder(true, false, false);
            builder.useWad("long.dat");
            builder.openDisk(longName, nullptr);
        },
        "is 80 bytes long; an archive holds names of at most 79 bytes");
    // The first flag asks for a builder and the third for reading from archives; an assertion in
    // the constructor refuses the two together.
    EXPECT_JOV_FATAL(FileManager(true, false, true), "Statement: !bUseWad");
}

TEST_F(FileManagerTest, ArchiveModeNeverFallsBackToTheDiskAndForceDiskSeesOnlyTheDisk) {
    build("game.dat", {{"inside.txt", "from the archive"}});
    // The same name with different contents in the archive and on the disk, so the text read tells
    // where it came from.
    writeWholeFile("inside.txt", "from the disk");
    writeWholeFile("loose.txt", "loose");
    files().useWad("game.dat");

    EXPECT_FALSE(files().fileExists("loose.txt"));
    EXPECT_EQ(contentOf("inside.txt"), "from the archive");
    EXPECT_JOV_FATAL(files().open("loose.txt", nullptr), "File 'loose.txt' does not exist.");
    EXPECT_JOV_FATAL(files().verifyFile("loose.txt"), "File 'loose.txt' does not exist.");

    // The switch works both ways while the program runs. The archive's entries are kept meanwhile,
    // so clearing it again brings inside.txt back although its loose copy has been removed.
    files().bForceDisk = true;
    EXPECT_TRUE(files().fileExists("loose.txt"));
    EXPECT_EQ(contentOf("inside.txt"), "from the disk");
    EXPECT_FALSE(files().fileExists("game.dat/inside.txt"));
    mkdir("folder", 0755);
    EXPECT_FALSE(files().fileExists("folder")) << "a folder is no file";
    std::remove("inside.txt");
    EXPECT_FALSE(files().fileExists("inside.txt"));
    files().bForceDisk = false;
    EXPECT_TRUE(files().fileExists("inside.txt"));
}

TEST_F(FileManagerTest, FirstEntryOfANameWinsAcrossArchivesAndWithinOne) {
    // Both archives hold two records, so the same start of data, 192, serves for both.
    const std::uint32_t start = dataStart(2);
    writeWholeFile("one.dat", header(2, 2) + maskedRecord("a.txt", start, 5, 5) +
                                  maskedRecord("a.txt", start + 5, 6, 6) + "firstsecond");
    writeWholeFile("two.dat", header(2, 2) + maskedRecord("a.txt", start, 5, 5) +
                                  maskedRecord("b.txt", start + 5, 5, 5) + "otherbbbbb");
    // The order of use decides. a.txt is already known from one.dat when two.dat is read, so the
    // later record is passed over, while b.txt is new and is added.
    files().useWad("one.dat");
    files().useWad("two.dat");
    EXPECT_EQ(contentOf("a.txt"), "first");
    EXPECT_EQ(contentOf("b.txt"), "bbbbb");
    EXPECT_EQ(files().findEntry("b.txt")->wadName, "two.dat");
}

TEST_F(FileManagerTest, ASecondUseOfAnArchiveReadsNothing) {
    build("game.dat", {{"a.txt", "aaa"}});
    files().useWad("game.dat");
    // With the file gone, reading it again would be fatal. The second useWad() has to notice that
    // the archive is in use and leave it alone.
    std::remove("game.dat");
    files().useWad("game.dat");
    EXPECT_TRUE(files().fileExists("a.txt"));
    EXPECT_EQ(files().currentWad, "game.dat");
}

TEST_F(FileManagerTest, UnmaskedNamesAndEmptyArchivesRead) {
    // The reader accepts a name field stored as plain text as well as the masked form that the
    // builder writes.
    writeWholeFile("plain.dat", header(2, 1) + plainRecord("gfx/a.tga", dataStart(1), 3, 3) + "abc");
    writeWholeFile("zero.dat", header(2, 0));
    files().useWad("plain.dat");
    files().useWad("zero.dat");
    EXPECT_EQ(contentOf("gfx/a.tga"), "abc");
    // Each archive adds only its own entry besides its records.
    EXPECT_EQ(files().wadEntries.size(), 3u);
}

TEST_F(FileManagerTest, DebugModeListsTheArchiveContentsInTheLog) {
    // Has to be turned off before useWad(), because the listing is written while the directory is
    // read.
    jov()->bRelease = false;
    const std::string packed = zlibStream(compressible(500));
    writeWholeFile("game.dat", header(2, 2) + maskedRecord("p.txt", dataStart(2), 2, 2) +
                                   maskedRecord("c.txt", dataStart(2) + 2, 500, packed.size()) + "pp" + packed);
    files().useWad("game.dat");
    const std::string log = logText();
    // The data starts at 8 + 2 * 92 = 192, and c.txt follows the two bytes of p.txt at 194. The
    // figures in brackets are the stored size and then the full size.
    EXPECT_NE(log.find("useWad(): game.dat WAD contents: p.txt @ 192 (2/2 bytes) OK"), std::string::npos) << log;
    EXPECT_NE(
        log.find(format("useWad(): game.dat WAD contents: c.txt @ 194 (%zu/500 bytes) COMPRESSED", packed.size())),
        std::string::npos);
    EXPECT_EQ(contentOf("c.txt"), compressible(500));
}

// Every kind of damage ends through the fatal-error sink with a message that
// says what is wrong, either when the archive is put in use or when the
// damaged entry is opened.
TEST_F(FileManagerTest, DamagedArchivesAreFatalWithAClearMessage) {
    // A valid stream of 400 plain bytes. The cases below claim 401 and 399 for it, so the size is
    // wrong once in each direction.
    const std::string stream = zlibStream(compressible(400));
    std::string unterminated(WAD_NAME_FIELD_SIZE, 'x');
    // Damage in the header or the directory is fatal in useWad(), so open is null there. Damage
    // inside an entry's data shows only when it is inflated, so those cases name the entry to
    // open.
    struct Case {
        const char* what;
        std::string bytes;
        const char* open;  // entry to open afterwards, or null
        const char* message;
    };
    // Five entries need 8 + 5 * 92 = 468 bytes, but one record makes a file of 100. A count of
    // 4294967295 needs 395136991148 bytes, a figure that does not fit in 32 bits. The sum of
    // offset and size needs the same care: 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits, which would
    // seem to lie inside the 104-byte archive.
    const Case cases[] = {
        {"wrong version", header(3, 0), nullptr, "has version 3; only version 2 is read.*wadVersion==WAD_VERSION"},
        {"empty file", "", nullptr,
         "Bad archive 'bad.dat': the archive is 0 bytes long, too short for its 8-byte header"},
        {"shorter than a version", std::string("\x02\x00", 2), nullptr, "is 2 bytes long, too short"},
        {"header cut short", std::string("\x02\x00\x00\x00\x01\x00", 6), nullptr, "too short for its 8-byte header"},
        {"directory past the end", header(2, 5) + maskedRecord("a", 0, 0, 0), nullptr,
         "the directory of 5 entries needs 468 bytes, but the archive is only 100 bytes long"},
        {"count with its high bit set", header(2, -1) + maskedRecord("a", 0, 0, 0), nullptr,
         "the directory of 4294967295 entries needs 395136991148 bytes, but the archive is only 100 bytes long"},
        {"unterminated name", header(2, 1) + plainRecord(unterminated, dataStart(1), 0, 0), nullptr,
         "record 0: a directory record's name field holds no terminator"},
        {"offset past the end", header(2, 1) + maskedRecord("a.txt", 1000, 4, 4) + "abcd", nullptr,
         "entry 'a.txt' claims 4 bytes at offset 1000, past the end of the 104-byte archive"},
        {"size past the end", header(2, 1) + maskedRecord("a.txt", dataStart(1), 5, 5) + "abcd", nullptr,
         "past the end of the 104-byte archive"},
        {"offset wrapping around", header(2, 1) + maskedRecord("a.txt", 0xFFFFFFF0u, 0x20, 0x20) + "abcd", nullptr,
         "past the end"},
        {"size beyond any inflation", header(2, 1) + maskedRecord("a.txt", dataStart(1), 0xFFFFFFF0u, 4) + "abcd",
         nullptr, "more than its 4 stored bytes can inflate to"},
        {"not a zlib stream", header(2, 1) + maskedRecord("a.txt", dataStart(1), 10, 4) + "abcd", "a.txt",
         "Bad archive 'bad.dat': entry 'a.txt' does not inflate"},
        {"stream shorter than the size",
         header(2, 1) + maskedRecord("a.txt", dataStart(1), 401, stream.size()) + stream, "a.txt",
         "entry 'a.txt' inflates to 400 bytes instead of 401"},
        {"stream longer than the size", header(2, 1) + maskedRecord("a.txt", dataStart(1), 399, stream.size()) + stream,
         "a.txt", "entry 'a.txt' does not inflate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeWholeFile("bad.dat", c.bytes);
        EXPECT_JOV_FATAL(
            {
                files().useWad("bad.dat");
                if (c.open) files().open(c.open, nullptr);
            },
            c.message);
    }
    EXPECT_JOV_FATAL(files().useWad("missing.dat"), "File 'missing.dat' does not exist.");
    // A pipe in the archive's place would hold an open for good; a folder
    // opens with a nonsense length. Each is said for what it is.
    ASSERT_EQ(mkfifo("pipe.dat", 0644), 0);
    // A pipe does not count as a file in the existence test, but useWad() reports what stands in
    // its place and not merely that the file is missing.
    EXPECT_FALSE(FileManager::fileExistsDisk("pipe.dat"));
    EXPECT_JOV_FATAL(files().useWad("pipe.dat"),
                     "File 'pipe.dat' cannot be read: it is not a regular file: a pipe, socket or device is in its "
                     "place.");
    ASSERT_EQ(mkdir("folder.dat", 0755), 0);
    EXPECT_JOV_FATAL(files().useWad("folder.dat"), "File 'folder.dat' cannot be read: a folder is in its place.");
}

TEST_F(FileManagerTest, AnArchiveCutShortAfterUseIsFatalWhenAnEntryIsOpened) {
    // One entry is stored plain and one compressed, so both ways of reading meet the shortened
    // file.
    build("game.dat", {{"big.txt", testsupport::randomBytes(5000, 3)}, {"packed.txt", compressible(5000)}});
    files().useWad("game.dat");
    const std::string whole = readWholeFile("game.dat");
    // Keeps the directory and the first 10 bytes of data, 202 bytes in all. The directory was read
    // before the cut and its entries still look valid in memory, so each range must be checked
    // against the file's present length when the entry is opened.
    writeWholeFile("game.dat", whole.substr(0, dataStart(2) + 10));
    EXPECT_JOV_FATAL(contentOf("big.txt"), "entry 'big.txt' claims 5000 bytes at offset .*past the end");
    EXPECT_JOV_FATAL(contentOf("packed.txt"), "entry 'packed.txt' claims .*past the end");
}

TEST_F(FileManagerTest, MemoryFileOfAnEmptyNameOrAnEmptyFileIsEmpty) {
    // No archive is in use: a lookup would be fatal.
    MemoryFile unnamed("");
    // An empty name stands for no file at all: nothing is looked up and data stays null.
    EXPECT_EQ(unnamed.data, nullptr);
    EXPECT_EQ(unnamed.size, 0u);

    // From here on names are looked up on the disk, so the files written below can be opened
    // without an archive.
    engineFiles.useLooseFiles();
    writeWholeFile("zero.bin", "");
    MemoryFile zero("zero.bin");
    EXPECT_EQ(zero.size, 0u);
    // The explicit length keeps the zero byte and the "b" after it; built from the literal alone,
    // the string would end after "a". The size must therefore come from the file and not from a
    // search for a terminator.
    writeWholeFile("some.bin", std::string("a\0b", 3));
    MemoryFile some("some.bin");
    ASSERT_EQ(some.size, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(some.data), 3), std::string("a\0b", 3));
}

}  // namespace
