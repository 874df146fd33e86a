#pragma once
// Writing a drawn picture in the two formats the game reads, and its region file.
#include "Picture.h"
#include "RgbaImage.h"

#include <string>

// The picture's pixels with straight (not premultiplied) alpha, ready for
// the shared TGA writer.
RgbaImage straightRgba(Picture& picture);

// Baseline three-component (RGB) JPEG; the picture is flattened onto black.
void writeJpeg(Picture& picture, const std::string& path, int quality);

// Creates every missing folder of the path's parent.
void makeParentFolders(const std::string& path);
