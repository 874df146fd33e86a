/*
 * Loads resources one step per tick so that the progress bar can move between them. Each tick
 * loadStuff rebuilds the plan, advances currentStep and lets performStep turn that number into one
 * action, such as registering a listed resource or building a font. Plan holds the numbering, and
 * its ranges must match the branches of performStep. Later steps find earlier results by name in
 * the resource manager, so the order matters. The last step sets the language, has Global create
 * the start-up screens and marks the loader finished.
 */
#include "Loader.h"

#include "ContextLanguageSelect.h"
#include "ContextManager.h"
#include "ErrorManager.h"
#include "FileManager.h"
#include "FontQuad.h"
#include "GameInfo.h"
#include "Global.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovGraphics.h"
#include "Language.h"
#include "Logger.h"
#include "Percentage.h"
#include "ResourceList.h"
#include "ResourceManager.h"
#include "Skin.h"
#include "Sound.h"
#include "SoundStream.h"
#include "Texture.h"

namespace {
// The step a frame that only shows the bar, the menu music and its start.
constexpr int STEPS_BEFORE_EARLY = 3;
constexpr int CODE_PAGE_STEPS = 3;
constexpr int FONT_STEPS = 4;
constexpr int GLYPH_STEPS = 3;
// Settings, language, hand-over.
constexpr int CLOSING_STEPS = 3;

// The step counter of the whole run: one loader is ever made.
int currentStep = 0;

int clampLanguage(int language) { return (language < 0 || language >= Language::LANGUAGE_MAX) ? 0 : language; }

const char* codePageText() {
    const Language* language = theJov->language;
    // The table holds one block of STRING_COUNT texts per language, so language 2 starts at 2 *
    // STRING_COUNT. The block is chosen by singleLanguage, since handOver sets the current
    // language only at the end of the run.
    return language->texts[clampLanguage(theJov->singleLanguage) * Language::STRING_COUNT + Language::LANGUAGECODEPAGE];
}

JString archiveName() { return JString("./") + GAME_NAME + ".dat"; }

JovBase* makeResource(const ResourceEntry& entry) {
    switch (entry.kind) {
        case ResourceEntry::IMAGE:
        case ResourceEntry::FONT_TEXTURE: return new Texture(entry.file, entry.flags);
        case ResourceEntry::SOUND: {
            Sound* sound = new Sound(entry.file, (entry.flags & 1) != 0, entry.voices);
            sound->minRepeatInterval = entry.minRepeatInterval;
            return sound;
        }
        case ResourceEntry::MUSIC: return new SoundStream(entry.file, (entry.flags & 1) != 0);
    }
    return nullptr;
}

// Only IMAGE entries get their skins registered by name; a FONT_TEXTURE is a Texture too, but goes
// in as a single resource. An origin0 of 0 leaves the first skin's origin as it is.
void registerEntry(const ResourceEntry& entry) {
    JovBase* object = makeResource(entry);
    if (entry.kind == ResourceEntry::IMAGE) {
        Texture* image = static_cast<Texture*>(object);
        Loader::registerImage(entry.name, image);
        if (entry.origin0 != 0 && !image->skins.empty()) image->skins[0]->setOrigin(entry.origin0);
    } else {
        Loader::registerResource(entry.name, object);
    }
}

Texture* findTexture(const JString& name) { return static_cast<Texture*>(theJov->resourceManager->find(name, true)); }
}  // namespace

// With 2 early and 10 main entries and no code page or glyph steps, the main list starts at 3 + 2
// + 0 + 1 = 6, the fonts at 16, the settings step is 20 and the total 22; with both extras the
// four numbers are 9, 19, 26 and 28.
int Loader::Plan::firstMain() const {
    return STEPS_BEFORE_EARLY + int(ResourceList::early().count) + (codePage ? CODE_PAGE_STEPS : 0) + 1;
}

int Loader::Plan::firstFont() const { return firstMain() + int(ResourceList::main().count); }

int Loader::Plan::settingsStep() const { return firstFont() + FONT_STEPS + (glyphs ? GLYPH_STEPS : 0); }

int Loader::Plan::total() const { return settingsStep() + CLOSING_STEPS - 1; }

// The plan is rebuilt on every step, so its inputs must give the same answer all through the run.
// settleLanguage may replace an out-of-range singleLanguage by 0, but clampLanguage already reads
// it as 0. glyphs can be true without codePage; the glyph steps then find textures only if the
// resource lists supplied them.
Loader::Plan Loader::currentPlan() {
    Plan plan;
    plan.glyphs = !theJov->bMultilanguage;
    plan.codePage = plan.glyphs && codePageText()[0] != 0;
    return plan;
}

Loader::Loader() {
    JOV_LOG("Loader", "Loading resources...");
    bCloseOnEscape = false;
    if (theJov->bRelease) bShowPointer = false;
    bDeleteWhenFinished = true;
    bHideFps = true;
    clearColor = JColor(0, 0, 0, 255);
    percentage = new Percentage(findTexture("gui-game-progressBar"), 0, 1);
    addTail(percentage);
    totalSteps = loadStuff(true);
}

