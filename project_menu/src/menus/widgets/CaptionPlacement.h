#pragma once
// Where a widget's caption stands around or inside its frame, shared by both
// widget families. The caption locations are the keys of a numeric keypad
// around the frame (4 left, 5 centre, 6 right, 8 above); the negative ones
// stand inside the left, right and top edges.
#include <cstdint>

#include "V3.h"

struct CaptionPlacement {
    enum : std::int32_t {
        LEFT = 4,
        CENTRE = 5,
        RIGHT = 6,
        ABOVE = 8,
        INSIDE_LEFT = -4,
        INSIDE_RIGHT = -6,
        INSIDE_TOP = -8,
    };

    V3 offset;                // from the frame's centre, in the frame's axes
    std::uint32_t flags = 0;  // the font's alignment flags
    bool inside = false;      // the text stands inside the frame
};

// The placement for a frame of the given half sizes, with gap between the
// caption and the edge. False, and the placement untouched, for a location
// that names no place.
bool placeCaption(std::int32_t location, float halfWidth, float halfHeight, float gap, CaptionPlacement& placement);
