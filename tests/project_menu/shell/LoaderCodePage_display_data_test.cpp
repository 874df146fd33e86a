// The loader in single-language mode with a code page, over the generated
// archive and a small code-page archive made here: the second archive is
// opened, each size's textures load up to the first missing number, the
// main archive is current again afterwards, and the glyphs follow the
// fonts' own from symbol 256 on.
//
// One test only: the loader's step counter lasts the whole program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FileManager.h"
#include "FontQuad.h"
#include "Language.h"
#include "Loader.h"
#include "Quad.h"
#include "ShellEngine.h"

namespace {

const char* const CODE_PAGE = "cp1250";
const JString MAIN_ARCHIVE = "./Dodazed.dat";
const JString CODE_PAGE_ARCHIVE = "./Dodazed.dat.cp1250";

class LoaderCodePage : public ShellEngine {
protected:
    void SetUp() override {
        ShellEngine::SetUp();
        if (HasFatalFailure()) return;
        // The compiled texts, with a code page for the first language.
        Language compiled;
        std::vector<const char*> table(compiled.texts,
                                       compiled.texts + Language::LANGUAGE_MAX * Language::STRING_COUNT);
        table[Language::LANGUAGECODEPAGE] = CODE_PAGE;
        language = std::make_unique<Language>(table.data());
        jov()->language = language.get();
        jov()->bMultilanguage = false;
        jov()->singleLanguage = 0;

        buildCodePageArchive();
        ASSERT_EQ(symlink(JOV_DATA_DIR "/Dodazed.dat", "Dodazed.dat"), 0);
        jov()->fileManager->bUseWad = true;
        jov()->fileManager->useWad(MAIN_ARCHIVE);
    }

    void TearDown() override {
        jov()->language = nullptr;
        ShellEngine::TearDown();
    }

    // Per size, numbers 1, 2 and 4 for small and large (the loader stops
    // at the gap), and 2 and 3 only for medium (it never starts). Texture
    // 1 holds two glyphs, the others one.
    void buildCodePageArchive() {
        const std::string folder = std::string("gfx/font/") + CODE_PAGE + "/";
        ASSERT_EQ(mkdir("gfx", 0755), 0);
        ASSERT_EQ(mkdir("gfx/font", 0755), 0);
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        const struct {
            const char* size;
            std::vector<int> numbers;
        } sizes[] = {{"small", {1, 2, 4}}, {"medium", {2, 3}}, {"large", {1, 2, 4}}};
        std::vector<std::string> files;
        for (const auto& s : sizes) {
            for (int n : s.numbers) {
                const std::string path = folder + "font-" + s.size + "-" + std::to_string(n) + ".tga";
                writeTGA(path, 16, 16, [](int, int) { return 0xFFFFFFFFu; });
                if (n == 1) {
                    writeRegions(path, {{0, 0, 6, 9}, {8, 0, 7, 11}});
                } else {
                    writeRegions(path, {{0, 0, 5, 10 + n}});
                }
                files.push_back(path);
                files.push_back(path + ".ini");
            }
        }
        {
            FileManager builder(true, false, false);
            builder.useWad(CODE_PAGE_ARCHIVE);
            for (const std::string& file : files) builder.openDisk(file, nullptr);
        }
        // From here on the glyphs exist only in the archive.
        for (const std::string& file : files) std::remove(file.c_str());
    }

    // Runs the loader's steps up to and including `last`.
    void stepTo(Loader& loader, int last) {
        while (done < last) {
            const int step = loader.loadStuff(false);
            ASSERT_EQ(step, done + 1);
            done = step;
        }
    }

    Texture* codePageTexture(const char* size, int n) const {
        return static_cast<Texture*>(jov()->resourceManager->find(format("font%sCodepageTex%d", size, n), false));
    }

    std::unique_ptr<Language> language;
    int done = 0;
};

TEST_F(LoaderCodePage, LoadsEachSizeUpToItsFirstGapAndAddsTheGlyphsFromSymbol256) {
    auto loader = std::make_unique<Loader>();
    ASSERT_EQ(loader->totalSteps, 150) << "both code-page groups";
    FileManager* files = jov()->fileManager;

    stepTo(*loader, 12);
    EXPECT_EQ(files->findEntry("gfx/font/cp1250/font-small-1.tga"), nullptr) << "not opened before its step";

    // The first code-page step opens the second archive and loads the small textures.
    stepTo(*loader, 13);
    const WadEntry* entry = files->findEntry("gfx/font/cp1250/font-small-4.tga");
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->wadName.c_str(), CODE_PAGE_ARCHIVE.c_str());
    EXPECT_STREQ(files->currentWad.c_str(), CODE_PAGE_ARCHIVE.c_str());
    EXPECT_STREQ(files->findEntry("gfx/font/font-small.tga")->wadName.c_str(), MAIN_ARCHIVE.c_str());

    stepTo(*loader, 15);
    EXPECT_STREQ(files->currentWad.c_str(), MAIN_ARCHIVE.c_str()) << "the main archive is current again";
    struct Size {
        const char* name;
        bool loaded;
    };
    for (const Size& s : {Size{"Small", true}, Size{"Medium", false}, Size{"Large", true}}) {
        SCOPED_TRACE(s.name);
        for (int n = 1; n <= 4; ++n) {
            const bool expected = s.loaded && n <= 2;
            EXPECT_EQ(codePageTexture(s.name, n) != nullptr, expected) << n;
        }
    }

    // The four fonts are built without them (and checked for completeness
    // that way); the next three steps add them. Settings, language and
    // hand-over are left.
    stepTo(*loader, 144);
    ASSERT_NE(root->fontLarge, nullptr);
    EXPECT_EQ(root->fontSmall->symbolData[256].pQuad, nullptr);
    stepTo(*loader, 147);
    const struct {
        const char* name;
        FontQuad* font;
        bool glyphs;
    } fonts[] = {
        {"Small", root->fontSmall, true}, {"Medium", root->fontMedium, false}, {"Large", root->fontLarge, true}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.font, nullptr);
        const FontQuad::Symbol* symbols = f.font->symbolData;
        EXPECT_NE(symbols['A'].pQuad, nullptr) << "the font's own glyphs stay";
        if (!f.glyphs) {
            EXPECT_EQ(symbols[256].pQuad, nullptr);
            continue;
        }
        Texture* first = codePageTexture(f.name, 1);
        Texture* second = codePageTexture(f.name, 2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(static_cast<Skin*>(symbols[256].pQuad), first->skins[0]);
        EXPECT_EQ(static_cast<Skin*>(symbols[257].pQuad), first->skins[1]);
        EXPECT_EQ(static_cast<Skin*>(symbols[258].pQuad), second->skins[0]);
        EXPECT_EQ(symbols[259].pQuad, nullptr) << "texture 4 stays out";
        EXPECT_EQ(symbols[256].spacing, f.font->defaultSpacing);
        // A text reaches them through the escape: 0x1F, then 258 - 256 in
        // two seven-bit halves with the high bit set.
        EXPECT_EQ(f.font->getTextSize(JString("\x1F\x80\x82")).width, 5 + f.font->defaultSpacing);
    }
}

}  // namespace
