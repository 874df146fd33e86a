#pragma once
// Window tests of text: a fixture that copies the generated font textures
// into the test's working folder and builds the small font as the loader
// does, and a software canvas that composes glyphs from the same pictures
// at the places the font's layout rules give, to compare drawn text with.
//
// Header only, like GraphicsEngine.h.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Camera.h"
#include "FontQuad.h"
#include "GraphicsEngine.h"
#include "MemoryImageFile.h"
#include "Quad.h"
#include "Texture.h"

namespace fonttest {

inline const char* const FONT_FILES[] = {"font-tiny", "font-small", "font-medium", "font-large-1", "font-large-2"};

// A picture of the window in grey levels (text is white), top row first.
struct Canvas {
    static constexpr int W = 640, H = 480;
    std::vector<float> grey = std::vector<float>(size_t(W) * H, 0.0f);

    void fill(float level) { std::fill(grey.begin(), grey.end(), level); }
    // Blends one glyph whose top-left corner is at world (x, y) (y up, the
    // window's centre at 0, 0) in the given grey level and opacity.
    void glyph(const Quad& quad, int x, int y, float level, float opacity) {
        const MemoryImageFile& src = *quad.pTexture->pSavedSourceData;
        const Rect& r = quad.pixelRect;
        for (int gy = 0; gy < r.height(); ++gy) {
            for (int gx = 0; gx < r.width(); ++gx) {
                const int col = W / 2 + x + gx, row = H / 2 - y + gy;
                if (col < 0 || col >= W || row < 0 || row >= H) continue;
                const uint32_t texel = src.pImageData[size_t(r.top + gy) * size_t(src.width) + size_t(r.left + gx)];
                const float a = float(texel >> 24) / 255.0f * opacity;
                float& c = grey[size_t(row) * W + size_t(col)];
                c = c * (1.0f - a) + level * a;
            }
        }
    }
    // The text as the font's rules place it, pen at world (x, y).
    void text(const FontQuad& font, const JString& s, int x, int y, float level = 255.0f, float opacity = 1.0f) {
        int pen = 0;
        for (int pos = 0; pos < int(s.size()); ++pos) {
            const std::uint16_t sym = font.decodeSymbol(s, pos);
            const FontQuad::Symbol& d = font.symbolData[sym];
            if (d.pAccentQuad != nullptr) glyph(*d.pAccentQuad, x + pen + d.accentDx, y + d.accentDy, level, opacity);
            pen += font.getAdvance(sym);
        }
        pen = 0;
        for (int pos = 0; pos < int(s.size()); ++pos) {
            const std::uint16_t sym = font.decodeSymbol(s, pos);
            if (font.symbolData[sym].pQuad != nullptr) glyph(*font.symbolData[sym].pQuad, x + pen, y, level, opacity);
            pen += font.getAdvance(sym);
        }
    }
    int inked() const {
        return int(std::count_if(grey.begin(), grey.end(), [](float g) { return g > 64.0f; }));
    }
};

// Over GraphicsEngine: unfiltered textures, text shadows, the generated fonts copied in and a camera.
class FontDisplay : public GraphicsEngine {
protected:
    void configure() override { jov()->config->setBool("JovGraphics", "bBilinearFilter", false); }
    void SetUp() override {
        GraphicsEngine::SetUp();
        if (HasFatalFailure()) return;
        graphics()->bTextShadows = true;  // the front end's settings switch it
        mkdir("gfx", 0755);
        mkdir("gfx/font", 0755);
        const std::string stage = std::string(JOV_BINARY_DIR) + "/data-stage/gfx/font/";
        for (const char* stem : FONT_FILES) {
            for (const char* ext : {".tga", ".tga.ini"}) {
                const std::string bytes = testsupport::readWholeFile(stage + stem + ext);
                ASSERT_FALSE(bytes.empty()) << "the generated fonts are missing: " << stage << stem << ext;
                testsupport::writeWholeFile(std::string("gfx/font/") + stem + ext, bytes);
            }
        }
        camera = new Camera();
        camera->position = V3(0, 0, -320);
        camera->target = V3(0, 0, 0);
        camera->tick(0.0, 0.0);
    }
    void TearDown() override {
        delete font;
        delete root;
        delete camera;
        GraphicsEngine::TearDown();
    }

    Texture* loadTexture(const std::string& stem, int flags = Texture::TEXTURE_SHRINK | Texture::TEXTURE_KEEPSOURCE) {
        const JString path = "gfx/font/" + stem + ".tga";
        auto* texture = new Texture(path, flags);  // its skins come from path + ".ini"
        root->add(texture);
        return texture;
    }
    // The small font as the loader makes it.
    FontQuad* smallFont() {
        font = new FontQuad();
        font->defaultAdvance = 2;
        font->accentOffsetLower = 3;
        font->bCacheClearWhite = true;
        font->addSourceTexture(loadTexture("font-small"), 0);
        font->defineCompositeChars();
        return font;
    }
    void beginFrame(float level = 0.0f) {
        const auto l = static_cast<std::uint8_t>(level);
        graphics()->clear(JColor(l, l, l, 255));
        camera->render();
    }
    // Pixels whose grey level differs by more than a rounding step.
    int mismatches(const Canvas& expected) const {
        const std::vector<uint32_t> shot = readBack();
        int bad = 0;
        for (int y = 0; y < Canvas::H; ++y) {
            for (int x = 0; x < Canvas::W; ++x) {
                const float red = float(pixelAt(shot, x, y) & 0xFF);
                if (std::fabs(red - expected.grey[size_t(y) * Canvas::W + size_t(x)]) > 6.0f) ++bad;
            }
        }
        return bad;
    }
    int cacheEntries() const { return font->cacheEntries.getCount(); }
    // The strictest form of the engine's notice of a mode step: every object
    // live when the step begins is told, even one that another object's
    // handler would have removed.
    void notifyEveryObject(int oldMode, int newMode) {
        std::vector<JovBase*> live;
        for (BasicLink* node = jov()->objectRegistry.head; node != nullptr; node = node->next)
            if (node->isLive()) live.push_back(static_cast<OwnerLink*>(node)->object);
        for (JovBase* object : live) object->onJOVmodeChange(oldMode, newMode);
        jov()->jovMode = newMode;
    }

    JovBase* root = new JovBase();
    Camera* camera = nullptr;
    FontQuad* font = nullptr;
};

}  // namespace fonttest
