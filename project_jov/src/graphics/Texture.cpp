/*
 * Turns a picture into one OpenGL texture, or into a grid of sub-textures when it is larger than
 * the real texture size, and builds the skins that show its parts. Loading reads the picture,
 * creates an empty texture and then uploads it whole, halved until it fits, or cut into tiles. The
 * OpenGL name can be dropped on a mode change; bind notices the 0 and rebuilds through recreate,
 * then repopulateTexture. theJov and its graphics device must exist before a texture is made,
 * since creation reads the device's settings and binds through its state cache.
 */
#include "Texture.h"

#include <algorithm>
#include <memory>

#include "ErrorManager.h"
#include "FileManager.h"
#include "GLCheck.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Logger.h"
#include "MemoryImageFile.h"
#include "MemoryIniFile.h"
#include "Quad.h"
#include "QuadMosaic.h"
#include "TextureRegions.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Texture, JovBase::staticRuntimeClass(), nullptr)

namespace {

const char* const ASSERT_FORM = "Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d";

// Binding goes through the device's state cache, which must know of every
// bound and every deleted name.
RenderStateCache& renderState() { return theJov->graphics->renderState; }

void deleteName(GLuint& name) {
    // The cache needs the old name, so it is told before the name becomes 0. The null tests allow
    // a texture to be destroyed when the device is already gone.
    if (theJov != nullptr && theJov->graphics != nullptr) renderState().forgetTexture(name);
    glDeleteTextures(1, &name);
    name = 0;
}

// The simulated size of one axis with TEXTURE_ALLOW512: 256 up to 256, else 512.
int32_t allow512Axis(int32_t size) {
    // 100 gives 256 and 300 gives 512; 900 is cut to 512, so such a picture must still be shrunk
    // or split.
    if (size < 256) size = 256;
    if (size > 512) size = 512;
    return size > 256 ? 512 : size;
}

}  // namespace

void Texture::initFields() {
    // Sub-textures hang under this node and not directly under the texture, which puts their
    // parent two owners up. The node exists even without sub-textures, so loops over it need no
    // null test.
    pSubTextures = new JovBase();
    addTail(pSubTextures);
}

Texture::Texture() {
    ErrorManager::error("Error: %s\n Function: %s()\n File: %s\n Line: %d",
                        "Empty constructor called (tried to serialize?)", "Texture", __FILE__, __LINE__);
}

Texture::Texture(const JString& name, int flags) : fileName(name), format(flags) {
    initFields();
    JOV_LOG("Texture", "Loading texture '%s'...", fileName.c_str());
    std::unique_ptr<MemoryImageFile> picture = readPicture();
    // The flag can only add alpha; it cannot take away what the picture has.
    bHasAlpha = picture->bHasAlpha || (format & TEXTURE_ALPHA);
    createEmptyTexture(picture->width, picture->height, format);

    if (fits(*picture)) {
        loadSkins(fileName + ".ini");
        copyImageData(picture.get(), nullptr, nullptr);
    } else if (format & TEXTURE_SHRINK) {
        // Shrinking comes before loadSkins because it changes width and height, by which the
        // skins' texture coordinates are divided.
        shrinkToFit(*picture);
        loadSkins(fileName + ".ini");
        copyImageData(picture.get(), nullptr, nullptr);
    } else {
        // The quads made here are only an interim form: mapSkinsOntoSubTextures reads their
        // pixelRect and origin and replaces them with mosaics, which needs the tiles from
        // copyTiles first.
        loadSkins(fileName + ".ini");
        JOV_LOG("Texture", "Mosaic axis: %s %s", picture->width <= realWidth ? "" : "X",
                picture->height <= realHeight ? "" : "Y");
        copyTiles(*picture, true);
        JOV_LOG("Texture", "Created %d subTextures.", pSubTextures->getCount());
        mapSkinsOntoSubTextures();
    }
    // Ownership passes to pSavedSourceData, which the destructor deletes. For a shrunk texture
    // this is the halved picture.
    if (format & TEXTURE_KEEPSOURCE) pSavedSourceData = picture.release();
}

Texture::Texture(int w, int h, int flags) : format(flags) {
    initFields();
    // TEXTURE_ALLOW512 is honoured so that the sub-textures of a split
    // picture with a 512 axis get their parent's real size.
    createEmptyTexture(w, h, format & TEXTURE_ALLOW512);
    // The saved picture has the real size, so that clear without a rectangle refills the whole
    // texture.
    if (format & TEXTURE_KEEPSOURCE) pSavedSourceData = new MemoryImageFile(realWidth, realHeight);
    addWholePictureSkin();
}

