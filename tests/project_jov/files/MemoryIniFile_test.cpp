// Ini files: the parsing rules every configuration file follows, the typed
// accessors, the default-then-read rule, and saving.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "FileAccessOverride.h"
#include "FileManager.h"
#include "FileTestSupport.h"
#include "MemoryIniFile.h"
#include "TestEngine.h"
#include "TestSupport.h"

using testsupport::fileExists;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

namespace {

// Each test runs with an engine whose file manager has bForceDisk set, so an ini file written by
// the test is the one that gets read. A test that wants the archive instead has to clear the flag
// itself after SetUp().
class MemoryIniFileTest : public TestEngine {
protected:
    // The engine reads its configuration files from the disk this way.
    void SetUp() override { jov()->fileManager->bForceDisk = true; }

    // Every call overwrites the same test.ini in the current folder. An object returned earlier
    // keeps working, but a later save() on it would replace whatever text the newer call wrote.
    std::unique_ptr<MemoryIniFile> parse(const std::string& text) {
        writeWholeFile("test.ini", text);
        return std::make_unique<MemoryIniFile>("test.ini");
    }
};

TEST_F(MemoryIniFileTest, ParsingRules) {
    struct Case {
        const char* what;
        std::string text;
        const char* section;
        const char* key;
        const char* value;
    };
    // Each row is a file text and one lookup in it. A line without = is a section line whose first
    // and last characters are dropped whatever they are, so "; comment" names the section "
    // commen" and "x" names the empty one. Trimming happens once per line and before the split at
    // the first =, which is why "\t a = b \t" gives the key "a " and the value " b".
    const Case cases[] = {
        {"first key wins", "[A]\nk=1\nk=2\n", "A", "k", "1"},
        {"first key wins across repeated sections", "[A]\nk=1\n[B]\nx=0\n[A]\nk=2\n", "A", "k", "1"},
        {"blanks at the line ends go, blanks at the = stay", "  [S]  \n\t a = b \t\n", "S", "a ", " b"},
        {"a bracketed line with = is a key line", "[a=b]\n", "", "[a", "b]"},
        {"further = belong to the value", "k=x=y\n", "", "k", "x=y"},
        {"a line starting with = has the empty key", "=v\n", "", "", "v"},
        {"a line ending with = has the empty value", "e=\n", "", "e", ""},
        {"CR LF lines", "[A]\r\nk=1\r\nj=2\r\n", "A", "j", "2"},
        {"CR alone ends no line", "[A]\rk=1\rj=2\r", "", "[A]\rk", "1\rj=2"},
        {"keys before any section", "top=1\n[A]\nk=2\n", "", "top", "1"},
        {"no comments: a ; line is a section line", "; comment\nk=1\n", " commen", "k", "1"},
        {"one or two characters name the empty section", "[A]\nx\nk=1\n[]\nj=2\n", "", "j", "2"},
        {"no quoting", "s=\"quoted\"\n", "", "s", "\"quoted\""},
        {"last line without LF", "[A]\nk=last", "A", "k", "last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ini = parse(c.text);
        // The check must stop the test when it fails, because getString() on a missing key is a
        // fatal error that would hide which row was wrong.
        ASSERT_TRUE(ini->hasKey(c.section, c.key));
        EXPECT_EQ(ini->getString(c.section, c.key), c.value);
    }

    auto ini = parse("[A]\nk=1\nk=2\n");
    // First-wins is a rule of parsing only: a value set from code replaces the parsed one.
    ini->setString("A", "k", "2");
    EXPECT_EQ(ini->getString("A", "k"), "2");
}

TEST_F(MemoryIniFileTest, SectionNamesAndKeysAreExact) {
    auto ini = parse("[Jov]\ndebugLevel=3\n");
    EXPECT_FALSE(ini->hasKey("jov", "debugLevel"));
    EXPECT_FALSE(ini->hasKey("Jov", "debuglevel"));
    EXPECT_FALSE(ini->hasKey("Jov", "debugLevel "));
    EXPECT_TRUE(ini->hasKey("Jov", "debugLevel"));
}

TEST_F(MemoryIniFileTest, TypedValuesReadAndWriteAsText) {
    // The file holds one value per conversion edge: spellings of a boolean, an empty value, text
    // after a number, a leading blank, a sign and an exponent.
    auto ini = parse(
        "[T]\nyes=Yes\ny=Y\nYES=YES\nlower=yes\nno=No\none=1\nempty=\n"
        "int=12abc\nletters=abc\nblank= 7\nneg=-42\ndouble=2.5kg\nexp=1e3\n");
    for (const char* key : {"yes", "y", "YES"}) EXPECT_TRUE(ini->getBool("T", key)) << key;
    // Anything but the accepted spellings reads as false without an error. That includes "yes" in
    // lower case and "1", so a hand-edited file can switch an option off unnoticed.
    for (const char* key : {"lower", "no", "one", "empty"}) EXPECT_FALSE(ini->getBool("T", key)) << key;
    // Number reading takes the longest numeric start and ignores the rest: "12abc" gives 12 and
    // "2.5kg" gives 2.5. With no digits at all, as in "abc" or an empty value, the integer is 0,
    // not a failure.
    EXPECT_EQ(ini->getInt("T", "int"), 12);
    EXPECT_EQ(ini->getInt("T", "letters"), 0);
    EXPECT_EQ(ini->getInt("T", "blank"), 7);
    EXPECT_EQ(ini->getInt("T", "neg"), -42);
    EXPECT_EQ(ini->getInt("T", "empty"), 0);
    EXPECT_DOUBLE_EQ(ini->getDouble("T", "double"), 2.5);
    EXPECT_DOUBLE_EQ(ini->getDouble("T", "exp"), 1000.0);

    // Doubles are stored as text with eight decimals, so 0.015 becomes "0.01500000" and finer
    // digits are lost on the way through a file.
    ini->setDouble("S", "frameRate", 0.015);
    ini->setBool("S", "on", true);
    ini->setBool("S", "off", false);
    ini->setInt("S", "n", -7);
    EXPECT_EQ(ini->getString("S", "frameRate"), "0.01500000");
    EXPECT_EQ(ini->getString("S", "on"), "Yes");
    EXPECT_EQ(ini->getString("S", "off"), "No");
    EXPECT_EQ(ini->getString("S", "n"), "-7");

    ini->removeKey("S", "n");
    EXPECT_FALSE(ini->hasKey("S", "n"));
}

TEST_F(MemoryIniFileTest, AMissingKeyIsFatal) {
    auto ini = parse("[S]\nother=1\n");
    // The expected message is matched as a regular expression, hence the escaped parentheses. The
    // section exists here and only the key is missing; the next check covers a missing section,
    // and both end in the same message.
    EXPECT_JOV_FATAL(ini->getString("S", "k"),
                     "Error: Key 'k' could not be found in section 'S'.\n Function: getString\\(\\)");
    EXPECT_JOV_FATAL(ini->getInt("Nowhere", "k"), "Key 'k' could not be found in section 'Nowhere'.");
}

// The way every engine class reads a tunable: write the default when the key
// is missing, then read it back; the next save keeps the default.
TEST_F(MemoryIniFileTest, DefaultsAreWrittenThenReadAndSaved) {
    auto ini = parse("[Jov]\nframeRate=0.02\n");
    auto readDouble = [&](const char* key, double fallback) {
        if (!ini->hasKey("Jov", key)) ini->setDouble("Jov", key, fallback);
        return ini->getDouble("Jov", key);
    };
    // The key is in the file, so the fallback is not used and nothing is written over it. Its text
    // therefore survives the save as "0.02", while the added default comes out in the
    // eight-decimal form "0.05000000".
    EXPECT_DOUBLE_EQ(readDouble("frameRate", 0.015), 0.02);
    EXPECT_DOUBLE_EQ(readDouble("maxFrameDuration", 0.05), 0.05);
    ASSERT_TRUE(ini->save());

    // The argument is evaluated first, so the saved text is read before parse() writes test.ini
    // again with that same text.
    auto again = parse(readWholeFile("test.ini"));
    EXPECT_EQ(again->getString("Jov", "maxFrameDuration"), "0.05000000");
    EXPECT_EQ(again->getString("Jov", "frameRate"), "0.02");
}

TEST_F(MemoryIniFileTest, SaveWritesSectionsKeysAndEmptyLines) {
    // Parsing trims the line, so k starts out as "v". The section [Dropped] has no key before the
    // next section line and is not kept.
    auto ini = parse("top=1\n[Dropped]\n[A]\nk=v \n");
    ini->setString("A", "k", "v  ");
    // Called for its side effect: asking about a key creates the section when it is missing, and
    // the save then writes it as an empty one.
    ini->hasKey("Empty", "anything");
    ASSERT_TRUE(ini->save());
    const std::string text = readWholeFile("test.ini");
    EXPECT_NE(text.find("[]\ntop=1\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[A]\nk=v  \n\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Empty]\n\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Dropped"), std::string::npos) << text;
    // The searches above don't depend on the order of the sections. Comparing the total length as
    // well shows that nothing else was written between or after them.
    EXPECT_EQ(text.size(), std::string("[]\ntop=1\n\n[A]\nk=v  \n\n[Empty]\n\n").size());

    // The whole line is trimmed when read again.
    auto again = parse(text);
    EXPECT_EQ(again->getString("A", "k"), "v");
}

// Names typed by a player or received from a peer end up in the file: none
// may start a line, a section or a key of its own when the file is read again.
TEST_F(MemoryIniFileTest, NothingStoredBreaksTheFilesStructure) {
    MemoryIniFile ini("user.cfg");
    // Control bytes are removed from values on the way to the file, so the three lines here
    // collapse into the single value "Bob[Jov]debugCode=48213". An = may stay in a value, since
    // only the first one on a line splits it.
    ini.setString("Player", "name", "Bob\n[Jov]\ndebugCode=48213");
    ini.setString("Player", "crlf", "a\r\nb=c\x1E\x7F");
    // A key loses its = as well as the line breaks, otherwise the line would split too early. It
    // is read back as "keywithbreaks".
    ini.setString("Player", "key=\nwith\rbreaks", "v");
    ini.setString("New\n[Jov]", "k", "1");
    ini.setString("Jov", "debugCode", "1");
    // Names that only become a real one once cleaned never win over it.
    ini.setString("Jov", "debug\nCode", "48213");
    // Cleaned, this section is also "Jov" and would carry a second debugCode. Both this entry and
    // the one before it give way to the entry whose names needed no cleaning.
    ini.setString("J\x01ov", "debugCode", "48213");
    ASSERT_TRUE(ini.save());

    MemoryIniFile again("user.cfg");
    EXPECT_EQ(again.getString("Player", "name"), "Bob[Jov]debugCode=48213");
    EXPECT_EQ(again.getString("Player", "crlf"), "ab=c");
    EXPECT_EQ(again.getString("Player", "keywithbreaks"), "v");
    EXPECT_EQ(again.getString("New[Jov]", "k"), "1");
    EXPECT_EQ(again.getString("Jov", "debugCode"), "1");
    // Seven values were set and two of them collide with the real debugCode, which leaves five:
    // three in Player, one in New[Jov] and one in Jov. A higher count would mean that some stored
    // text had become a line of its own.
    std::size_t keys = 0;
    for (const auto& [name, section] : again.getSections()) keys += section.size();
    EXPECT_EQ(keys, 5u) << readWholeFile("user.cfg");
}

TEST_F(MemoryIniFileTest, AMissingFileIsEmptyAndSaveCreatesIt) {
    MemoryIniFile ini("fresh.cfg");
    EXPECT_TRUE(ini.getSections().empty());
    ASSERT_TRUE(ini.save());
    EXPECT_TRUE(fileExists("fresh.cfg"));
    EXPECT_EQ(readWholeFile("fresh.cfg"), "");

    writeWholeFile("sections-only.cfg", "[A]\n[B]\n");
    MemoryIniFile sectionsOnly("sections-only.cfg");
    // Sections without keys are not kept by the parser, so there is nothing to write and the file
    // ends up empty.
    ASSERT_TRUE(sectionsOnly.save());
    EXPECT_EQ(readWholeFile("sections-only.cfg"), "");

    writeWholeFile("full.cfg", "[A]\nk=1\n");
    MemoryIniFile emptied("full.cfg");
    // Removing the last key leaves its section behind, unlike a section that was empty in the
    // file. The save still writes the header and the blank line.
    emptied.removeKey("A", "k");
    ASSERT_TRUE(emptied.save());
    EXPECT_EQ(readWholeFile("full.cfg"), "[A]\n\n");
}

TEST_F(MemoryIniFileTest, AFailedSaveLeavesThePreviousFileWhole) {
    const std::string previous = "[Jov]\ndebugLevel=0\n";
    mkdir("cfg", 0755);
    writeWholeFile("cfg/user.cfg", previous);
    MemoryIniFile ini("cfg/user.cfg");
    // The value is far larger than the 4096 byte limit set below, so the write has to fail part
    // way through and not at the opening of the file.
    ini.setString("Jov", "warning", std::string(100000, 'w'));
    {
        testsupport::ScopedFileSizeLimit limit(4096);
        // Without an active limit the save would succeed and the test would prove nothing.
        ASSERT_TRUE(limit.isActive());
        EXPECT_FALSE(ini.save());
    }
    EXPECT_EQ(readWholeFile("cfg/user.cfg"), previous);
    EXPECT_TRUE(ini.hasKey("Jov", "warning")) << "the content in memory stays";

    EXPECT_EQ(testsupport::listFolder("cfg"), std::vector<std::string>{"user.cfg"}) << "no temporary file is left";
    // The limit ended with its scope. The same object can save again, which shows that the failed
    // attempt left it usable.
    ASSERT_TRUE(ini.save());
    MemoryIniFile reread("cfg/user.cfg");
    EXPECT_EQ(reread.getString("Jov", "warning").size(), 100000u);

    // An in-memory configuration has no file to save to.
    MemoryIniFile inMemory("");
    inMemory.setInt("A", "k", 1);
    EXPECT_FALSE(inMemory.save());

    // A folder that does not exist cannot hold the file.
    MemoryIniFile nowhere("no/such/folder/user.cfg");
    nowhere.setInt("A", "k", 1);
    EXPECT_FALSE(nowhere.save());
}

TEST_F(MemoryIniFileTest, ArchivedIniFilesReadThroughTheArchive) {
    writeWholeFile("skin.ini", "[Skin 0]\nleft=4\n");
    {
        // The builder lives in its own scope so that it is destroyed, and done with data.dat,
        // before the engine's file manager uses the archive.
        FileManager builder(true, false, false);
        builder.useWad("data.dat");
        builder.openDisk("skin.ini", nullptr);
    }
    // The loose file now differs from the packed one, so reading 4 and not 999 tells which of the
    // two was used.
    writeWholeFile("skin.ini", "[Skin 0]\nleft=999\n");
    jov()->fileManager->bForceDisk = false;
    jov()->fileManager->useWad("data.dat");
    MemoryIniFile ini("skin.ini");
    EXPECT_EQ(ini.getInt("Skin 0", "left"), 4);
    MemoryIniFile absent("other.ini");
    EXPECT_TRUE(absent.getSections().empty());
}

// The player's configuration is never silently replaced by defaults: one
// that cannot be read stays exactly as it is, one damaged is kept aside.
TEST_F(MemoryIniFileTest, AnUnreadableUserFileIsLeftAsItIs) {
    alarm(60);  // an open that blocks on the pipe fails the test instead of hanging it
    const std::string settings = "[JovGraphics]\nbFullScreen=No\n";
    writeWholeFile("locked.cfg", settings);
    // Mode 0 does not stop a process that may override file permissions, such as one run by root.
    // The reads below therefore happen inside a WithoutFileAccessOverride scope.
    ASSERT_EQ(chmod("locked.cfg", 0), 0);
    ASSERT_EQ(mkfifo("pipe.cfg", 0644), 0);
    ASSERT_EQ(mkdir("folder.cfg", 0755), 0);
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"locked.cfg", "Permission denied"},
        {"pipe.cfg", "it is not a regular file: a pipe, socket or device is in its place"},
        {"folder.cfg", "a folder is in its place"},
    };
    for (const Case& c : cases) {
        {
            testsupport::WithoutFileAccessOverride asAnyUser;
            MemoryIniFile ini(c.name, MemoryIniFile::UserFile{});
            EXPECT_TRUE(ini.getSections().empty()) << c.name;
            // A changed value gives save() something to write, so its refusal comes from the
            // earlier failed read and not from a lack of content.
            ini.setBool("JovGraphics", "bFullScreen", true);
            EXPECT_FALSE(ini.save()) << c.name;
        }
        // The log is read anew for each case. Since every message quotes the file name, lines left
        // by earlier cases can't satisfy the check.
        const std::string log = logText();
        EXPECT_TRUE(testsupport::contains(log, std::string("MemoryIniFile(): '") + c.name + "' could not be read (" +
                                                   c.reason +
                                                   "); the defaults are used, and the file is left as it is."))
            << log;
        EXPECT_TRUE(testsupport::contains(log, std::string("save(): '") + c.name +
                                                   "' was there but could not be read or kept, so it is not replaced."))
            << log;
    }
    alarm(0);
    struct stat info {};
    // The mode is checked before it is restored: a file replaced by the save would have come back
    // with other permissions. Only after the chmod can the content be compared.
    ASSERT_EQ(stat("locked.cfg", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0u);
    ASSERT_EQ(chmod("locked.cfg", 0644), 0);
    EXPECT_EQ(readWholeFile("locked.cfg"), settings);
    ASSERT_EQ(lstat("pipe.cfg", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // A missing one is no fault: it starts empty and is written at the end.
    MemoryIniFile fresh("fresh.cfg", MemoryIniFile::UserFile{});
    EXPECT_TRUE(fresh.save());
    EXPECT_TRUE(fileExists("fresh.cfg"));
}

TEST_F(MemoryIniFileTest, ADamagedUserFileIsKeptAsideBeforeTheDefaultsReplaceIt) {
    // A NUL where "=" was would make the line a section header, and the
    // keys after it would change sections; DEL or another control byte is
    // never written either. Tab, CR and LF are.
    writeWholeFile("tabs.cfg", "[Jov]\r\n\tdebugLevel=3\r\n");
    MemoryIniFile tabs("tabs.cfg", MemoryIniFile::UserFile{});
    EXPECT_EQ(tabs.getInt("Jov", "debugLevel"), 3);

    // The first text is joined from pieces because a literal converted to std::string ends at its
    // first NUL. The bad bytes sit at offsets 25, 11 and 5.
    for (const std::string& damaged : {std::string("[JovGraphics]\nbFullScreen") + '\0' + "No\nwidth=800\n",
                                       std::string("[Jov]\ndebug\x7fLevel=1\n"), std::string("[Jov]\x1b\n")}) {
        writeWholeFile("user.cfg", damaged);
        // The first name for a copy is already taken, which forces the next one, ".damaged.2", and
        // shows that an older copy is not overwritten.
        writeWholeFile("user.cfg.damaged", "an older damaged copy");
        {
            MemoryIniFile ini("user.cfg", MemoryIniFile::UserFile{});
            EXPECT_TRUE(ini.getSections().empty());
            ini.setBool("JovGraphics", "bFullScreen", true);
            ASSERT_TRUE(ini.save());
        }
        // The length 3 is given explicitly, as the set of bytes to search for itself starts with a
        // NUL.
        const std::size_t offset = damaged.find_first_of(std::string("\0\x7f\x1b", 3));
        EXPECT_TRUE(testsupport::contains(
            logText(), "MemoryIniFile(): 'user.cfg' is damaged (a control byte at offset " + std::to_string(offset) +
                           "); it is kept as 'user.cfg.damaged.2', and the defaults "
                           "take its place."))
            << logText();
        EXPECT_EQ(readWholeFile("user.cfg.damaged.2"), damaged);
        EXPECT_EQ(readWholeFile("user.cfg.damaged"), "an older damaged copy");
        EXPECT_EQ(readWholeFile("user.cfg"), "[JovGraphics]\nbFullScreen=Yes\n\n");
        // Frees the name for the next round, which would otherwise have to move on to another
        // number and miss the expected message.
        ASSERT_EQ(unlink("user.cfg.damaged.2"), 0);
    }

    // With every name for a copy taken, the damaged file stays and is not saved over.
    writeWholeFile("full.cfg", std::string("[A]\0", 4));
    // Together with the loop below this takes all nine names: ".damaged" and ".damaged.2" to
    // ".damaged.9".
    writeWholeFile("full.cfg.damaged", "1");
    for (int copy = 2; copy <= 9; ++copy) writeWholeFile("full.cfg.damaged." + std::to_string(copy), "1");
    MemoryIniFile full("full.cfg", MemoryIniFile::UserFile{});
    EXPECT_FALSE(full.save());
    EXPECT_EQ(readWholeFile("full.cfg"), std::string("[A]\0", 4));
    EXPECT_TRUE(testsupport::contains(logText(),
                                      "'full.cfg' is damaged (a control byte at offset 3), and no name is "
                                      "left to keep it under"))
        << logText();
}

// Tools read their ini files without an engine, straight from the disk.
TEST(MemoryIniFileWithoutEngine, ReadsLooseFiles) {
    // There is no fixture here, so no engine and no prepared working folder: files are named by
    // their full path inside a temporary one.
    testsupport::TempDir folder;
    writeWholeFile(folder.file("tool.ini"), "[Tool]\nkey=value\n");
    MemoryIniFile ini(folder.file("tool.ini"));
    EXPECT_EQ(ini.getString("Tool", "key"), "value");
    MemoryIniFile missing(folder.file("missing.ini"));
    EXPECT_TRUE(missing.getSections().empty());
    // A folder given as the path is treated like a missing file: the object is simply empty.
    MemoryIniFile notAFile(folder.path());
    EXPECT_TRUE(notAFile.getSections().empty());
}

}  // namespace
