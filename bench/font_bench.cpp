// Drawing text in a window: 200 different strings a frame, for 1,000 frames,
// through the small font's string cache and glyph by glyph. The strings come
// back every frame, the way menus and the HUD redraw theirs, so the cached
// run fills its rows once and then draws one quad per string. Reported
// times are CPU time per frame (the driver's own work included).
//
// Needs a display (SDL video) and the generated data archive.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Camera.h"
#include "FileManager.h"
#include "FontQuad.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "MemoryIniFile.h"
#include "Renderable.h"
#include "Texture.h"

namespace {

constexpr int STRINGS_PER_FRAME = 200;
constexpr int FRAMES = 1000;

class Fixture {
public:
    Fixture() {
        char pattern[] = "/tmp/font_bench-XXXXXX";
        if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
        // The engine's log goes to the working folder.
        setenv("U3_APP_DATA_PATH", pattern, 1);
        engine = std::make_unique<Jov>(Jov::Bare{});
        files = std::make_unique<FileManager>();
        files->useWad(JString(JOV_DATA_DIR) + "/Dodazed.dat");
        config = std::make_unique<MemoryIniFile>("");
        config->setBool("JovGraphics", "bFullScreen", false);
        config->setBool("JovGraphics", "bUseVSync", false);
        engine->fileManager = files.get();
        engine->config = config.get();
        // Stopping SDL unloads the OpenGL driver, and what it keeps would then
        // show as leaks of an unknown module in a sanitizer build.
        dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) std::abort();
        engine->graphics = new JovGraphics();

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
        delete engine->graphics;
        engine->graphics = nullptr;
        SDL_Quit();
        engine->config = nullptr;
        engine->fileManager = nullptr;
        engine.reset();
        theJov = nullptr;
    }

    void frame(std::uint32_t flags) {
        engine->frameCount++;
        engine->graphics->clear(JColor(0, 0, 0, 255));
        camera->render();
        Renderable pen;
        for (int i = 0; i < STRINGS_PER_FRAME; ++i) {
            pen.position = V3(float(-300 + (i % 4) * 150), float(230 - (i / 4) * 9), 0.0f);
            pen.updateVisuals();
            font->drawText(&pen, flags, strings[size_t(i)]);
        }
        engine->graphics->present();
    }

    std::unique_ptr<Jov> engine;
    std::unique_ptr<FileManager> files;
    std::unique_ptr<MemoryIniFile> config;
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
    for (auto _ : state) {
        for (int i = 0; i < FRAMES; ++i) f.frame(flags);
    }
    state.counters["cpu_per_frame"] =
        benchmark::Counter(double(FRAMES), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["cache_textures"] = double(f.font->cacheTextures.getCount());
}

void BM_TextCached(benchmark::State& state) { runFrames(state, 0); }
void BM_TextUncached(benchmark::State& state) { runFrames(state, FontQuad::NO_CACHE); }

BENCHMARK(BM_TextCached)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TextUncached)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
