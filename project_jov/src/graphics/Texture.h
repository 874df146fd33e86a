#pragma once
// One OpenGL texture made from a picture. Its size follows the graphics
// device's 256 x 256 simulation; a picture larger than the texture is halved
// until it fits or cut into a grid of sub-textures. On a lost presentation
// the texture drops its OpenGL name and rebuilds itself, from its file, the
// next time it is bound.
#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "JString.h"
#include "JovBase.h"
#include "Rect.h"

class MemoryImageFile;
class Skin;

class Texture : public JovBase {
public:
    // Format flags.
    enum {
        TEXTURE_ALPHA = 1,       // draw with blending whatever the picture says
        TEXTURE_SHRINK = 2,      // halve a picture that does not fit instead of splitting it
        TEXTURE_ALLOW512 = 4,    // under the simulation each axis is 256 or 512
        TEXTURE_KEEPSOURCE = 8,  // keep the source picture in pSavedSourceData
        TEXTURE_NODITHER = 16,   // never dither the picture
    };

    // Textures are never made by class: this ends the program.
    Texture();
    Texture(const JString& fileName, int format);
    Texture(int width, int height, int format);
    // The image stays its caller's.
    explicit Texture(const MemoryImageFile& image);
    ~Texture() override;
    JOV_DECLARE_RUNTIME_CLASS();

public:
    RuntimeClass* getRuntimeClass() const override;

    void onJOVmodeChange(int oldMode, int newMode) override;

    void bind();
    TexCoordRect getTexCoordRect(Rect rect) const;
    // Uploads sourceRect of the image (null: all of it) at destPoint (null: 0, 0).
    void copyImageData(const MemoryImageFile* sourceData, const Rect* sourceRect, const Point* destPoint);
    using JovBase::clear;
    // Clears a rectangle of the saved source picture; with a null rectangle
    // the whole saved picture is then uploaded.
    void clear(const Rect* rect, bool white);
    void createEmptyTexture(int width, int height, int format);
    void recreate();
    void repopulateTexture();
    // The skin list from the texture-region file of that name, or the
    // whole-picture skin when there is none. A malformed file is fatal.
    void loadSkins(const JString& iniName);

    int32_t width = 0;
    int32_t height = 0;
    int32_t requestedWidth = 0;
    int32_t requestedHeight = 0;
    // Owned; by index. Quads, or QuadMosaics after a split.
    std::vector<Skin*> skins;
    bool bHasAlpha = true;
    JovBase* pSubTextures = nullptr;  // a child of the texture: its children are the sub-textures
    int32_t lastBoundFrame = 0;
    int32_t realWidth = 0;
    int32_t realHeight = 0;
    int32_t scaleFactor = 1;
    MemoryImageFile* pSavedSourceData = nullptr;  // owned
    JString fileName;
    int32_t format = 0;
    GLuint glTexHandle = 0;

private:
    void initFields();
    std::unique_ptr<MemoryImageFile> readPicture() const;
    bool fits(const MemoryImageFile& picture) const;
    void shrinkToFit(MemoryImageFile& picture);
    // Cuts a picture that does not fit into tiles with a one-pixel border on
    // every split axis; with create set it makes the sub-textures, otherwise
    // it refills the existing ones in order.
    void copyTiles(const MemoryImageFile& picture, bool create);
    bool isSubTexture() const;
    // A Quad over the requested picture size, centred on its position.
    void addWholePictureSkin();
    // After a split: every skin becomes a mosaic of tiles on the sub-textures.
    void mapSkinsOntoSubTextures();
};