Texture::Texture(const MemoryImageFile& image) {
    initFields();
    createEmptyTexture(image.width, image.height, 0);
    copyImageData(&image, nullptr, nullptr);
    addWholePictureSkin();
}

Texture::~Texture() {
    delete pSavedSourceData;
    pSavedSourceData = nullptr;
    for (Skin*& skin : skins) {
        delete skin;
        skin = nullptr;
    }
    if (glTexHandle != 0) deleteName(glTexHandle);
}

// Reads the picture from its file and dithers it for a display of 16 bits or
// fewer, as the static configuration asks.
std::unique_ptr<MemoryImageFile> Texture::readPicture() const {
    std::unique_ptr<MemoryImageFile> picture(new MemoryImageFile(fileName, false));
    // First loading and repopulating both come through here, so they follow the same dithering
    // rule. A ditherDepth other than 15 or 12 leaves the pixels as they are.
    if (theJov->graphics->bitsPerPixel <= 16 && !(format & TEXTURE_NODITHER)) {
        if (theJov->ditherDepth == 15)
            picture->dither555();
        else if (theJov->ditherDepth == 12)
            picture->dither444();
    }
    return picture;
}

bool Texture::fits(const MemoryImageFile& picture) const {
    // With bSimulate256x256TextureHW off, createEmptyTexture takes the picture's own size as the
    // real size, so a picture just loaded fits.
    return picture.width <= realWidth && picture.height <= realHeight;
}

void Texture::shrinkToFit(MemoryImageFile& picture) {
    // A 1024x512 picture for a 256x256 texture is halved twice, to 256x128, and scaleFactor ends
    // at 4.
    while (picture.width > realWidth || picture.height > realHeight) {
        picture.halveSize();
        scaleFactor *= 2;
    }
    // Width and height go back to the scale of the original picture. In the example both become
    // 1024, so the picture's bottom edge at 512 maps to 0.5, just where the 128 uploaded rows end.
    height = realHeight * scaleFactor;
    width = realWidth * scaleFactor;
}

void Texture::createEmptyTexture(int w, int h, int flags) {
    JOV_LOG("createEmptyTexture", " Requesting texture: %dx%d, format %d", w, h, int(GL_RGBA8));
    width = realWidth = requestedWidth = w;
    height = realHeight = requestedHeight = h;
    // A 300x200 picture becomes 512x256 with TEXTURE_ALLOW512 and 256x256 without it.
    if (theJov->graphics->bSimulate256x256TextureHW) {
        if (flags & TEXTURE_ALLOW512) {
            realWidth = allow512Axis(realWidth);
            realHeight = allow512Axis(realHeight);
        } else {
            realWidth = realHeight = 256;
        }
    }
    const GLint requestedFormat = GL_RGBA8;
    JOV_GL_CHECK(glGenTextures(1,&glTexHandle));
    // The parameters and the storage below go to the bound texture, so binding must come first.
    renderState().bindTexture(glTexHandle);
    checkGLError("glBindTexture(GL_TEXTURE_2D,glTexHandle)", __func__, __FILE__, __LINE__);
    theJov->graphics->setTextureParameters();
    // The null pointer only reserves storage; the texels are undefined until copyImageData fills
    // them.
    JOV_GL_CHECK(glTexImage2D( GL_TEXTURE_2D, 0, requestedFormat, realWidth, realHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL ));
    GLint internalFormat = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internalFormat);
    // Texture coordinates are divided by these, so they must hold the real size, while
    // requestedWidth and requestedHeight keep the size asked for.
    width = realWidth;
    height = realHeight;
    if (requestedWidth != realWidth || requestedHeight != realHeight)
        JOV_LOG("createEmptyTexture", " Note! Texture has been resized to %dx%d.", realWidth, realHeight);
    if (internalFormat != GL_RGBA8)
        JOV_LOG("createEmptyTexture", " Note! Texture format has changed to %d.", int(internalFormat));
}

