/*
 * Sets up the SDL window and its OpenGL context from the configuration, and serves clearing,
 * presenting, matrices and screenshots. The constructor reads the settings, notes the desktop
 * size, opens the mode through restorePresentation and then registers the crash step; the
 * destructor unregisters it and writes settings back. restorePresentation first settles on a mode,
 * then creates the surface, then sets the render state, because OpenGL calls need a context.
 * Configuration and logger are reached through theJov, so both must exist while the device is
 * built and destroyed. A later change of mode is stored and requests a restart.
 */
#include "JovGraphics.h"

#include <GL/gl.h>

#include "ConfigSection.h"
#include "ErrorManager.h"
#include "GameInfo.h"
#include "ImagePixels.h"
#include "Jov.h"
#include "Logger.h"
#include "MemoryImageFile.h"
#include "MemoryIniFile.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovGraphics, nullptr, nullptr)

namespace {

const char* const SECTION = "JovGraphics";

// Beyond these sizes no view or video mode makes sense; a field of view
// narrower than this puts the eye on the picture plane.
constexpr int SMALLEST_FIELD = 16;
constexpr int LARGEST_SIZE = 16384;

// The upper limit is shared by the integer keys, so a caller names just the lower one: 16 for the
// field of view, 1 for the screen size.
int readIntKey(const char* key, int defaultValue, int lowest) {
    return ConfigSection(theJov->config, SECTION).readInt(key, defaultValue, lowest, LARGEST_SIZE);
}

bool readBoolKey(const char* key, bool defaultValue) {
    return ConfigSection(theJov->config, SECTION).readBool(key, defaultValue);
}

// The device the fatal-error sink works on: set once the device is built.
JovGraphics* crashDevice = nullptr;

// The sink's graphics step: the crash screenshot first, so that it shows the
// full-screen picture, then back to a window where the error can be seen.
void crashStep(const JString& screenshotPath) {
    JovGraphics* device = crashDevice;
    if (!device) return;
    device->saveScreenshot(screenshotPath);
    if (device->bFullScreen) {
        // Cleared before the call, because restorePresentation chooses the mode from this flag.
        device->bFullScreen = false;
        device->restorePresentation();
    }
    device->prepareErrorDisplay();
}

const char* modeText(bool fullScreen) { return fullScreen ? "fullscreen" : "windowed"; }

void logLine(const char* fmt, const char* field, unsigned value) { theJov->logger->log(fmt, field, value); }

}  // namespace

FullScreenModes JovGraphics::listFullScreenModes(SDL_PixelFormat* format) {
    FullScreenModes modes;
    SDL_Rect** list = SDL_ListModes(format, SDL_FULLSCREEN | SDL_ANYFORMAT | SDL_OPENGL);
    // SDL returns the pointer value -1 when any size will do, so this test has to come before the
    // list is dereferenced. A null or empty list leaves the result as it was constructed.
    if (list == reinterpret_cast<SDL_Rect**>(-1)) {
        modes.kind = FullScreenModes::ALL;
    } else if (list != nullptr && list[0] != nullptr) {
        modes.kind = FullScreenModes::LISTED;
        // The list ends with a null pointer. The sizes are copied because the list itself belongs
        // to SDL.
        for (int i = 0; list[i]; ++i) modes.modes.push_back({list[i]->w, list[i]->h});
    }
    return modes;
}

