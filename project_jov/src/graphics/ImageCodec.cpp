/*
 * Turns TGA and JPEG data in memory into RGBA words, top row first, and writes such words out as a
 * JPEG file. The TGA decoder checks the header and then the data length before it allocates
 * pixels. The JPEG functions run libjpeg under a setjmp: a callback that meets an error stores its
 * message in the JpegErrorManager and jumps back, and there the codec is destroyed and the failure
 * is reported through ImageError. A decoder that fails leaves the output empty.
 */
#include "ImageCodec.h"

#include <fcntl.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "RegularFile.h"

// ---------------------------------------------------------------- TGA

namespace {

constexpr size_t TGA_HEADER_SIZE = 18;

// Red takes the lowest byte, which comes first in memory on a little-endian machine. Opaque red,
// 255, 0, 0, 255, becomes 0xFF0000FF.
uint32_t packRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

// Returns false so that a decoder can record the error and leave in one statement.
bool fail(ImageError& error, const char* function, const char* message) {
    error.message = message;
    error.function = function;
    return false;
}

}  // namespace

bool decodeTGA(const uint8_t* data, size_t size, bool headerOnly, DecodedImage& out, ImageError& error) {
    out = DecodedImage();
    if (data == nullptr || size < TGA_HEADER_SIZE) return fail(error, "loadTGA", "TGA is truncated.");
    // Byte 2 is the image type, and 2 stands for uncompressed true colour.
    if (data[2] != 2) return fail(error, "loadTGA", "TGA is compressed.");
    if (data[16] != 32) return fail(error, "loadTGA", "TGA depth is not 32 bits");
    // Bit 5 of the descriptor marks rows stored top first, while the copy loop below expects the
    // bottom row first.
    if (data[17] & 0x20) return fail(error, "loadTGA", "TGA is flipped vertically.");

    // Both sizes are little-endian and read as signed 16-bit numbers, so 0x8000 and above turn
    // negative and are refused with zero below.
    const int32_t width = int16_t(uint16_t(data[12] | data[13] << 8));
    const int32_t height = int16_t(uint16_t(data[14] | data[15] << 8));
    if (width <= 0 || height <= 0) return fail(error, "loadTGA", "TGA has no pixels.");
    out.width = width;
    out.height = height;
    out.hasAlpha = true;
    if (headerOnly) return true;

    // The image-ID field (its length in byte 0) and any colour map sit between
    // the header and the pixels; a true-colour image does not use the map.
    size_t offset = TGA_HEADER_SIZE + data[0];
    if (data[1] != 0) {
        // Entry sizes are given in bits and rounded up to bytes: 256 entries of 15 bits take 256 x
        // 2 = 512 bytes.
        const size_t mapEntries = size_t(data[5] | data[6] << 8);
        const size_t entryBytes = (size_t(data[7]) + 7) / 8;
        offset += mapEntries * entryBytes;
    }
    // Widened before multiplying, as 32767 x 32767 x 4 does not fit a signed 32-bit integer.
    const uint64_t pixelBytes = uint64_t(width) * uint64_t(height) * 4;
    // The offset is tested first; if it were past the end, size - offset would wrap to a huge
    // number and the second test would pass.
    if (offset > size || pixelBytes > size - offset) {
        out = DecodedImage();
        return fail(error, "loadTGA", "TGA is truncated.");
    }

    out.pixels.reset(new uint32_t[size_t(width) * size_t(height)]);
    const uint8_t* src = data + offset;
    for (int32_t y = 0; y < height; ++y) {  // file rows run bottom to top
        uint32_t* row = out.pixels.get() + size_t(height - 1 - y) * size_t(width);
        // The file holds each pixel as B, G, R, A, so bytes 2 and 0 change places.
        for (int32_t x = 0; x < width; ++x, src += 4) row[x] = packRGBA(src[2], src[1], src[0], src[3]);
    }
    return true;
}

// ---------------------------------------------------------------- JPEG

namespace {

// libjpeg's standard manager with an error exit that jumps back to the call
// that started the work instead of ending the process, keeping the message.
struct JpegErrorManager {
    // Must stay the first member: jumpOut casts the library's pointer to this field back to the
    // whole struct.
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    const char* function;
};

// Copies the message into the manager before jumping, because the caller's text may sit in a stack
// frame that the jump abandons. The function name is kept as a pointer, so it has to be a literal.
[[noreturn]] void jumpOut(j_common_ptr cinfo, const char* function, const char* message) {
    JpegErrorManager* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::snprintf(manager->message, sizeof manager->message, "%s", message);
    manager->function = function;
    longjmp(manager->jump, 1);
}

extern "C" {

void my_error_exit(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    jumpOut(cinfo, "my_error_exit", text);
}

// Corrupt-data warnings carry on decoding; the engine has its own log.
void my_output_message(j_common_ptr) {}

void kb_init_source(j_decompress_ptr) {}
void kb_term_source(j_decompress_ptr) {}

// The whole file is in memory: running out of data means it was truncated.
boolean kb_fill_input_buffer(j_decompress_ptr cinfo) {
    jumpOut(reinterpret_cast<j_common_ptr>(cinfo), "kb_fill_input_buffer", "Should not ever be called.");
}

void kb_skip_input_data(j_decompress_ptr cinfo, long count) {
    if (count <= 0) return;
    jpeg_source_mgr* src = cinfo->src;
    // The fill callback does not return, so the subtraction below cannot wrap when a segment
    // claims more bytes than are left.
    if (size_t(count) > src->bytes_in_buffer) kb_fill_input_buffer(cinfo);
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
}

}  // extern "C"

// The standard setup fills in every callback and so has to run before two of them are replaced.
// The slot is the codec's err pointer, which must be set before the codec is created, since
// creation can already report an error.
void installErrorManager(JpegErrorManager& manager, jpeg_error_mgr*& slot) {
    slot = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = my_error_exit;
    manager.pub.output_message = my_output_message;
    manager.message[0] = 0;
    manager.function = "";
}

}  // namespace