void Texture::copyImageData(const MemoryImageFile* sourceData, const Rect* sourceRect, const Point* destPoint) {
    if (!glIsTexture(glTexHandle))
        ErrorManager::error(ASSERT_FORM, "Assertion failed.", "glIsTexture(glTexHandle)", "copyImageData", __FILE__,
                            __LINE__);
    renderState().bindTexture(glTexHandle);
    checkGLError("glBindTexture(GL_TEXTURE_2D,glTexHandle)", __func__, __FILE__, __LINE__);
    const Rect whole(0, 0, sourceData->height, sourceData->width);
    const Point origin(0, 0);
    // Only a whole picture may go into a shrunk texture, because a rectangle in original pixels
    // would not match the halved ones.
    if (sourceRect && scaleFactor != 1)
        ErrorManager::error(ASSERT_FORM, "Assertion failed.", "scaleFactor==1", "copyImageData", __FILE__, __LINE__);
    if (!sourceRect) sourceRect = &whole;
    if (!destPoint) destPoint = &origin;
    if (!(destPoint->x + sourceRect->width() <= realWidth && destPoint->y + sourceRect->height() <= realHeight))
        ErrorManager::error(
            ASSERT_FORM, "Assertion failed.",
            "destPoint->x+sourceRect->width()<=realWidth && destPoint->y+sourceRect->height()<=realHeight",
            "copyImageData", __FILE__, __LINE__);
    // OpenGL would read outside the image for a rectangle that leaves it, and
    // write outside the texture for a negative point.
    if (!(sourceRect->left >= 0 && sourceRect->top >= 0 && sourceRect->right <= sourceData->width &&
          sourceRect->bottom <= sourceData->height && sourceRect->width() >= 0 && sourceRect->height() >= 0 &&
          destPoint->x >= 0 && destPoint->y >= 0))
        ErrorManager::error(ASSERT_FORM, "Assertion failed.", "sourceRect inside sourceData && destPoint>=0",
                            "copyImageData", __FILE__, __LINE__);
    // These settings cut the rectangle out of the full picture: with a width of 300, top 10 and
    // left 44, reading starts at pixel 10 * 300 + 44 = 3044 and moves on 300 pixels per row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, sourceData->width);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, sourceRect->top);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, sourceRect->left);
    glTexSubImage2D(GL_TEXTURE_2D, 0, destPoint->x, destPoint->y, sourceRect->width(), sourceRect->height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, sourceData->pImageData.get());
    checkGLError(
        "glTexSubImage2D( GL_TEXTURE_2D, 0, destPoint->x, destPoint->y, sourceRect->width(), "
        "sourceRect->height(), GL_RGBA, GL_UNSIGNED_BYTE, sourceData->pImageData )",
        __func__, __FILE__, __LINE__);
    // The unpack settings belong to the context, so the next upload would inherit this picture's
    // layout if they stayed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
}

void Texture::clear(const Rect* rect, bool white) {
    if (pSavedSourceData == nullptr)
        ErrorManager::error(ASSERT_FORM, "Assertion failed.", "pSavedSourceData!=NULL", "clear", __FILE__, __LINE__);
    // Clearing works on the saved picture and so needs TEXTURE_KEEPSOURCE. With a rectangle only
    // that copy changes; a null rect also uploads it.
    pSavedSourceData->clearRect(rect, white);
    if (!rect) copyImageData(pSavedSourceData, nullptr, nullptr);
}

TexCoordRect Texture::getTexCoordRect(Rect rect) const {
    TexCoordRect r;
    r.left = float(rect.left) / float(width);
    r.top = float(rect.top) / float(height);
    r.right = float(rect.right) / float(width);
    r.bottom = float(rect.bottom) / float(height);
    return r;
}

bool Texture::isSubTexture() const {
    // The chain of owners is this texture, the pSubTextures node, the parent texture; either link
    // may be null.
    const BasicLink* holder = owner;
    const BasicLink* parent = holder ? holder->owner : nullptr;
    return parent && parent->getRuntimeClass()->isKindOf(Texture::staticRuntimeClass());
}

void Texture::bind() {
    // A name is dropped only on a lost presentation: a texture with one is
    // uploaded, and asking OpenGL would cost a driver call per draw.
    if (glTexHandle == 0) {
        // A sub-texture has no file name, so its parent reloads the picture for it. That also
        // gives the sibling tiles new names, and their own bind finds them ready.
        Texture* rebuilt = isSubTexture() ? static_cast<Texture*>(owner->owner) : this;
        rebuilt->recreate();
        rebuilt->repopulateTexture();
    }
    renderState().bindTexture(glTexHandle);
    // A texture bound several times in one frame counts once in the statistics.
    if (lastBoundFrame < theJov->frameCount) {
        theJov->statTexturesUsed++;
        theJov->statTexturePixels += realWidth * realHeight;
        lastBoundFrame = theJov->frameCount;
    }
}

void Texture::onJOVmodeChange(int oldMode, int newMode) {
    // Only the name is dropped; the object and its skins stay, and the next bind rebuilds the
    // texels.
    if (oldMode == 2 && newMode == 1 && glTexHandle != 0) deleteName(glTexHandle);
}

