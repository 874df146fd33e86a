/*
 * Formats diagnostic text and draws it glyph by glyph with glBitmap, which moves the raster
 * position on after each glyph. Drawing and measuring share one glyph lookup and one width table,
 * so their widths agree.
 */
#include "FontGDI.h"

#include <GL/gl.h>

#include <cstdarg>

#include "FontGDIGlyphs.h"
#include "JString.h"
#include "Jov.h"
#include "JovGraphics.h"

JOV_IMPLEMENT_RUNTIME_CLASS(FontGDI, JovBase::staticRuntimeClass(), nullptr)

namespace {

// Bytes from 128 up fold onto glyph 127, which keeps the index inside the 128-entry tables.
int glyphOf(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 128 ? byte : 127;
}

}  // namespace

FontGDI::FontGDI() = default;

FontGDI::~FontGDI() = default;

void FontGDI::onJOVmodeChange(int, int) {}

void FontGDI::rasterPosition(int x, int y, int fovWidth, int fovHeight, int screenWidth, int screenHeight, int& rx,
                             int& ry) {
    rx = fovWidth * (x - screenWidth / 2) / screenWidth;
    // Bitmaps grow upward from the raster position, hence the 9 rows taken off. Screen height 600,
    // field of view 480 and y 0 give 480 * 291 / 600 = 232.
    ry = fovHeight * ((screenHeight / 2 - y) - FONTGDI_GLYPH_ROWS) / screenHeight;
}

int FontGDI::textWidth(const char* text) {
    int w = 0;
    for (const char* p = text; *p; ++p) w += FONTGDI_WIDTHS[glyphOf(*p)] + 1;
    return w;
}

void FontGDI::print(int x, int y, const char* fmt, ...) {
    JString text;
    va_list args;
    va_start(args, fmt);
    vformat(text, fmt, args);
    va_end(args);

    JovGraphics* graphics = theJov->graphics;
    graphics->loadIdentity();
    // OpenGL latches the colour when the raster position is set, so this must precede
    // glRasterPos2i.
    glColor3f(1, 1, 1);
    graphics->renderState.setTexturing(false);
    int rx, ry;
    rasterPosition(x, y, graphics->fovWidth, graphics->fovHeight, graphics->screenWidth, graphics->screenHeight, rx,
                   ry);
    glRasterPos2i(rx, ry);
    for (char c : text) {
        const int g = glyphOf(c);
        const int w = FONTGDI_WIDTHS[g];
        glBitmap(w, FONTGDI_GLYPH_ROWS, 0, 0, float(w + 1), 0, FONTGDI_BITMAPS + g * FONTGDI_GLYPH_ROWS);
    }
    graphics->renderState.setTexturing(true);
}
