#pragma once
// What the generator knows about one image file: where it goes, how its frames
// are laid out and how each frame is painted.
#include "Layout.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// Paints frame `index` in frame-local pixels: (0, 0) to (w, h), already clipped.
using FramePainter = std::function<void(cairo_t* cr, int index, double w, double h)>;

struct PictureRecipe {
    std::string path;  // path inside the archive, case as the game asks for it
    Layout layout;
    FramePainter paint;
};

// count equal frames in a gutter grid.
PictureRecipe gridPicture(const std::string& path, int count, int w, int h, FramePainter paint);
// Frames of mixed sizes, shelf-packed in order, with gutters.
PictureRecipe shelfPicture(const std::string& path, const std::vector<Size>& frames, FramePainter paint);
// One region covering the whole picture, no gutter: backdrops and tiles.
PictureRecipe wholePicture(const std::string& path, int w, int h, FramePainter paint);

// For pictures shown turned, tumbling or spreading, whose ink must stay off
// every cell's outermost pixels in every frame. Both measure the widest frame
// and keep one scale for the whole set, so frames never change size.
// Draws the set smaller about each cell's centre, just enough to fit: for
// pictures whose cell size the game takes as the collision size.
PictureRecipe shrunkToCells(PictureRecipe recipe);
// Grows the cells of a grid picture about their centres, keeping the drawing's
// size: for pictures that are only shown.
PictureRecipe cellsGrownToFit(PictureRecipe recipe);

// Maps a design box of designW x designH units onto the middle of a w x h frame,
// keeping proportions, and leaves the transform on the context.
void fitDesign(cairo_t* cr, double w, double h, double designW, double designH);

// The whole table of the game's pictures, in the order of the resource list.
std::vector<PictureRecipe> pictureCatalogue();