void Texture::recreate() {
    // The real size goes in and comes out unchanged: under simulation 256 stays 256, and 512 stays
    // 512 with TEXTURE_ALLOW512. Existing skins therefore keep valid coordinates.
    createEmptyTexture(realWidth, realHeight, format);
    for (BasicLink* node = pSubTextures->head; node; node = node->next) {
        if (node->bDeletePending || node->bSkip) continue;
        static_cast<Texture*>(node)->recreate();
    }
}

void Texture::repopulateTexture() {
    // Without a file name there is nothing to reload; recreate has given such a texture storage
    // only.
    if (fileName.empty()) return;
    JOV_LOG("repopulateTexture", "Repopulating texture '%s'...", fileName.c_str());
    std::unique_ptr<MemoryImageFile> picture = readPicture();
    if (fits(*picture)) {
        copyImageData(picture.get(), nullptr, nullptr);
    } else if (format & TEXTURE_SHRINK) {
        // shrinkToFit multiplies onto scaleFactor, so a factor of 4 would grow to 16 on reloading
        // without this.
        scaleFactor = 1;
        shrinkToFit(*picture);
        copyImageData(picture.get(), nullptr, nullptr);
    } else {
        copyTiles(*picture, false);
    }
}

void Texture::copyTiles(const MemoryImageFile& picture, bool create) {
    const int32_t W = picture.width, H = picture.height;
    const SplitLayout layout(W, H, realWidth, realHeight);
    const int32_t bx = layout.borderX, by = layout.borderY, stepX = layout.stepX, stepY = layout.stepY;
    // Tiles are added row by row, left to right. Refilling walks them in that same order, and
    // mapSkinsOntoSubTextures finds them by their index in it.
    BasicLink* next = create ? nullptr : pSubTextures->head;
    for (int32_t y = 0; y < H; y += stepY) {
        for (int32_t x = 0; x < W; x += stepX) {
            const int32_t xe = std::min(x + stepX, W), ye = std::min(y + stepY, H);
            // Each tile also takes a border from its neighbours. With a border of 1, a step of 254
            // and a picture 600 wide, the second tile covers columns 253 to 508, which is 256
            // texels.
            Rect source(x - bx, y - by, ye + by, xe + bx);
            const bool leftClamped = source.left < 0, topClamped = source.top < 0;
            const bool rightClamped = source.right > W, bottomClamped = source.bottom > H;
            if (leftClamped) source.left = 0;
            if (topClamped) source.top = 0;
            if (rightClamped) source.right = W;
            if (bottomClamped) source.bottom = H;
            // Where the picture has no neighbour pixels, one texel stays free for the repeated
            // edge. In the same example the first tile puts columns 0 to 254 at texels 1 to 255,
            // and column 0 again at texel 0.
            const Point dest(leftClamped ? 1 : 0, topClamped ? 1 : 0);

            Texture* tile;
            if (create) {
                tile = new Texture(realWidth, realHeight, format & TEXTURE_ALLOW512);
                pSubTextures->addTail(tile);
                // The tile was made from a size alone and knows nothing of the picture's alpha.
                tile->bHasAlpha = bHasAlpha;
            } else {
                if (!next) return;  // the tiles were made from the same picture
                tile = static_cast<Texture*>(next);
                next = next->next;
            }
            tile->copyImageData(&picture, &source, &dest);
            // Borders at the picture's edges repeat its edge pixels.
            if (leftClamped) {
                const Rect r(source.left, source.top, source.bottom, source.left + 1);
                const Point p(dest.x - 1, dest.y);
                tile->copyImageData(&picture, &r, &p);
            }
            if (topClamped) {
                const Rect r(source.left, source.top, source.top + 1, source.right);
                const Point p(dest.x, dest.y - 1);
                tile->copyImageData(&picture, &r, &p);
            }
            if (rightClamped) {
                const Rect r(source.right - 1, source.top, source.bottom, source.right);
                const Point p(dest.x + source.right - source.left, dest.y);
                tile->copyImageData(&picture, &r, &p);
            }
            if (bottomClamped) {
                const Rect r(source.left, source.bottom - 1, source.bottom, source.right);
                const Point p(dest.x, dest.y + source.bottom - source.top);
                tile->copyImageData(&picture, &r, &p);
            }
        }
    }
}

