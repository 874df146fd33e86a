// The class table does not depend on what a program calls: every class the
// engine's sources register is in it, even in this program, which refers to
// none of them. Peers compare the table by its hash, so two programs built
// from the same sources must list the same classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "RuntimeClass.h"
#include "RuntimeClassManager.h"

namespace {

// The names the engine's sources register, numbered classes by their number's name.
std::set<std::string> registeredInSources() {
    const std::regex named(R"(JOV_IMPLEMENT_RUNTIME_CLASS\((\w+),)");
    const std::regex numbered(R"(JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER\(\w+,\s*(0x[0-9a-fA-F]+)u?,)");
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(JOV_SOURCE_DIR) + "/project_jov/src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator m(source.begin(), source.end(), named), end; m != end; ++m) {
            names.insert((*m)[1]);
        }
        for (std::sregex_iterator m(source.begin(), source.end(), numbered), end; m != end; ++m) {
            names.insert(RuntimeClass::numberName(static_cast<std::uint32_t>(std::stoul((*m)[1], nullptr, 16))));
        }
    }
    return names;
}

TEST(ClassTable, HoldsEveryClassTheEngineRegisters) {
    const std::set<std::string> expected = registeredInSources();
    ASSERT_GT(expected.size(), 40u) << "the sources were not found";
    RuntimeClassManager* const manager = RuntimeClassManager::getInstance();
    if (manager->classArray.empty()) manager->buildClassArray();
    std::set<std::string> table;
    for (const RuntimeClass* c : manager->classArray) table.insert(c->name);
    EXPECT_EQ(table, expected);
}

}  // namespace
