/*
 * Fills the application root's catalogue fields and checks them by expanding one list,
 * GameCatalogue.def, under different macro definitions. In build each entry becomes an object,
 * made by the maker, owned by the root and then adjusted; in fields the same entries become pairs
 * of name and pointer. The check in requireFilled runs over those pairs, so it covers whatever the
 * list declares.
 */
#include "GameCatalogue.h"

#include "Adjustments.h"
#include "ErrorManager.h"
#include "JovBase.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "SpriteFont.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace {

template <class T>
T* adopt(MyGlobal& app, std::unique_ptr<T> object) {
    // Linked to the root before release gives up the unique_ptr's claim, so the object has an
    // owner at each moment and just one afterwards.
    app.gameResourceRoot->addTail(object.get());
    return object.release();
}

}  // namespace

void GameCatalogue::build(MyGlobal& app, CatalogueMaker& maker) {
    app.gameResourceRoot = new JovBase();
#define CATALOGUE_FONT(field, font) app.field = adopt(app, std::make_unique<SpriteFont>(app.font));
#define CATALOGUE_SINGLE(field, key, adjustments) (adjustments).apply(app.field = adopt(app, maker.single(key)));
#define CATALOGUE_CHAIN(field, key, adjustments) (adjustments).apply(app.field = adopt(app, maker.chain(key)));
#define CATALOGUE_CHAIN_AT(field, index, key, adjustments) \
    (adjustments).apply(app.field[index] = adopt(app, maker.chain(key)));
#define CATALOGUE_SOUND(field, key) app.field = adopt(app, maker.sound(key));
#include "GameCatalogue.def"
    requireFilled(app);
}

std::vector<GameCatalogue::Field> GameCatalogue::fields(const MyGlobal& app) {
    std::vector<Field> listed;
#define CATALOGUE_FIELD(field) listed.push_back({#field, app.field});
#define CATALOGUE_FONT(field, font) CATALOGUE_FIELD(field)
#define CATALOGUE_SINGLE(field, key, adjustments) CATALOGUE_FIELD(field)
#define CATALOGUE_CHAIN(field, key, adjustments) CATALOGUE_FIELD(field)
// An array is listed by its count, not by the entries that fill it, so an index no entry filled
// shows up as null, named for example "field[2]".
#define CATALOGUE_CHAINS(field, count)                                                         \
    for (int i = 0; i < (count); ++i) {                                                        \
        listed.push_back({std::string(#field) + "[" + std::to_string(i) + "]", app.field[i]}); \
    }
#define CATALOGUE_SOUND(field, key) CATALOGUE_FIELD(field)
#include "GameCatalogue.def"
#undef CATALOGUE_FIELD
    return listed;
}

void GameCatalogue::requireFilled(const MyGlobal& app) {
    for (const Field& field : fields(app)) {
        if (field.value == nullptr) JOV_FATAL(format("Catalogue field '%s' was not filled.", field.name.c_str()));
    }
}
