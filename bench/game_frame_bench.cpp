// The cost of a busy game frame: 250 live sprites that move, animate and
// draw, and 40 shots that each test their collision against every one of
// them (10,000 circle tests), on a real engine frame paced on a virtual
// clock, without a window, so the figure is the game's own work (drawing
// stops at the graphics device).
//
// Reported per frame: the wall and CPU time, and the instructions, counted
// over 100 frames by running this program once more under callgrind (see
// FrameBench.h; -1 when unavailable). Later game work shows here as
// what it adds.
#include <cstdlib>
#include <memory>
#include <vector>

#include "CameraOffset.h"
#include "FileManager.h"
#include "FrameBench.h"
#include "Jov.h"
#include "JovListOwner.h"
#include "MemoryIniFile.h"
#include "QroContext.h"
#include "Quad.h"
#include "Sprite.h"
#include "SurfaceChain.h"
#include "TimeKeeper.h"
#include "VirtualClock.h"

namespace {

const int TARGETS = 250;
const int SHOTS = 40;

// A target that drifts across the playfield and wraps around it.
class Target : public Sprite {
public:
    Target(double x, double y, Surface* frame, double vx) : Sprite(x, y, frame), vx(vx) {}
    void process() override {
        x += vx;
        if (x > 660) x -= 680;
        Sprite::process();
    }
    double vx;
};

// A shot that climbs, wraps, and tests itself against every target.
class Shot : public Sprite {
public:
    Shot(double x, double y, Surface* frame, JovListOwner* targets) : Sprite(x, y, frame), targets(targets) {}
    void process() override {
        y -= 8;
        if (y < -20) y += 500;
        for (BasicLink* node = targets->head; node != nullptr; node = node->next) {
            if (collidesWith(static_cast<Sprite*>(node))) ++hits;
        }
        Sprite::process();
    }
    JovListOwner* targets;
    long hits = 0;
};

// The engine, the camera offset and the picture regions a game frame needs,
// and a screen with the two lists.
struct BenchGame {
    BenchGame() : jov(std::make_unique<Jov>(Jov::Bare{})), offset(cameraX, cameraY) {
        jov->config = new MemoryIniFile("");
        jov->fileManager = new FileManager();
        jov->timeKeeper = new TimeKeeper(&clock);
        jov->timer.start(0.04);
        CameraOffset::install(&offset);
        std::srand(1);
        for (int i = 0; i < 4; ++i) {
            regions.push_back(std::make_unique<Quad>());
            regions.back()->setSize(32.0f, 32.0f);
        }
        chicken =
            std::make_unique<SurfaceChain>(std::vector<Skin*>{regions[0].get(), regions[1].get(), regions[2].get()});
        chicken->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
        chicken->setCollisionScale(0.75);
        bullet = std::make_unique<SurfaceChain>(std::vector<Skin*>{regions[3].get()});
        bullet->setCollisionScale(0.25);

        screen = std::make_unique<QroContext>();
        auto* targets = new JovListOwner();
        auto* shots = new JovListOwner();
        screen->add(targets);
        screen->add(shots);
        for (int i = 0; i < TARGETS; ++i) {
            targets->add(new Target(std::rand() % 640, std::rand() % 400, chicken->getSurf(i % 3), 1 + i % 3));
        }
        for (int i = 0; i < SHOTS; ++i) {
            shots->add(new Shot(std::rand() % 640, std::rand() % 480, bullet->getSurf(0), targets));
        }
    }
    ~BenchGame() {
        screen.reset();
        chicken.reset();
        bullet.reset();
        regions.clear();
        CameraOffset::install(nullptr);
        jov.reset();
        theJov = nullptr;
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void frame() {
        clock.advance(40);
        jov->frame(screen.get());
    }

    testsupport::VirtualClock clock{1000};
    std::unique_ptr<Jov> jov;
    double cameraX = 0.0;
    double cameraY = 0.0;
    CameraOffset offset;
    std::vector<std::unique_ptr<Quad>> regions;
    std::unique_ptr<SurfaceChain> chicken;
    std::unique_ptr<SurfaceChain> bullet;
    std::unique_ptr<QroContext> screen;
};

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::frameBenchMain<BenchGame>(argc, argv, "GAME_FRAME_BENCH_CALLGRIND", "BM_BusyGameFrame",
                                                   "Game frame, 250 sprites against 40 shots", 100);
}
