#pragma once
// How a skinned GUI item looks: its spacing, the borders of its nine-slice
// frames, its caption font and, for each style number, the picture that
// gives it its disabled, normal and focused looks.
#include <cstdint>

class FontQuad;
class GUIitem;

class GUItheme {
public:
    GUItheme() = default;
    virtual ~GUItheme() = default;
    GUItheme(const GUItheme&) = delete;
    GUItheme& operator=(const GUItheme&) = delete;

    // Gives the item the picture of the style (0 to 11), first changing its
    // inset or margins where the style asks; any other style is fatal.
    virtual void setStyle(GUIitem* item, std::int32_t style) = 0;

    std::int32_t spacing = 0;
    std::int32_t captionGap = 0;
    std::int32_t inset = 0;
    std::int32_t marginLeft = 0;
    std::int32_t marginTop = 0;
    std::int32_t marginBottom = 0;
    std::int32_t marginRight = 0;
    FontQuad* font = nullptr;  // not owned

protected:
    // The picture registered under the name, which must exist.
    static void applyImage(GUIitem* item, const char* name);
};