JovGraphics::JovGraphics() {
    JOV_LOG("JovGraphics", "%s", "Starting...");
    fovWidth = readIntKey("fovWidth", 640, SMALLEST_FIELD);
    fovHeight = readIntKey("fovHeight", 480, SMALLEST_FIELD);
    screenWidth = readIntKey("screenWidth", 640, 1);
    screenHeight = readIntKey("screenHeight", 480, 1);
    bFullScreen = readBoolKey("bFullScreen", true);
    bBilinearFilter = readBoolKey("bBilinearFilter", true);
    bUseReferenceDevice = readBoolKey("bUseReferenceDevice", false);
    bUseHardwareTL = readBoolKey("bUseHardwareTL", true);
    bUseVSync = readBoolKey("bUseVSync", false);
    bEnableFontCache = readBoolKey("bEnableFontCache", true);
    bBrokenAlphaOp = readBoolKey("bBrokenAlphaOp", false);
    bTFACTORSupport = readBoolKey("bTFACTORSupport", false);
    bSimulate256x256TextureHW = readBoolKey("bSimulate256x256TextureHW", true);
    // Height over width, 480 / 640 = 0.75 with the defaults. Without the casts the integer
    // division would give 0.
    aspect = float(fovHeight) / float(fovWidth);

    SDL_WM_SetCaption(GAME_NAME, GAME_NAME);

    JOV_LOG("JovGraphics", "%s", "Desktop SDL_GetVideoInfo():");
    // Before the first SDL_SetVideoMode this describes the desktop. The size has to be noted now,
    // since afterwards the same call reports the program's own surface.
    const SDL_VideoInfo* desktop = SDL_GetVideoInfo();
    desktopWidth = desktop->current_w;
    desktopHeight = desktop->current_h;
    logVideoInfo(desktop);

    JOV_LOG("JovGraphics", "%s", "Available fullscreen resolutions:");
    const FullScreenModes modes = listFullScreenModes(desktop->vfmt);
    if (modes.kind == FullScreenModes::ALL) {
        JOV_LOG("JovGraphics", "%s", "\tAll resolutions are supported.");
    } else if (modes.kind == FullScreenModes::NONE) {
        JOV_LOG("JovGraphics", "%s", "\tNo resolutions are supported, reverting to windowed mode.");
        // Must happen before restorePresentation below, which reads the flag to choose between
        // full screen and a window.
        bFullScreen = false;
    } else {
        for (const VideoMode& m : modes.modes) JOV_LOG("JovGraphics", "\tFound: %dx%d", m.width, m.height);
    }

    // SDL applies OpenGL attributes when a mode is set, so this must come before
    // restorePresentation.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    restorePresentation();

    JOV_LOG("JovGraphics", "%s", "Created SDL_GetVideoInfo():");
    logVideoInfo(SDL_GetVideoInfo());
    const GLenum names[4] = {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_EXTENSIONS};
    const char* labels[4] = {"GL_VENDOR", "GL_RENDERER", "GL_VERSION", "GL_EXTENSIONS"};
    for (int i = 0; i < 4; ++i) {
        // glGetString may return null, which must not reach the %s below.
        const GLubyte* text = glGetString(names[i]);
        JOV_LOG("JovGraphics", "OpenGL %s: %s", labels[i], text ? reinterpret_cast<const char*>(text) : "");
    }
    JOV_LOG("JovGraphics", "%s", "Started.");
    // Comes last, so that an error raised earlier in this constructor, such as a mode that cannot
    // be set, does not send the crash step to a half-built device.
    crashDevice = this;
    ErrorManager::setGraphicsStep(crashStep);
}

JovGraphics::~JovGraphics() {
    // Unregistered before anything else, so that an error during the teardown does not reach a
    // device that is going away.
    ErrorManager::setGraphicsStep(nullptr);
    crashDevice = nullptr;
    MemoryIniFile* config = theJov->config;
    // These five settings are the ones changePresentationParameters can alter. They are written
    // before full screen is left below, as that step may change the size as well as the flag.
    config->setInt(SECTION, "screenWidth", screenWidth);
    config->setInt(SECTION, "screenHeight", screenHeight);
    config->setBool(SECTION, "bFullScreen", bFullScreen);
    config->setBool(SECTION, "bBilinearFilter", bBilinearFilter);
    config->setBool(SECTION, "bUseVSync", bUseVSync);
    if (bFullScreen) {
        // Leave full screen before SDL stops; the configuration keeps Yes.
        bFullScreen = false;
        restorePresentation();
    }
}

// The arguments carry the request in and the chosen mode out. A windowed request does not query
// SDL for modes, and the tests on the list here serve the log alone: the decision is made by
// chooseVideoMode, which also receives the desktop size.
void JovGraphics::calcClosestMatchParameters(bool& fullScreen, int& width, int& height) {
    JOV_LOG("calcClosestMatchParameters", "Requested mode %dx%d, %s.", width, height, modeText(fullScreen));
    FullScreenModes modes;
    if (fullScreen) {
        modes = listFullScreenModes(SDL_GetVideoInfo()->vfmt);
        if (modes.kind == FullScreenModes::NONE || (modes.kind == FullScreenModes::LISTED && modes.modes.empty()))
            JOV_LOG("calcClosestMatchParameters", "%s", "No fullscreen modes found, reverting to windowed mode.");
        else if (modes.kind == FullScreenModes::ALL)
            JOV_LOG("calcClosestMatchParameters", "%s", "All resolutions are supported?!");
    }
    const VideoModeChoice choice = chooseVideoMode(fullScreen, width, height, modes, desktopWidth, desktopHeight);
    JOV_LOG("calcClosestMatchParameters", "Best mode found %dx%d, %s.", choice.width, choice.height,
            modeText(choice.fullScreen));
    fullScreen = choice.fullScreen;
    width = choice.width;
    height = choice.height;
}

