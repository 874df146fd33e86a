// Moving sprites: 100, 300 and 1000 alpha-blended 48 x 46 sprites, turning
// and moving every frame, as children of a screen drawn by the engine's own
// frame, all from one texture or from eight (in runs of one texture, the way
// a game draws its kinds of objects). Beside each engine run a bare OpenGL
// loop draws the same quads with the same transforms after one state set-up:
// the least this driver needs for one draw per sprite.
//
// Reported per frame: Time is the wall time, CPU the process's CPU time (the
// driver's worker threads included); floor_ratio is the engine's wall time
// over the bare loop's, floor_ratio_cpu the same for CPU time. Every case runs in a process of its own: the C
// library's allocator adapts to what a process did before, and a case run
// after others would inherit that. Needs a display; run it from a release
// build.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Camera.h"
#include "Context.h"
#include "MemoryImageFile.h"
#include "Quad.h"
#include "Renderable.h"
#include "Skin.h"
#include "Texture.h"
#include "V3.h"
#include "Vertex.h"

namespace {

constexpr int SPRITE_WIDTH = 48;
constexpr int SPRITE_HEIGHT = 46;
constexpr int TEXTURE_COUNT = 8;
constexpr int WARM_UP_FRAMES = 20;

// A soft disc in a colour of its own: the edge pixels are partly transparent.
std::unique_ptr<MemoryImageFile> spritePicture(int index) {
    auto picture = std::make_unique<MemoryImageFile>(SPRITE_WIDTH, SPRITE_HEIGHT);
    for (int y = 0; y < SPRITE_HEIGHT; ++y) {
        for (int x = 0; x < SPRITE_WIDTH; ++x) {
            const float dx = float(x) - SPRITE_WIDTH / 2.0f, dy = float(y) - SPRITE_HEIGHT / 2.0f;
            const float d = std::sqrt(dx * dx + dy * dy) / (SPRITE_HEIGHT / 2.0f);
            const uint32_t alpha = d >= 1.0f ? 0u : uint32_t(255.0f * (1.0f - d * d));
            const uint32_t red = uint32_t(40 + 25 * index), green = uint32_t(x * 5), blue = uint32_t(y * 5);
            picture->pImageData[size_t(y * SPRITE_WIDTH + x)] = red | green << 8 | blue << 16 | alpha << 24;
        }
    }
    picture->bHasAlpha = true;
    return picture;
}

// Every sprite moves on its own Lissajous path and turns; the motion depends
// only on the frame number, so the engine and the bare loop draw alike.
void place(Renderable& sprite, int index, int frame) {
    const float t = float(frame) * 0.01f + float(index) * 0.37f;
    sprite.position = V3(290.0f * std::sin(1.3f * t + float(index)), 210.0f * std::sin(0.7f * t), 0.0f);
    sprite.rotation.z = t * 2.0f;
    sprite.updateVisuals();
}

class Sprite : public Renderable {
public:
    explicit Sprite(int spriteIndex) : index(spriteIndex) {}
    void tick(double t, double dt) override {
        place(*this, index, theJov->frameCount);
        Renderable::tick(t, dt);
    }
    int index;
};

struct Scene {
    static Scene& get() {
        static Scene scene;
        return scene;
    }
    ~Scene() {
        for (Texture* texture : textures) delete texture;
    }
    BenchWindow window;
    std::vector<Texture*> textures = [] {
        std::vector<Texture*> made;
        for (int i = 0; i < TEXTURE_COUNT; ++i) made.push_back(new Texture(*spritePicture(i)));
        return made;
    }();
};

// Wall and process CPU seconds per frame.
struct FrameTimes {
    double wall = 0.0;
    double cpu = 0.0;
};

// Set by the parent before it starts the engine case: the bare loop's times
// for the same sprites, or zeros when it did not run.
FrameTimes floorPerFrame;
// The times of the case's last (longest) run.
FrameTimes lastPerFrame;

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times the benchmark's frames; the result is per frame.
template <class Frame>
FrameTimes timeFrames(benchmark::State& state, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processSeconds();
    for (auto _ : state) frame();
    const double frames = double(state.iterations());
    return {secondsSince(start) / frames, (processSeconds() - cpuStart) / frames};
}

// Sprite i of n takes its texture so that each texture draws one run.
Skin* skinOf(Scene& scene, int i, int sprites, int textures) {
    return scene.textures[size_t(i * textures / sprites)]->skins[0];
}

// state.range(0) sprites over state.range(1) textures.
void BM_EngineFrame(benchmark::State& state) {
    Scene& scene = Scene::get();
    Jov& jov = *scene.window.engine;
    Context root;
    root.clearColor = JColor(0, 0, 0, 255);
    const int sprites = int(state.range(0)), textures = int(state.range(1));
    for (int i = 0; i < sprites; ++i) {
        Sprite* sprite = new Sprite(i);
        sprite->setSkinAndXform(skinOf(scene, i, sprites, textures), nullptr, nullptr, nullptr);
        root.addTail(sprite);
    }
    for (int i = 0; i < WARM_UP_FRAMES; ++i) jov.frame(&root);
    lastPerFrame = timeFrames(state, [&] { jov.frame(&root); });
    if (floorPerFrame.wall > 0.0) {
        state.counters["floor_ratio"] = lastPerFrame.wall / floorPerFrame.wall;
        state.counters["floor_ratio_cpu"] = lastPerFrame.cpu / floorPerFrame.cpu;
    }
}

// The bare loops' frame: the sprites placed by hand as the engine's frame
// would place them, under the projection of a screen's camera, with one
// state set-up (blending on, the texture mode of opaque white sprites).
template <class Draw>
void runBareFrames(benchmark::State& state, Draw draw) {
    Scene& scene = Scene::get();
    Jov& jov = *scene.window.engine;
    JovGraphics* graphics = scene.window.graphics();
    const int sprites = int(state.range(0)), textures = int(state.range(1));
    std::unique_ptr<Renderable[]> placed(new Renderable[size_t(sprites)]);
    for (int i = 0; i < sprites; ++i)
        placed[size_t(i)].setSkinAndXform(skinOf(scene, i, sprites, textures), nullptr, nullptr, nullptr);
    Camera camera;
    camera.tick(0.0, 0.0);
    Matrix savedProjection;
    graphics->getProjectionMatrix(savedProjection);
    camera.render();
    graphics->setGlobalRenderState();
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    auto frame = [&] {
        ++jov.frameCount;
        graphics->clear(JColor(0, 0, 0, 255));
        for (int i = 0; i < sprites; ++i) place(placed[size_t(i)], i, jov.frameCount);
        draw(placed.get(), sprites);
        graphics->present();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    lastPerFrame = timeFrames(state, frame);
    // The loops set state behind the device's cache.
    graphics->setProjectionMatrix(savedProjection);
    graphics->setGlobalRenderState();
}

GLuint textureName(const Renderable& sprite) { return static_cast<Quad*>(sprite.pSkin)->pTexture->glTexHandle; }

// One draw per sprite: each loads its matrix and draws its quad, binding its
// texture only when it differs from the last one's.
void BM_BareOpenGL(benchmark::State& state) {
    runBareFrames(state, [](Renderable* sprites, int count) {
        glInterleavedArrays(GL_T2F_C4UB_V3F, 0, sprites[0].pSkin->vertexBuffer.vertices.get());
        GLuint bound = 0;
        for (int i = 0; i < count; ++i) {
            const GLuint name = textureName(sprites[i]);
            if (name != bound) glBindTexture(GL_TEXTURE_2D, bound = name);
            glLoadMatrixf(sprites[i].xform.m);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    });
}

// For comparison only, not the engine's way: the corners transformed on the
// CPU and one draw per run of sprites that share a texture.
void BM_BareBatched(benchmark::State& state) {
    std::vector<Vertex> batch(size_t(state.range(0)) * 6);
    runBareFrames(state, [&batch](Renderable* sprites, int count) {
        static const int CORNERS[6] = {0, 1, 2, 2, 1, 3};
        for (int i = 0; i < count; ++i) {
            const Vertex* quad = sprites[i].pSkin->vertexBuffer.vertices.get();
            for (int k = 0; k < 6; ++k) {
                Vertex v = quad[CORNERS[k]];
                const V3 p = V3(v.x, v.y, v.z) * sprites[i].xform;
                v.x = p.x;
                v.y = p.y;
                v.z = p.z;
                batch[size_t(i * 6 + k)] = v;
            }
        }
        glLoadIdentity();
        glInterleavedArrays(GL_T2F_C4UB_V3F, 0, batch.data());
        for (int first = 0; first < count;) {
            const GLuint name = textureName(sprites[first]);
            int end = first + 1;
            while (end < count && textureName(sprites[end]) == name) ++end;
            glBindTexture(GL_TEXTURE_2D, name);
            glDrawArrays(GL_TRIANGLES, first * 6, (end - first) * 6);
            first = end;
        }
    });
}

const int SPRITE_COUNTS[] = {100, 300, 1000};
const int TEXTURE_COUNTS[] = {1, TEXTURE_COUNT};

void spriteCounts(benchmark::internal::Benchmark* b) {
    for (int textures : TEXTURE_COUNTS)
        for (int sprites : SPRITE_COUNTS) b->Args({sprites, textures});
    b->ArgNames({"sprites", "textures"})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(BM_BareOpenGL)->Apply(spriteCounts);
BENCHMARK(BM_BareBatched)->Apply(spriteCounts);
BENCHMARK(BM_EngineFrame)->Apply(spriteCounts);

// One table for all the case processes: the context and the column titles
// once, names in one width, counters by name.
class CaseReporter : public benchmark::ConsoleReporter {
public:
    CaseReporter() : ConsoleReporter(OO_None) {}
    bool ReportContext(const Context& context) override {
        if (first) return ConsoleReporter::ReportContext(context) && fixWidth();
        return fixWidth();
    }
    void PrintHeader(const Run& run) override {
        if (first) ConsoleReporter::PrintHeader(run);
    }
    bool first = true;

private:
    bool fixWidth() {
        name_field_width_ = 64;
        return true;
    }
};

// Runs one benchmark in a child process; its times per frame, or zeros.
FrameTimes runCase(CaseReporter& reporter, const std::string& name) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) {
        close(fds[0]);
        benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "/");
        std::cout.flush();
        const bool written = write(fds[1], &lastPerFrame, sizeof lastPerFrame) == sizeof lastPerFrame;
        // exit, not _exit: the scene's destructor removes the working folder.
        std::exit(written ? 0 : 1);
    }
    close(fds[1]);
    FrameTimes times;
    if (read(fds[0], &times, sizeof times) != sizeof times) times = FrameTimes();
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    reporter.first = false;
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CaseReporter reporter;
    for (int textures : TEXTURE_COUNTS) {
        for (int sprites : SPRITE_COUNTS) {
            const std::string args = "/sprites:" + std::to_string(sprites) + "/textures:" + std::to_string(textures);
            floorPerFrame = runCase(reporter, "BM_BareOpenGL" + args);
            runCase(reporter, "BM_BareBatched" + args);
            runCase(reporter, "BM_EngineFrame" + args);
        }
    }
    benchmark::Shutdown();
    return 0;
}
