#pragma once
// The engine's graphics device: the SDL video mode with its OpenGL context,
// the default projection that maps the field of view onto the window, the
// resting OpenGL state every draw relies on, and the video settings of the
// user configuration (section "JovGraphics").
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "JColor.h"
#include "JString.h"
#include "Matrix.h"
#include "RenderStateCache.h"
#include "RuntimeClass.h"
#include "VideoModeChoice.h"

class MemoryImageFile;

class JovGraphics {
public:
    JovGraphics();
    virtual ~JovGraphics();
    JovGraphics(const JovGraphics&) = delete;
    JovGraphics& operator=(const JovGraphics&) = delete;
    JOV_DECLARE_RUNTIME_CLASS();

public:
    virtual RuntimeClass* getRuntimeClass() const;

    // In/out: the requested mode in, the chosen mode out. Changes no field.
    void calcClosestMatchParameters(bool& fullScreen, int& width, int& height);
    // Sets the video mode from the stored settings; a failure is fatal, so it
    // returns true whenever it returns. The argument is not used.
    bool restorePresentation(bool unused = true);
    void setGlobalRenderState();
    void changePresentationParameters(int width, int height, bool fullScreen, bool bilinearFilter, bool useVSync);

    void clear(JColor color);
    void present();
    // Blending and the alpha test together, through the state cache.
    void setAlphaBlending(bool on);
    // Wrap and filter of the texture bound at the moment.
    void setTextureParameters();
    void loadIdentity();
    void loadMatrix(const Matrix& m);
    void setProjectionMatrix(const Matrix& m);
    void getProjectionMatrix(Matrix& m);

    // The screen read back, top row first; ok (when given) tells whether the
    // read-back worked and the rows were put upright.
    std::unique_ptr<MemoryImageFile> captureScreen(bool* ok);
    // Writes the screen as JPEG (quality 60) when the file name ends in
    // ".jpg"; any other name is refused with a log line and writes nothing.
    void saveScreenshot(const JString& fileName);
    // The file name's extension with its dot (".jpg"), from the last name of
    // the path; empty when it has none.
    static JString fileExtension(const JString& fileName);
    void prepareErrorDisplay();
    void logVideoInfo(const SDL_VideoInfo* info);

    float screenCentreOffset[3] = {0, 0, 0};
    bool bFullScreen = false;
    bool bBilinearFilter = false;
    bool bUseVSync = false;  // stored and saved; never applied
    bool bEnableFontCache = false;
    bool bUseReferenceDevice = false;
    bool bUseHardwareTL = false;
    bool bSimulate256x256TextureHW = false;
    int32_t fovWidth = 0;
    int32_t fovHeight = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t desktopWidth = 0;
    int32_t desktopHeight = 0;
    int32_t bitsPerPixel = 0;
    float aspect = 0;
    bool bBrokenAlphaOp = false;
    bool bTFACTORSupport = false;
    bool bTextShadows = false;
    SDL_Surface* surfaceHandle = nullptr;
    // Every draw path sets texturing, blending, the texture mode, the bound
    // texture and the vertex arrays through it.
    RenderStateCache renderState;

private:
    static FullScreenModes listFullScreenModes(SDL_PixelFormat* format);
};
