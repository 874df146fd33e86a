// Every file of the resource list is in the generated archive, and every
// name is registered once.
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FileManager.h"
#include "TestEngine.h"

// Walks the menu music, the early list and the main list through one shared check, which looks
// each file up in the archive and collects the names in a set to catch repeats.
class ResourceListData : public TestEngine {};

TEST_F(ResourceListData, EveryFileIsInTheArchiveUnderOneName) {
    FileManager* files = jov()->fileManager;
    files->useWad(JString(JOV_DATA_DIR) + "/Dodazed.dat");
    // Seeded with two names outside the lists, so an entry reusing either one also counts as a
    // duplicate.
    std::set<std::string> names = {"gui-game-progressBar", "mousePointer"};
    int entries = 0;
    auto check = [&](const ResourceEntry& entry) {
        ++entries;
        EXPECT_TRUE(files->fileExists(entry.file)) << entry.name << ": " << entry.file;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " is listed twice";
    };
    check(ResourceList::menuMusic());
    for (size_t i = 0; i < ResourceList::early().count; ++i) check(ResourceList::early()[i]);
    for (size_t i = 0; i < ResourceList::main().count; ++i) check(ResourceList::main()[i]);
    // One menu music, 9 early and 125 main entries make 135.
    EXPECT_EQ(entries, 109 + 14 + 12) << "the original 109 loads, the 14 the later systems need, the 12 theme looks";
}
