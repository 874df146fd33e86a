#pragma once
// Building the game's resource catalogue into the application root, and
// listing it. Both walk the catalogue's one list (GameCatalogue.def), the
// list that declares MyGlobal's catalogue fields; what makes each object
// from its key is the caller's: the registered resources at start-up,
// stand-ins without a window in tests.
#include <memory>
#include <string>
#include <vector>

class JovBase;
class MyGlobal;
class QroSound;
class Surface;
class SurfaceChain;

class CatalogueMaker {
public:
    virtual ~CatalogueMaker() = default;
    // Frame 0 of the image of that key.
    virtual std::unique_ptr<Surface> single(const char* key) = 0;
    // Every frame of the image of that key, in region order.
    virtual std::unique_ptr<SurfaceChain> chain(const char* key) = 0;
    virtual std::unique_ptr<QroSound> sound(const char* key) = 0;
};

class GameCatalogue {
public:
    // One field and what it holds; an array's entries are named "field[i]".
    struct Field {
        std::string name;
        const JovBase* value;
    };

    // Creates the application root's gameResourceRoot and makes every object
    // of the list in its order, the sprite fonts over the root's quad fonts:
    // each is stored in its field, appended to gameResourceRoot, which owns
    // it, and then adjusted. A field still null afterwards is fatal.
    static void build(MyGlobal& app, CatalogueMaker& maker);
    // Every catalogue field, in the list's order.
    static std::vector<Field> fields(const MyGlobal& app);
    // Fatal, naming the first, when a catalogue field is null.
    static void requireFilled(const MyGlobal& app);
};
