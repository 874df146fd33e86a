/*
 * Converts a drawn picture into an RGBA image with straight alpha or into a JPEG file, and creates
 * output folders on the way. Both conversions flush the surface before reading its memory and step
 * from row to row by cairo's stride, which may be larger than four bytes per pixel. The image path
 * divides colour by alpha, while the JPEG path uses the premultiplied colour as it stands.
 */
#include "ImageFiles.h"

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Lets the unique_ptr close the file on every way out of a function, exceptions included.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FilePtr openForWriting(const std::string& path) {
    makeParentFolders(path);
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path);
    return file;
}

// Cairo keeps ARGB32 as native-endian 32-bit words with premultiplied colour.
struct Pixel {
    uint8_t r, g, b, a;
};

Pixel straightPixel(const unsigned char* row, int x) {
    uint32_t word;
    // Reading a whole native word lets the shifts below find the channels on either byte order,
    // and memcpy avoids an aliased access.
    std::memcpy(&word, row + 4 * x, 4);
    Pixel p;
    p.a = static_cast<uint8_t>(word >> 24);
    uint32_t r = (word >> 16) & 0xFF, g = (word >> 8) & 0xFF, b = word & 0xFF;
    // Alpha 0 would divide by zero and 255 changes nothing. Adding half of alpha rounds to
    // nearest: stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    if (p.a != 0 && p.a != 255) {
        r = (r * 255 + p.a / 2) / p.a;
        g = (g * 255 + p.a / 2) / p.a;
        b = (b * 255 + p.a / 2) / p.a;
    }
    // A stored colour larger than its alpha would come out above 255 and wrap round in eight bits.
    p.r = static_cast<uint8_t>(r > 255 ? 255 : r);
    p.g = static_cast<uint8_t>(g > 255 ? 255 : g);
    p.b = static_cast<uint8_t>(b > 255 ? 255 : b);
    return p;
}

}  // namespace

void makeParentFolders(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, and there is nothing to create for it.
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

RgbaImage straightRgba(Picture& picture) {
    cairo_surface_flush(picture.surface());
    RgbaImage image(picture.width(), picture.height());
    const unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < image.width; ++x) {
            Pixel p = straightPixel(row, x);
            uint8_t* out = image.at(x, y);
            out[0] = p.r;
            out[1] = p.g;
            out[2] = p.b;
            out[3] = p.a;
        }
    }
    return image;
}

void writeJpeg(Picture& picture, const std::string& path, int quality) {
    cairo_surface_flush(picture.surface());
    const int w = picture.width(), h = picture.height();
    const unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    FilePtr file = openForWriting(path);

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);  // libjpeg's default error exit ends the tool
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.get());
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quantisation tables, so the quality comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> line(3 * static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t word;
            std::memcpy(&word, row + 4 * x, 4);
            // Premultiplied colour is already the colour over black.
            line[3 * x] = static_cast<JSAMPLE>((word >> 16) & 0xFF);
            line[3 * x + 1] = static_cast<JSAMPLE>((word >> 8) & 0xFF);
            line[3 * x + 2] = static_cast<JSAMPLE>(word & 0xFF);
        }
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Writes out the remaining data, so it must run before file closes the stream at the end of
    // the function.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
}
