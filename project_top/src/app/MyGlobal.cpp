#include "MyGlobal.h"

#include "AngleToFrame.h"
#include "CameraOffset.h"
#include "ContextLogo.h"
#include "ContextManager.h"
#include "GameCatalogue.h"
#include "Jov.h"
#include "JovBase.h"
#include "MyContextMain.h"
#include "QroSound.h"
#include "ResourceManager.h"
#include "Sound.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "Texture.h"

namespace {

// The catalogue's objects over what the loader registered; every key must be
// registered.
class RegisteredResources : public CatalogueMaker {
public:
    std::unique_ptr<Surface> single(const char* key) override {
        return std::make_unique<Surface>(static_cast<Texture*>(find(key)), 0);
    }
    std::unique_ptr<SurfaceChain> chain(const char* key) override {
        return std::make_unique<SurfaceChain>(static_cast<Texture*>(find(key)));
    }
    std::unique_ptr<QroSound> sound(const char* key) override {
        return std::make_unique<QroSound>(static_cast<Sound*>(find(key)));
    }

private:
    static JovBase* find(const char* key) { return theJov->resourceManager->find(key, true); }
};

}  // namespace

MyGlobal::MyGlobal() : cameraOffset(std::make_unique<CameraOffset>(cameraOffsetX, cameraOffsetY)) {
    CameraOffset::install(cameraOffset.get());
}

MyGlobal::~MyGlobal() {
    // A game still on the stack at the end (a window close or a signal in
    // play) reaches the game's pictures, sounds and this object from its
    // destructor: its screens go while all of that is still whole.
    delete contextManager;
    contextManager = nullptr;
    delete gameResourceRoot;
    gameResourceRoot = nullptr;
    CameraOffset::install(nullptr);
}

void MyGlobal::initGame() {
    RegisteredResources resources;
    GameCatalogue::build(*this, resources);

    // Both under the start-up screens pushed after them: the story starts
    // when those are gone, and the main menu when the story is.
    contextManager->pushContext(new MyContextMain());
    contextManager->pushContext(new ContextLogo());
}

int MyGlobal::angleToFrame(double angle, int n) { return ::angleToFrame(angle, n); }

Surface* MyGlobal::surfaceForAngle(double angle, SurfaceChain* frames) {
    return frames->getSurf(angleToFrame(angle, frames->frameCount));
}