bool decodeJPEG(const uint8_t* data, size_t size, bool headerOnly, DecodedImage& out, ImageError& error) {
    out = DecodedImage();
    jpeg_decompress_struct cinfo;
    JpegErrorManager manager;
    jpeg_source_mgr source;
    installErrorManager(manager, cinfo.err);

    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&cinfo);
        // The pixels belong to the caller's object, so an array allocated before the jump is still
        // reachable and is freed here.
        out = DecodedImage();
        error.message = manager.message;
        error.function = manager.function;
        return false;
    }
    jpeg_create_decompress(&cinfo);

    source.next_input_byte = data;
    source.bytes_in_buffer = data ? size : 0;
    source.init_source = kb_init_source;
    source.fill_input_buffer = kb_fill_input_buffer;
    source.skip_input_data = kb_skip_input_data;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = kb_term_source;
    cinfo.src = &source;

    jpeg_read_header(&cinfo, TRUE);
    // Tested on the header alone, before any pixel memory is reserved. Exactly 4096 x 4096 still
    // passes.
    if (uint64_t(cinfo.image_width) * cinfo.image_height > MAX_IMAGE_PIXELS)
        jumpOut(reinterpret_cast<j_common_ptr>(&cinfo), "loadJPG", "JPEG is too large.");
    out.width = int32_t(cinfo.image_width);
    out.height = int32_t(cinfo.image_height);
    if (headerOnly) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }

    jpeg_start_decompress(&cinfo);
    // Greyscale and four-component files have no colour conversion here, and
    // a row left unconverted would hold undefined pixels: refuse them.
    if (cinfo.output_components != 3) jumpOut(reinterpret_cast<j_common_ptr>(&cinfo), "loadJPG", "Not implemented.");

    const size_t width = cinfo.output_width;
    out.pixels.reset(new uint32_t[width * cinfo.output_height]);
    // Taken from libjpeg's own image pool, so that destroying the codec frees the row even after
    // an error jump, which skips ordinary cleanup in this function.
    JSAMPARRAY row =
        (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, JDIMENSION(width * 3), 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Read before the call, because jpeg_read_scanlines moves output_scanline on.
        const size_t y = cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1) continue;
        uint32_t* dst = out.pixels.get() + y * width;
        const JSAMPLE* s = row[0];
        for (size_t x = 0; x < width; ++x, s += 3) dst[x] = packRGBA(s[0], s[1], s[2], 255);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out.hasAlpha = false;
    return true;
}

JpegWriteResult writeJPEG(const char* fileName, const uint32_t* pixels, int32_t width, int32_t height, int quality,
                          ImageError& error) {
    // Built before the setjmp, so that a jump back does not pass over its construction and it is
    // destroyed on each return. A width of zero or less gives an empty row.
    std::vector<JSAMPLE> row(size_t(width > 0 ? width : 0) * 3);
    jpeg_compress_struct cinfo;
    JpegErrorManager manager;
    installErrorManager(manager, cinfo.err);
    // Read again after a long jump, so it must not live in a register.
    std::FILE* volatile file = nullptr;

    if (setjmp(manager.jump)) {
        jpeg_destroy_compress(&cinfo);
        if (file) std::fclose(file);
        error.message = manager.message;
        error.function = manager.function;
        return JpegWriteResult::Failed;
    }
    jpeg_create_compress(&cinfo);

    // Never through a link or into a pipe or device planted in the file's place.
    const int fd = openRegularFile(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (!file) {
        // fdopen takes over the descriptor only when it succeeds; otherwise it is still ours to
        // close.
        if (fd >= 0) close(fd);
        jpeg_destroy_compress(&cinfo);
        return JpegWriteResult::NotOpened;
    }
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline is advanced by jpeg_write_scanlines, which both selects the source row and
        // ends the loop.
        const uint8_t* src = reinterpret_cast<const uint8_t*>(pixels + size_t(cinfo.next_scanline) * size_t(width));
        for (size_t x = 0; x < size_t(width); ++x) {
            // Packs four source bytes into three samples, skipping alpha: pixel 2 goes from bytes
            // 8 to 10 into samples 6 to 8.
            row[3 * x] = src[4 * x];
            row[3 * x + 1] = src[4 * x + 1];
            row[3 * x + 2] = src[4 * x + 2];
        }
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Writes the last compressed data to the stream, so it must come before the fclose.
    jpeg_finish_compress(&cinfo);
    std::fclose(file);
    // Keeps the error branch above from closing the stream a second time.
    file = nullptr;
    jpeg_destroy_compress(&cinfo);
    return JpegWriteResult::Written;
}
