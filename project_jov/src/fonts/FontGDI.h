#pragma once
// The engine's built-in text output for diagnostics: printf-style text at a
// window position in a small bitmap font compiled into the program, drawn
// with OpenGL's bitmap path. It needs no texture and no data file.
#include "JovBase.h"

class FontGDI : public JovBase {
public:
    FontGDI();
    ~FontGDI() override;
    JOV_DECLARE_RUNTIME_CLASS();

public:
    RuntimeClass* getRuntimeClass() const override;

    // The font holds nothing a lost presentation could take away.
    void onJOVmodeChange(int oldMode, int newMode) override;

    // Draws the formatted text in white with its top-left corner at window
    // pixel (x, y), y growing downward. No line breaking: every byte is a glyph.
    void print(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));

    // The raster position of a text's first glyph, in field-of-view units.
    static void rasterPosition(int x, int y, int fovWidth, int fovHeight, int screenWidth, int screenHeight, int& rx,
                               int& ry);
    // Pixels a text advances: each glyph's width plus one blank column.
    static int textWidth(const char* text);
};
