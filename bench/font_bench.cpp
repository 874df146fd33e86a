// Drawing text in a window: 200 different strings a frame through the small
// font's string cache and glyph by glyph. The strings come back every frame,
// the way menus and the HUD redraw theirs, so the cached run fills its rows
// once and then draws one quad per string. Reported per frame: Time is the
// wall time, CPU the process's CPU time (the driver's threads included).
//
// Needs a display (SDL video) and the generated data archive.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Camera.h"
#include "FontQuad.h"
#include "Renderable.h"
#include "Texture.h"

namespace {

constexpr int STRINGS_PER_FRAME = 200;

class Fixture {
public:
    Fixture() {
        window.files->useWad(JString(JOV_DATA_DIR) + "/Dodazed.dat");
        texture = new Texture("gfx/font/font-small.tga", Texture::TEXTURE_SHRINK | Texture::TEXTURE_KEEPSOURCE);
        font = new FontQuad();
        font->defaultAdvance = 2;
        font->accentOffsetLower = 3;
        font->bCacheClearWhite = true;
        font->addSourceTexture(texture, 0);
        font->defineCompositeChars();
        camera = new Camera();
        camera->position = V3(0, 0, -320);
        camera->tick(0.0, 0.0);
        for (int i = 0; i < STRINGS_PER_FRAME; ++i) strings.push_back(format("Score %05d  Lives %d", i * 37, i % 10));
    }
    ~Fixture() {
        delete font;
        delete camera;
        delete texture;
    }

    void frame(std::uint32_t flags) {
        window.engine->frameCount++;
        window.graphics()->clear(JColor(0, 0, 0, 255));
        camera->render();
        Renderable pen;
        for (int i = 0; i < STRINGS_PER_FRAME; ++i) {
            pen.position = V3(float(-300 + (i % 4) * 150), float(230 - (i / 4) * 9), 0.0f);
            pen.updateVisuals();
            font->drawText(&pen, flags, strings[size_t(i)]);
        }
        window.graphics()->present();
    }

    BenchWindow window;
    Texture* texture = nullptr;
    FontQuad* font = nullptr;
    Camera* camera = nullptr;
    std::vector<JString> strings;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void runFrames(benchmark::State& state, std::uint32_t flags) {
    Fixture& f = fixture();
    for (int i = 0; i < 20; ++i) f.frame(flags);
    for (auto _ : state) f.frame(flags);
    state.counters["cache_textures"] = double(f.font->cacheTextures.getCount());
}

void BM_TextCached(benchmark::State& state) { runFrames(state, 0); }
void BM_TextUncached(benchmark::State& state) { runFrames(state, FontQuad::NO_CACHE); }

BENCHMARK(BM_TextCached)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_TextUncached)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