bool JovGraphics::restorePresentation(bool) {
    // The fields are passed by reference and may come back changed, so the code below works with
    // the mode found, not with the one asked for.
    calcClosestMatchParameters(bFullScreen, screenWidth, screenHeight);
    Uint32 flags = SDL_OPENGL | SDL_ANYFORMAT;
    if (SDL_GetVideoInfo()->hw_available) flags |= SDL_HWSURFACE;
    if (bFullScreen) flags |= SDL_FULLSCREEN;
    // Full screen asks for 32 bits, while a window takes the depth of the current display format.
    const int depth = bFullScreen ? 32 : SDL_GetVideoInfo()->vfmt->BitsPerPixel;
    surfaceHandle = SDL_SetVideoMode(screenWidth, screenHeight, depth, flags);
    if (surfaceHandle == nullptr)
        ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d", SDL_GetError(),
                            "surfaceHandle!=NULL", "restorePresentation", __FILE__, __LINE__);
    // Asked again after the mode is set, because SDL_ANYFORMAT allows a surface whose depth
    // differs from the requested one.
    bitsPerPixel = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
    setGlobalRenderState();
    return true;
}

// Brings a context to the engine's starting state. It runs after each mode set, and also when
// changed settings leave the mode as it is. Any error raised by these calls is collected once at
// the end.
void JovGraphics::setGlobalRenderState() {
    // Pixel rows are packed without padding. With OpenGL's default of 4, a row of 9 bytes would be
    // read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glViewport(0, 0, screenWidth, screenHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Left +1 and right -1: the swap mirrors x so that world x grows to the
    // right as seen from the eye on the negative z axis.
    glFrustum(1.0, -1.0, -aspect, aspect, 1.0, 999999.0);
    // The frustum is 1 wide to each side at distance 1, so an eye at half the field width makes
    // one world unit equal one field unit on the plane z = 0. For 640 x 480 the eye is at z = -320
    // and the plane shows 320 to each side and 240 up and down.
    Matrix::lookAt(0, 0, float(-fovWidth / 2), 0, 0, 0, 0, 1, 0);
    // The model-view matrix is left selected because loadIdentity and loadMatrix act on whichever
    // matrix is current.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A new context, or one whose state may have been set behind the cache.
    renderState.reset();
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    setTextureParameters();
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d",
                            ErrorManager::getGLErrorString(int(error)).c_str(), "0", "setGlobalRenderState", __FILE__,
                            __LINE__);
}

void JovGraphics::changePresentationParameters(int width, int height, bool fullScreen, bool bilinearFilter,
                                               bool useVSync) {
    bBilinearFilter = bilinearFilter;
    bUseVSync = useVSync;
    // The request is matched before it is compared, so asking for a size that resolves to the
    // present mode causes no restart.
    calcClosestMatchParameters(fullScreen, width, height);
    const bool changed = fullScreen != bFullScreen || width != screenWidth || height != screenHeight;
    // Stored even when a restart is needed: the destructor writes these fields to the
    // configuration, and that is where a newly built device reads its mode.
    bFullScreen = fullScreen;
    screenWidth = width;
    screenHeight = height;
    if (!changed) {
        // The context stays as it is, so setting the state again is enough here.
        setGlobalRenderState();
        return;
    }
    JOV_LOG("changePresentationParameters", "%s", "Restarting to apply configuration.");
    theJov->bRestartPending = true;
}