Loader::~Loader() = default;

void Loader::tickContents(double t, double dtStep) {
    Context::tickContents(t, dtStep);
    const int step = loadStuff(false);
    percentage->setValue(float(step) / float(totalSteps));
}

// Counting does no work, and a call past the last step returns the total again, which keeps the
// bar full. The counter moves before the step runs, so loading resumes with the next step even if
// this one pushed a screen on top.
int Loader::loadStuff(bool countOnly) {
    const Plan plan = currentPlan();
    const int total = plan.total();
    if (countOnly || currentStep >= total) return total;
    const int step = ++currentStep;
    performStep(plan, step);
    return step;
}

// The branches stand in ascending order of step, so each needs only the upper bound of its range;
// a new branch must keep that order.
void Loader::performStep(const Plan& plan, int step) {
    const int firstEarly = STEPS_BEFORE_EARLY + 1;
    const int firstCodePage = firstEarly + int(ResourceList::early().count);
    if (step == 1) return;
    if (step == 2) {
        registerEntry(ResourceList::menuMusic());
        return;
    }
    if (step == 3) {
        JovAudio* audio = theJov->audio;
        SoundStream* music = static_cast<SoundStream*>(theJov->resourceManager->find("musicMenu", true));
        if (audio != nullptr) {
            audio->setMusicVolume(float(pGlobal->config.musicVolume / 24.0));
            audio->playMusic(music);
        }
        return;
    }
    if (step < firstCodePage) {
        registerEntry(ResourceList::early()[size_t(step - firstEarly)]);
        return;
    }
    if (plan.codePage && step < firstCodePage + CODE_PAGE_STEPS) {
        const int which = step - firstCodePage;
        // The code page's own archive is named for these three steps only; the last one names the
        // main archive again before the main resources are loaded.
        if (which == 0) theJov->fileManager->useWad(archiveName() + "." + codePageText());
        static const char* const files[] = {"gfx/font/%s/font-small-%d.tga", "gfx/font/%s/font-medium-%d.tga",
                                            "gfx/font/%s/font-large-%d.tga"};
        static const char* const names[] = {"fontSmallCodepageTex%d", "fontMediumCodepageTex%d",
                                            "fontLargeCodepageTex%d"};
        static const int flags[] = {10, 10, 2};
        loadCodePageTextures(files[which], names[which], flags[which]);
        if (which == 2) theJov->fileManager->useWad(archiveName());
        return;
    }
    if (step < plan.firstFont()) {
        registerEntry(ResourceList::main()[size_t(step - plan.firstMain())]);
        return;
    }
    if (step < plan.firstFont() + FONT_STEPS) {
        buildFont(step - plan.firstFont());
        return;
    }
    if (step < plan.settingsStep()) {
        addCodePageGlyphs(step - plan.firstFont() - FONT_STEPS + 1);
        return;
    }
    if (step == plan.settingsStep()) {
        if (theJov->graphics != nullptr) pGlobal->config.bFullScreen = theJov->graphics->bFullScreen;
        pGlobal->applySettings();
        return;
    }
    if (step == plan.settingsStep() + 1) {
        settleLanguage();
        return;
    }
    handOver();
}

void Loader::loadCodePageTextures(const char* pattern, const char* namePattern, int flags) {
    const char* codePage = codePageText();
    // Files are numbered from 1 and the first missing number ends the search, so a gap hides those
    // after it.
    for (int n = 1;; ++n) {
        const JString path = format(pattern, codePage, n);
        if (!theJov->fileManager->fileExists(path)) return;
        registerResource(format(namePattern, n), new Texture(path, flags));
    }
}

namespace {
// How the loader builds each font; what a recipe leaves out keeps the font's default.
struct FontRecipe {
    // A pointer to member, so that buildFont can store the new font in the right field of Global.
    FontQuad* Global::*field;
    const char* name;
    const char* textures[2];
    std::int16_t firstSymbol;
    std::int32_t advance;
    std::int32_t spacing;
    std::int32_t accentUpper;
    std::int32_t accentLower;
    bool cache;
    bool clearWhite;
    // Composite letters, the completeness check, in this order: the large
    // font is checked before its composites exist.
    enum Checks { NONE, COMPOSITES_THEN_CHECK, CHECK_THEN_COMPOSITES } checks;
};

const FontRecipe FONTS[] = {
    {&Global::fontTiny,
     "fontTiny",
     {"fontTinyTex", nullptr},
     FontQuad::CONTINUE,
     3,
     1,
     0,
     0,
     true,
     true,
     FontRecipe::NONE},
    {&Global::fontSmall,
     "fontSmall",
     {"fontSmallTex", nullptr},
     0,
     2,
     1,
     0,
     3,
     true,
     true,
     FontRecipe::COMPOSITES_THEN_CHECK},
    {&Global::fontMedium,
     "fontMedium",
     {"fontMediumTex", nullptr},
     0,
     5,
     0,
     4,
     4,
     true,
     true,
     FontRecipe::COMPOSITES_THEN_CHECK},
    {&Global::fontLarge,
     "fontLarge",
     {"fontLargeTex1", "fontLargeTex2"},
     0,
     8,
     1,
     8,
     8,
     false,
     false,
     FontRecipe::CHECK_THEN_COMPOSITES},
};
}  // namespace