void Texture::addWholePictureSkin() {
    Quad* quad = new Quad();
    quad->pTexture = this;
    quad->pixelRect = Rect(0, 0, requestedHeight, requestedWidth);
    quad->texLeft = 0.0f;
    quad->texTop = 0.0f;
    // The skin stops where the picture does: 100 pixels in a texture 256 wide give 100 / 256 =
    // 0.390625, and the unused rest is not shown.
    quad->texRight = float(requestedWidth) / float(width);
    quad->texBottom = float(requestedHeight) / float(height);
    quad->resetSize();
    skins.push_back(quad);
}

void Texture::loadSkins(const JString& iniName) {
    // A missing region file is no error; the whole picture then becomes the only skin.
    if (!theJov->fileManager->fileExists(iniName)) {
        addWholePictureSkin();
        return;
    }
    MemoryIniFile ini(iniName);
    JOV_LOG("loadSkins", "Texture contains %d skins.", int(ini.getSections().size()));
    // Regions are checked against the full-size picture before any is made,
    // so no skin ever reads outside it.
    std::vector<TextureRegion> regions;
    JString error;
    // The :: is needed because the member format hides the function of that name.
    if (!readTextureRegions(ini, requestedWidth, requestedHeight, regions, error))
        JOV_FATAL(::format("Texture-region file '%s': %s", iniName.c_str(), error.c_str()));
    for (const TextureRegion& region : regions) {
        Quad* quad = new Quad();
        quad->pTexture = this;
        quad->resetSize();
        // The half pixel puts the edges of an odd-sized skin drawn at a whole
        // pixel on whole pixels; y is up here and down in the file.
        if (region.width % 2 == 1) quad->origin.x -= 0.5f;
        if (region.height % 2 == 1) quad->origin.y += 0.5f;
        // Both shifts add up: a region 5 wide with adjustX 2 moves origin.x by -2.5.
        quad->origin.x -= float(region.adjustX);
        quad->origin.y += float(region.adjustY);
        quad->pixelRect = Rect(region.left, region.top, region.top + region.height, region.left + region.width);
        quad->texLeft = float(region.left) / float(width);
        quad->texTop = float(region.top) / float(height);
        quad->texRight = float(region.left + region.width) / float(width);
        quad->texBottom = float(region.top + region.height) / float(height);
        quad->resetSize();
        skins.push_back(quad);
    }
}

void Texture::mapSkinsOntoSubTextures() {
    // These must be the same four sizes that copyTiles used, or the indices and rectangles would
    // point at the wrong tiles.
    const SplitLayout layout(requestedWidth, requestedHeight, realWidth, realHeight);
    const int32_t subTextureCount = pSubTextures->getCount();
    std::vector<Skin*> mosaics;
    mosaics.reserve(skins.size());
    for (Skin* skin : skins) {
        // The cast holds because loadSkins and addWholePictureSkin put nothing but Quads into
        // skins.
        const Quad* region = static_cast<Quad*>(skin);
        const Rect& r = region->pixelRect;
        const RegionTiles tiles = tilesOfRegion(layout, r);
        QuadMosaic* mosaic = new QuadMosaic();
        mosaic->setGrid(tiles.columns, tiles.rows);
        for (int32_t i = 0; i < tiles.rows; ++i) {
            for (int32_t j = 0; j < tiles.columns; ++j) {
                const int32_t index = tiles.subTextureIndex(layout, i, j);
                JOV_ASSERT(index >= 0 && index < subTextureCount);
                Texture* sub = static_cast<Texture*>(pSubTextures->getNth(index));
                const Rect texels = tileRect(layout, tiles, r, i, j);
                Quad* tile = new Quad();
                tile->pTexture = sub;
                tile->resetSize();
                tile->pixelRect = texels;
                // The rectangle is in the sub-texture's own texels, so the sub-texture must do the
                // division, not this texture.
                const TexCoordRect uv = sub->getTexCoordRect(texels);
                tile->texLeft = uv.left;
                tile->texTop = uv.top;
                tile->texRight = uv.right;
                tile->texBottom = uv.bottom;
                tile->resetSize();
                // The sub-texture owns the quad and deletes it in its destructor; the mosaic holds
                // the same pointer.
                sub->skins.push_back(tile);
                // Tiles are stored row by row: with 3 columns, row 1 and column 2 give index 5.
                mosaic->tiles[size_t(i * tiles.columns + j)] = tile;
            }
        }
        // The geometry is computed once the grid is full. The origin is then copied from the
        // region, with its half pixel and adjustments.
        mosaic->updateGeometry();
        mosaic->origin = region->origin;
        mosaics.push_back(mosaic);
    }
    // The old quads can go now that their rectangles and origins have been used. The mosaics stand
    // in the same order, so an index into skins still means the same region.
    for (Skin* skin : skins) delete skin;
    skins.swap(mosaics);
}