void JovGraphics::clear(JColor color) {
    // Colour bytes are scaled to the range 0 to 1, so 255 becomes 1.0; the float divisor avoids an
    // integer division. The clear touches the colour buffer alone.
    glClearColor(color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void JovGraphics::present() {
    glFlush();
    SDL_GL_SwapBuffers();
}

void JovGraphics::setAlphaBlending(bool on) { renderState.setBlending(on); }

// OpenGL keeps these parameters per texture object, so the calls affect just the texture bound at
// that moment; another texture needs its own call while it is bound.
void JovGraphics::setTextureParameters() {
    const GLint filter = bBilinearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

void JovGraphics::loadIdentity() { glLoadIdentity(); }

void JovGraphics::loadMatrix(const Matrix& m) { glLoadMatrixf(m.m); }

void JovGraphics::setProjectionMatrix(const Matrix& m) {
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m.m);
    // Switches back so that a following loadMatrix does not overwrite the projection.
    glMatrixMode(GL_MODELVIEW);
}

void JovGraphics::getProjectionMatrix(Matrix& m) { glGetFloatv(GL_PROJECTION_MATRIX, m.m); }

// An image is returned on success and on failure alike, and the flag alone tells them apart. The
// flag pointer may be null. It is set to false at the start, so the early return needs no further
// work.
std::unique_ptr<MemoryImageFile> JovGraphics::captureScreen(bool* ok) {
    if (ok) *ok = false;
    std::unique_ptr<MemoryImageFile> image(new MemoryImageFile(screenWidth, screenHeight));
    glReadPixels(0, 0, screenWidth, screenHeight, GL_RGBA, GL_UNSIGNED_BYTE, image->pImageData.get());
    // glGetError also reports an error still pending from an earlier call, which then counts as a
    // failed capture. The rows are left unflipped in that case.
    if (glGetError() != GL_NO_ERROR) return image;
    flipRows(image->pImageData.get(), image->width, image->height);  // OpenGL gives rows bottom-up
    if (ok) *ok = true;
    return image;
}

// The result includes the dot: 'a/b.jpg' gives '.jpg'. In 'shots.old/a' the dot at 5 lies before
// the slash at 9, so the result is empty, as it is for a name without a dot.
JString JovGraphics::fileExtension(const JString& fileName) {
    // Only the last name of the path: folders may hold dots of their own.
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    if (dot == JString::npos || (slash != JString::npos && dot < slash)) return JString();
    return JString(fileName.substr(dot));
}

void JovGraphics::saveScreenshot(const JString& fileName) {
    // JPEG is the one format written. Refusing another here keeps the fatal
    // path out of it: the crash screenshot is itself taken on that path.
    if (fileExtension(fileName) != ".jpg") {
        JOV_LOG("saveScreenshot", "Cannot write '%s': screenshots are written as .jpg only.", fileName.c_str());
        return;
    }
    // No flag is asked for, so whatever was captured is written. The pointer needs no test, since
    // captureScreen returns an image on both of its paths.
    std::unique_ptr<MemoryImageFile> image = captureScreen(nullptr);
    image->saveJPG(fileName, 60);
}

void JovGraphics::prepareErrorDisplay() {}

// Used for the desktop before the mode is set and for the created surface after it, so that the
// two blocks in the log can be compared field by field. The info and its pixel format must not be
// null.
void JovGraphics::logVideoInfo(const SDL_VideoInfo* info) {
    const char* const FLAG = "\t%s: %d";
    const char* const HEX = "\t%s: 0x%x";
    logLine(FLAG, "info->hw_available", info->hw_available);
    logLine(FLAG, "info->wm_available", info->wm_available);
    logLine(FLAG, "info->blit_hw", info->blit_hw);
    logLine(FLAG, "info->blit_hw_CC", info->blit_hw_CC);
    logLine(FLAG, "info->blit_hw_A", info->blit_hw_A);
    logLine(FLAG, "info->blit_sw", info->blit_sw);
    logLine(FLAG, "info->blit_sw_CC", info->blit_sw_CC);
    logLine(FLAG, "info->blit_sw_A", info->blit_sw_A);
    logLine(FLAG, "info->blit_fill", info->blit_fill);
    logLine(FLAG, "info->video_mem", info->video_mem);
    const SDL_PixelFormat* f = info->vfmt;
    // logLine takes an unsigned, so the pointer is narrowed; where pointers have 64 bits the log
    // shows the low half.
    logLine(HEX, "info->vfmt->palette", unsigned(reinterpret_cast<uintptr_t>(f->palette)));
    logLine(FLAG, "info->vfmt->BitsPerPixel", f->BitsPerPixel);
    logLine(FLAG, "info->vfmt->BytesPerPixel", f->BytesPerPixel);
    logLine(FLAG, "info->vfmt->Rloss", f->Rloss);
    logLine(FLAG, "info->vfmt->Gloss", f->Gloss);
    logLine(FLAG, "info->vfmt->Bloss", f->Bloss);
    logLine(FLAG, "info->vfmt->Aloss", f->Aloss);
    logLine(FLAG, "info->vfmt->Rshift", f->Rshift);
    logLine(FLAG, "info->vfmt->Gshift", f->Gshift);
    logLine(FLAG, "info->vfmt->Bshift", f->Bshift);
    logLine(FLAG, "info->vfmt->Ashift", f->Ashift);
    logLine(HEX, "info->vfmt->Rmask", f->Rmask);
    logLine(HEX, "info->vfmt->Gmask", f->Gmask);
    logLine(HEX, "info->vfmt->Bmask", f->Bmask);
    logLine(HEX, "info->vfmt->Amask", f->Amask);
    logLine(HEX, "info->vfmt->colorkey", f->colorkey);
    logLine(FLAG, "info->vfmt->alpha", f->alpha);
    logLine(FLAG, "info->current_w", unsigned(info->current_w));
    logLine(FLAG, "info->current_h", unsigned(info->current_h));
}
