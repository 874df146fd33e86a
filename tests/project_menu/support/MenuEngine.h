#pragma once
// The front end's menus on a window: the shell's engine plus the three
// fonts as the loader builds them from the generated font pictures, small
// widget, panel and title pictures made as loose files, the click and pop
// sounds (silent: no mixer), English texts, a settings record, profiles and
// a screen stack. Frames are run through the stack as the engine runs them.
//
// Header only, like ShellEngine.h.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "Camera.h"
#include "ContextManager.h"
#include "FontQuad.h"
#include "Language.h"
#include "ShellEngine.h"
#include "Sound.h"

// Over ShellEngine: English texts, widget pictures and sounds, the three generated fonts and a screen stack.
class MenuEngine : public ShellEngine {
protected:
    // The bar pictures: frame 0 a dark blue bar, frame 1 (the highlight) white.
    static constexpr uint32_t BAR = 0xFF203060u;
    static constexpr uint32_t HIGHLIGHT = 0xFFFFFFFFu;

    void SetUp() override {
        ShellEngine::SetUp();
        if (HasFatalFailure()) return;
        language = std::make_unique<Language>();
        language->setCurrentLanguage(0);
        jov()->language = language.get();

        for (const char* name : {"editbox", "button"}) {
            const std::string file = std::string(name) + ".tga";
            writeTGA(file, 64, 64, [](int, int y) { return y < 32 ? BAR : HIGHLIGHT; });
            writeRegions(file, {{0, 0, 64, 32}, {0, 32, 64, 32}});
        }
        writeTGA("logo.tga", 64, 32, [](int, int) { return 0xFFC08020u; });
        writeRegions("logo.tga", {{0, 0, 64, 32}});
        Loader::registerImage("gui-game-editbox", new Texture(JString("editbox.tga"), 0));
        Loader::registerImage("gui-game-button", new Texture(JString("button.tga"), 0));
        Loader::registerImage("logo", new Texture(JString("logo.tga"), 0));
        Loader::registerResource("mouseClick", new Sound(JString("click.ogg"), false, 1));
        Loader::registerResource("pop", new Sound(JString("pop.ogg"), false, 3));

        mkdir("gfx", 0755);
        mkdir("gfx/font", 0755);
        const std::string stage = std::string(JOV_BINARY_DIR) + "/data-stage/gfx/font/";
        for (const char* stem : {"font-small", "font-medium", "font-large-1", "font-large-2"}) {
            for (const char* ext : {".tga", ".tga.ini"}) {
                const std::string bytes = testsupport::readWholeFile(stage + stem + ext);
                ASSERT_FALSE(bytes.empty()) << "the generated fonts are missing: " << stage << stem << ext;
                testsupport::writeWholeFile(std::string("gfx/font/") + stem + ext, bytes);
            }
        }
        root->fontSmall = makeFont({"font-small"}, 2, 3);
        root->fontMedium = makeFont({"font-medium"}, 5, 4);
        root->fontLarge = makeFont({"font-large-1", "font-large-2"}, 8, 8);
        root->fontTiny = root->fontSmall;

        stack = new ContextManager();
        root->contextManager = stack;
    }

    void TearDown() override {
        if (root != nullptr && root->contextManager != nullptr) {
            // Screens still on the stack belong to the test once it ends.
            while (Context* top = stack->getTop()) {
                stack->remove(top);
                delete top;
            }
        }
        if (jov() != nullptr) jov()->language = nullptr;
        ShellEngine::TearDown();
    }

    FontQuad* makeFont(std::initializer_list<const char*> stems, int advance, int accentOffset) {
        FontQuad* font = new FontQuad();
        font->defaultAdvance = advance;
        font->accentOffsetUpper = accentOffset;
        font->accentOffsetLower = accentOffset;
        bool first = true;
        for (const char* stem : stems) {
            Texture* texture = new Texture(JString("gfx/font/") + stem + ".tga", Texture::TEXTURE_SHRINK);
            root->resourceRoot->add(texture);
            font->addSourceTexture(texture, first ? 0 : FontQuad::CONTINUE);
            first = false;
        }
        font->defineCompositeChars();
        root->resourceRoot->add(font);
        return font;
    }

    // The pointer at a point of the view (centred, y up), in the input
    // device's field-of-view units (origin bottom-left, y up).
    void pointAt(float x, float y) { jov()->input->mousePosition = V3(x + 320.0f, y + 240.0f, 0.0f); }
    void pressMouse(bool down) { jov()->input->mouseButtons[0] = down ? 1 : 0; }

    // One engine frame of the given length through the stack (pop, activate,
    // tick the top), without drawing; afterwards this frame's input is the
    // previous one.
    void frame(double seconds = 0.04) {
        jov()->timer.previousFrameStart = jov()->timer.frameStart;
        jov()->timer.frameStart += seconds;
        stack->tick(0.0, seconds);
        nextFrame();
    }
    // A click: down for a frame, then up for a frame.
    void click(float x, float y) {
        pointAt(x, y);
        pressMouse(true);
        frame();
        pressMouse(false);
        frame();
    }
    // A typed key: down with its character for a frame, then up.
    void typeKey(int code, unsigned char c) {
        JovInput* input = jov()->input;
        setKey(code, true);
        input->charKey = code;
        input->typedChar = c;
        input->typedText[0] = char(c);
        input->typedCount = 1;
        frame();
        setKey(code, false);
        input->typedChar = 0;
        input->typedCount = 0;
        frame();
    }
    // Pushes the screen and runs its first frame.
    template <class Screen>
    Screen* push(Screen* screen) {
        stack->pushContext(screen);
        frame();
        return screen;
    }
    // The top screen as the given kind, or null.
    template <class Screen>
    Screen* topAs() {
        return dynamic_cast<Screen*>(stack->getTop());
    }
    void draw() {
        graphics()->clear(JColor(0, 0, 0, 255));
        stack->render();
    }

    std::unique_ptr<Language> language;
    ContextManager* stack = nullptr;
};
