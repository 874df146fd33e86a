// The player profiles: adding, removing and choosing, the log line of each
// change, and the ".pro" file with the files it refuses and the values it mends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "FileManager.h"
#include "GameInfo.h"
#include "Platform.h"
#include "ProfileList.h"
#include "SealedFileBytes.h"
#include "TestEngine.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// Exercises the profile list from three sides: its slots and current index, the log lines it
// writes, and the sealed file it saves. A list loads the file when it is made and saves again when
// it goes, so the tests of reading back let one list end in an inner block and then make another.
// Damaged files start from a real list's record, which is altered and sealed anew. The log grows
// through a whole test, so most checks for silence compare a count taken before a step with one
// taken after it.
class ProfileListTest : public TestEngine {
protected:
    std::string proPath() const { return folders.portableFolder() + "Dodazed.pro"; }
    // The next list starts as on a first run (every list saves when it goes).
    void forgetFile() const { std::remove(proPath().c_str()); }

    // Making a list logs one such line too, so a fresh list already counts 1 and two successful
    // adds bring it to 3.
    int changeLines() const { return countOf(logText(), "onCurrentProfileChanged(): Changing profile to '"); }
    static int countOf(const std::string& text, const std::string& part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    // Reads the empty slots as well, so a name left behind after a removal shows up in the
    // comparison.
    static std::vector<std::string> namesOf(const ProfileList& list) {
        std::vector<std::string> names;
        for (int i = 0; i < ProfileList::MAXPROFILES; ++i) names.push_back(list.getName(i));
        return names;
    }
    // The names in use, then empty slots up to ten.
    static std::vector<std::string> slotsOf(std::vector<std::string> used) {
        // The added entries are empty strings: {"Ann", "Eve"} becomes those two and eight empty
        // ones, the form namesOf() returns.
        used.resize(ProfileList::MAXPROFILES);
        return used;
    }

    // Writes through the engine's own writer, so only what the caller changes sets the file apart
    // from one the program saved. The defaults give a file the next list accepts.
    static bool seal(const std::string& record, const char* name = "Dodazed.pro", const char* version = GAME_VERSION) {
        return FileManager::saveSealedFile(getAppDataPath(true), name, version, record.data(),
                                           std::uint32_t(record.size()));
    }
};

TEST_F(ProfileListTest, AFirstRunStartsEmptyAndLogsAnEmptyName) {
    ProfileList list;
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_EQ(list.current, 0);
    // The current index is 0 even with no profiles, so the index alone does not tell whether a
    // profile is chosen; isUsed() does.
    EXPECT_FALSE(list.isUsed(0));
    EXPECT_EQ(list.highlightPlace, -1);
    EXPECT_THAT(logText(), HasSubstr("onCurrentProfileChanged(): Changing profile to ''..."));
    EXPECT_EQ(changeLines(), 1);
}

TEST_F(ProfileListTest, AddingFillsTheFirstFreeSlotAndMakesItCurrent) {
    ProfileList list;
    // Any place other than -1 will do here: it makes the reset by add() visible.
    list.highlightPlace = 4;
    list.add("Ann");
    EXPECT_STREQ(list.getName(0), "Ann");
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(list.highlightPlace, -1);
    EXPECT_EQ(countOf(logText(), "onCurrentProfileChanged(): Changing profile to 'Ann'..."), 1);

    list.add("Ann");  // names need not be unique
    EXPECT_EQ(list.getCount(), 2);
    EXPECT_EQ(list.current, 1);
    EXPECT_NE(list.slots[0].randomId, list.slots[1].randomId);  // equal in one case of 2^32
    // One line from making the list and one for each of the two adds.
    EXPECT_EQ(changeLines(), 3);
}

TEST_F(ProfileListTest, EmptyNamesAreNotAddedAndLongOnesAreCut) {
    ProfileList list;
    list.add("Ann");
    list.add("Ben");
    // Moves away from the last profile, so that an empty add which still chose a slot would change
    // the index.
    list.setCurrent(0);
    const int lines = changeLines();
    list.add("");
    EXPECT_EQ(list.getCount(), 2);
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(changeLines(), lines);

    list.add("Maximilian-Alexander");
    // The name field has 16 bytes, the last kept for the terminating zero, so 15 characters stay:
    // "Maximilian-" is 11 and "Alex" 4.
    EXPECT_STREQ(list.getName(2), "Maximilian-Alex");
    EXPECT_EQ(list.current, 2);
}

TEST_F(ProfileListTest, RemovingMovesTheFollowingSlotsDownWithoutALogLine) {
    struct Case {
        int current;
        int removed;
        std::vector<std::string> left;
        int currentAfter;
    };
    // The current index stays as it is while its slot is still in use after the move, and falls to
    // 0 otherwise. With 2 current and 2 removed, slot 2 is empty, hence 0; with 1 and 1, Eve moves
    // down into slot 1 and is current there.
    const Case cases[] = {
        {1, 1, {"Ann", "Eve"}, 1},  // the following profile becomes current
        {2, 2, {"Ann", "Ben"}, 0},  // the last one: its place is empty now
        {0, 2, {"Ann", "Ben"}, 0},
        {0, 0, {"Ben", "Eve"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << ", removing " << c.removed);
        // The list of the round before saved its two remaining profiles when it went; without this
        // the new list would start with them.
        forgetFile();
        ProfileList list;
        for (const char* name : {"Ann", "Ben", "Eve"}) list.add(name);
        // Taken before the removal, while Eve is still in slot 2.
        const std::uint32_t eveId = list.slots[2].randomId;
        list.setCurrent(c.current);
        // Unlike add() and setCurrent(), a removal leaves the highlight alone. It is set after
        // setCurrent(), which would clear it.
        list.highlightPlace = 6;
        const int lines = changeLines();
        list.remove(c.removed);
        EXPECT_THAT(namesOf(list), ElementsAreArray(slotsOf(c.left)));
        EXPECT_EQ(list.getCount(), 2);
        EXPECT_EQ(list.current, c.currentAfter);
        EXPECT_EQ(list.highlightPlace, 6);
        EXPECT_EQ(changeLines(), lines);
        // Eve is last only where she was not removed herself, and then she has moved from slot 2
        // to slot 1.
        if (c.left.back() == "Eve") {
            EXPECT_EQ(list.slots[1].randomId, eveId) << "a profile moves with its id";
        }
    }
}

TEST_F(ProfileListTest, AFullListTakesNoMoreAndLosesOneProfileAtATime) {
    const std::vector<std::string> ten = {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"};
    ProfileList list;
    for (const std::string& name : ten) list.add(name);
    ASSERT_EQ(list.getCount(), 10);
    const int lines = changeLines();
    list.add("Extra");
    EXPECT_THAT(namesOf(list), ElementsAreArray(ten));
    // Still the tenth profile, which became current when it was added.
    EXPECT_EQ(list.current, 9);
    EXPECT_EQ(changeLines(), lines);

    list.remove(3);
    std::vector<std::string> left = ten;
    left.erase(left.begin() + 3);
    EXPECT_THAT(namesOf(list), ElementsAreArray(slotsOf(left)));
    EXPECT_EQ(list.getCount(), 9);

    // Nine profiles are left, so this one takes slot 9 and becomes current. Removing it again has
    // no following slot to move down: slot 9 must be emptied, and the current index, now on an
    // empty slot, returns to 0.
    list.add("P10");
    list.remove(9);  // the last slot of a full list
    EXPECT_THAT(namesOf(list), ElementsAreArray(slotsOf(left)));
    EXPECT_EQ(list.current, 0);
}

TEST_F(ProfileListTest, ChoosingTheCurrentProfileAgainStillLogsAndClearsTheHighlight) {
    ProfileList list;
    list.add("Ann");
    list.add("Ben");
    list.highlightPlace = 2;
    const int lines = changeLines();
    // Ben in slot 1 is already current, because add() chose him.
    list.setCurrent(1);
    EXPECT_EQ(list.current, 1);
    EXPECT_EQ(list.highlightPlace, -1);
    EXPECT_EQ(changeLines(), lines + 1);
    EXPECT_THAT(logText(), HasSubstr("Changing profile to 'Ben'..."));
}

TEST_F(ProfileListTest, TheFileHoldsTheListAndReadsBackWithoutTheHighlight) {
    std::uint32_t ids[3] = {};
    {
        // The inner block ends this list, so the file is complete before it is read below.
        ProfileList list;
        for (const char* name : {"Ann", "Ben", "Eve"}) list.add(name);
        list.setCurrent(1);
        list.highlightPlace = 3;
        for (int i = 0; i < 3; ++i) ids[i] = list.slots[i].randomId;
    }
    const sealedfile::Contents file = sealedfile::read(proPath());
    EXPECT_EQ(file.id, "Dodazed");
    EXPECT_EQ(file.version, "2.80");
    // Two 4-byte numbers, the count and the current index, then ten slots of 20 bytes, each a
    // 16-byte name and a 4-byte id: 8 + 10 * 20 = 208.
    ASSERT_EQ(file.storedSize, 208u);
    EXPECT_EQ(sealedfile::int32At(file.record, 0), 3);
    EXPECT_EQ(sealedfile::int32At(file.record, 4), 1);
    // Slot 2 starts at 8 + 40 = 48. The length of 4 takes in the zero after "Eve", so the
    // terminator is checked too.
    EXPECT_EQ(file.record.substr(8 + 20 * 2, 4), std::string("Eve", 4));
    // The id follows the 16 name bytes: 8 + 16 + 40 = 64. The cast undoes the signed reading, as
    // ids use all 32 bits.
    EXPECT_EQ(std::uint32_t(sealedfile::int32At(file.record, 24 + 20 * 2)), ids[2]);
    // A zero first byte marks slot 3 as unused.
    EXPECT_EQ(file.record[8 + 20 * 3], 0);

    ProfileList list;
    EXPECT_THAT(namesOf(list), ElementsAreArray(slotsOf({"Ann", "Ben", "Eve"})));
    EXPECT_EQ(list.current, 1);
    // The 208 bytes have no place for the highlight, so the 3 set before saving is not restored.
    EXPECT_EQ(list.highlightPlace, -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.slots[i].randomId, ids[i]);
    EXPECT_THAT(logText(), HasSubstr("Changing profile to 'Ben'..."));
}

// Each change is on the disk at once, while the list lives: a program that
// ends without its shutdown keeps the profiles as they were.
TEST_F(ProfileListTest, AddingRemovingAndChoosingWriteTheFileAtOnce) {
    ProfileList list;
    const auto onDisk = [&] {
        const sealedfile::Contents file = sealedfile::read(proPath());
        std::string names;
        // The way through c_str() cuts the 16-byte field at its first zero, so an empty slot adds
        // just a comma.
        for (int i = 0; i < 3; ++i) names += file.record.substr(8 + 20 * i, 16).c_str() + std::string(",");
        return names + "current " + std::to_string(sealedfile::int32At(file.record, 4));
    };
    list.add("Ann");
    EXPECT_EQ(onDisk(), "Ann,,,current 0");
    list.add("Ben");
    list.add("Eve");
    EXPECT_EQ(onDisk(), "Ann,Ben,Eve,current 2");
    list.setCurrent(1);
    EXPECT_EQ(onDisk(), "Ann,Ben,Eve,current 1");
    list.remove(0);
    // Removal keeps the index, not the profile: 1 stood for Ben before and stands for Eve now.
    EXPECT_EQ(onDisk(), "Ben,Eve,,current 1");
    // A full list or an empty name changes nothing, and writes nothing.
    forgetFile();
    list.add("");
    // The file was deleted just before, so any save by add() would have brought it back.
    EXPECT_FALSE(testsupport::fileExists(proPath()));
}

TEST_F(ProfileListTest, TheFileLivesInTheHomeFolderWithoutAPortablePath) {
    testsupport::TempDir home;
    testsupport::ScopedEnv homeVariable("HOME", home.path().c_str());
    testsupport::ScopedEnv portable("U3_APP_DATA_PATH", nullptr);
    { ProfileList().add("Ann"); }
    EXPECT_TRUE(
        testsupport::fileExists(home.path() + "/Library/Application Support/Orvane studios/Dodazed/2.80/Dodazed.pro"));
    // Declared last, this list goes first and saves while HOME still names the temporary folder.
    ProfileList list;
    EXPECT_STREQ(list.getName(0), "Ann");
}

TEST_F(ProfileListTest, FilesOfAnotherNameVersionOrSizeAreRefused) {
    std::string record;
    {
        ProfileList list;
        list.add("Ann");
        list.add("Ben");
        // A genuine record, so that each file below is wrong in one respect only.
        const ProfileList::Record bytes = list.toRecord();
        record.assign(bytes.begin(), bytes.end());
    }
    struct Case {
        const char* what;
        std::string record;
        const char* name;
        const char* version;
    };
    const Case cases[] = {
        {"sealed for another name", record, "Dodazed.hst", GAME_VERSION},
        {"another version", record, "Dodazed.pro", "2.79"},
        {"a record one byte short", record.substr(1), "Dodazed.pro", GAME_VERSION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list of the round before left a valid file when it went.
        forgetFile();
        ASSERT_TRUE(seal(c.record, c.name, c.version));
        // seal() wrote to the other name, which a list does not open, so the bytes have to be put
        // where it looks.
        if (std::string(c.name) != "Dodazed.pro") {
            // The other name's file, copied as it is.
            testsupport::writeWholeFile(proPath(), testsupport::readWholeFile(folders.portableFolder() + c.name));
        }
        ProfileList list;
        // A refused file leaves the list as on a first run, with none of its profiles taken over.
        EXPECT_EQ(list.getCount(), 0);
        EXPECT_EQ(list.current, 0);
    }
}

TEST_F(ProfileListTest, AnOutOfRangeCurrentAndUnterminatedNamesAreMended) {
    std::string record;
    {
        ProfileList list;
        list.add("Ann");
        list.add("Ben");
        const ProfileList::Record bytes = list.toRecord();
        record.assign(bytes.begin(), bytes.end());
    }
    // 10 is the first index past the ten slots and -1 the last one below them.
    for (const std::int32_t current : {10, -1, 1 << 30}) {
        SCOPED_TRACE(current);
        std::string bad = record;
        // Writes the current index at offset 4, lowest byte first: 10 becomes 0A 00 00 00. The
        // unsigned cast lets -1 be shifted into four FF bytes.
        for (int i = 0; i < 4; ++i) bad[4 + i] = char(std::uint32_t(current) >> (8 * i));
        std::memset(&bad[8 + 20], 'B', 16);  // slot 1's name without its zero
        ASSERT_TRUE(seal(bad));
        ProfileList list;
        // A bad value is replaced on its own and the file is not refused: Ann is still there, and
        // slot 1 keeps the first 15 of its 16 letters.
        EXPECT_EQ(list.current, 0);
        EXPECT_STREQ(list.getName(0), "Ann");
        EXPECT_EQ(std::string(list.getName(1)), std::string(15, 'B'));
        EXPECT_THAT(logText(), HasSubstr("load(): 'current' held a value this program never writes"));
        EXPECT_THAT(logText(), HasSubstr("load(): 'slots[1].name' held a value this program never writes"));
    }
}

// Names are drawn through the text layout, where byte 30 opens colour markup
// whose malformed form ends the program: none may come in from outside.
TEST_F(ProfileListTest, MarkupBytesNeverEnterANameTypedOrLoaded) {
    std::string record;
    {
        ProfileList list;
        list.add(
            "A\x1e"
            "nn");
        // The byte is dropped and the rest closes up, so the name is not cut at that point.
        EXPECT_STREQ(list.getName(0), "Ann");
        list.add("Ben");
        const ProfileList::Record bytes = list.toRecord();
        record.assign(bytes.begin(), bytes.end());
    }
    // Slot 1 starts at 28, so this overwrites the "e" of "Ben" at 29. Sealing afterwards makes the
    // file valid apart from the name.
    record[8 + 20 + 1] = '\x1e';  // "B\x1en" in slot 1, as a hand-made file could hold it
    ASSERT_TRUE(seal(record));
    ProfileList list;
    EXPECT_STREQ(list.getName(1), "Bn");
    EXPECT_THAT(logText(), HasSubstr("load(): 'slots[1].name' held bytes that are no text; they were dropped."));
}

}  // namespace