// The argument is the row of FONTS, 0 to 3. Source textures are looked up by name, so they must
// have been registered by an earlier step.
void Loader::buildFont(int which) {
    const FontRecipe& recipe = FONTS[which];
    FontQuad* font = new FontQuad();
    pGlobal->*recipe.field = font;
    font->defaultAdvance = recipe.advance;
    font->defaultSpacing = recipe.spacing;
    font->accentOffsetUpper = recipe.accentUpper;
    font->accentOffsetLower = recipe.accentLower;
    font->bCacheEnabled = recipe.cache;
    font->bCacheClearWhite = recipe.clearWhite;
    font->addSourceTexture(findTexture(recipe.textures[0]), recipe.firstSymbol);
    if (recipe.textures[1] != nullptr) font->addSourceTexture(findTexture(recipe.textures[1]), FontQuad::CONTINUE);
    if (recipe.checks == FontRecipe::COMPOSITES_THEN_CHECK) {
        font->defineCompositeChars();
        pGlobal->verifyFontCompleteness(font);
    } else if (recipe.checks == FontRecipe::CHECK_THEN_COMPOSITES) {
        pGlobal->verifyFontCompleteness(font);
        font->defineCompositeChars();
    }
    registerResource(recipe.name, font);
}

// The argument counts from 1: with the fonts starting at step 19, step 23 gives 23 - 19 - 4 + 1 =
// 1, the small font. The names must match those that performStep gives to loadCodePageTextures.
// The first texture is added at symbol 256, and the others continue after it.
void Loader::addCodePageGlyphs(int which) {
    static const char* const names[] = {"fontSmallCodepageTex%d", "fontMediumCodepageTex%d", "fontLargeCodepageTex%d"};
    FontQuad* const fonts[] = {pGlobal->fontSmall, pGlobal->fontMedium, pGlobal->fontLarge};
    for (int n = 1;; ++n) {
        JovBase* texture = theJov->resourceManager->find(format(names[which - 1], n), false);
        if (texture == nullptr) return;
        fonts[which - 1]->addSourceTexture(static_cast<Texture*>(texture), n == 1 ? 256 : FontQuad::CONTINUE);
    }
}

// In multilanguage mode a defaultLanguage out of range becomes -1, meaning no choice yet, and the
// question is pushed. Otherwise singleLanguage is copied over, so handOver reads one field in both
// modes.
void Loader::settleLanguage() {
    if (theJov->singleLanguage < 0 || theJov->singleLanguage >= Language::LANGUAGE_MAX) theJov->singleLanguage = 0;
    if (theJov->bMultilanguage) {
        if (theJov->defaultLanguage < 0 || theJov->defaultLanguage >= Language::LANGUAGE_MAX) {
            theJov->defaultLanguage = -1;
        }
        JOV_LOG("loadStuff", "Multilanguage mode (%d).", theJov->defaultLanguage);
        // Only the top screen is ticked: loading waits under the question.
        if (theJov->defaultLanguage < 0) pGlobal->contextManager->pushContext(new ContextLanguageSelect());
    } else {
        theJov->defaultLanguage = theJov->singleLanguage;
        JOV_LOG("loadStuff", "Single language mode (%d).", theJov->defaultLanguage);
    }
}

void Loader::handOver() {
    // Without a choice (the question ended some other way) the first
    // language serves, and the question comes again at the next start.
    const int language = theJov->defaultLanguage < 0 ? 0 : theJov->defaultLanguage;
    // Set before initPostLoader, so the screens created there start out in the chosen language.
    theJov->language->setCurrentLanguage(language);
    pGlobal->initPostLoader();
    // The start-up screens already lie above the loader, so popFinished removes it only once they
    // are gone.
    bFinished = true;
}

void Loader::registerResource(const JString& name, JovBase* object) {
    pGlobal->resourceRoot->addTail(object);
    theJov->resourceManager->addResource(name, object);
}

// Each skin can also be found by its index, such as "mousePointer:0" for the first; only the image
// itself goes under resourceRoot.
void Loader::registerImage(const JString& name, Texture* image) {
    registerResource(name, image);
    for (size_t i = 0; i < image->skins.size(); ++i) {
        theJov->resourceManager->addResource(format("%s:%d", name.c_str(), int(i)), image->skins[i]);
    }
}
