/*
 * Encodes palettised images as PNG and decodes them through libpng, with memory buffers on both
 * sides so that libpng itself never touches a file. Writing collects the encoded bytes in a vector
 * and hands them to WriteFileAtomic only once the stream is complete. Reading loads the whole file
 * first and lets libpng pull from it through a cursor. An error inside libpng jumps back to the
 * setjmp of the running function, which frees the libpng structures and reports failure.
 */
#include "common/pngfile.h"

#include "common/safefile.h"

#include <cstring>
#include <png.h>

namespace zr {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Given to libpng in place of null, which would select its default flush, and that takes the io
// pointer for a FILE*.
void NoFlush(png_structp) {}

struct ReadCursor {
    const std::vector<uint8_t>* data;
    std::size_t pos;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* in = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below runs only when all `length` bytes are there.
    if (in->pos + length > in->data->size()) png_error(png, "truncated");
    std::memcpy(data, in->data->data() + in->pos, length);
    in->pos += length;
}

} // namespace

bool WritePng(const std::filesystem::path& file, const IndexedImage& image) {
    // The row loop trusts this check: a 4 x 3 image must hold exactly 12 indices, or rows would be
    // read past the end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        return false;
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // PLTE is written with 256 entries: a shorter palette is filled up with black, and entries
    // past 256 are dropped.
    png_color pal[256] = {};
    for (std::size_t i = 0; i < 256 && i < image.palette.size(); ++i)
        pal[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
    png_set_PLTE(png, info, pal, 256);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.pixels.data() +
                                                 static_cast<std::size_t>(y) * image.width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return WriteFileAtomic(file, bytes);
}

std::optional<IndexedImage> ReadPng(const std::filesystem::path& file) {
    // A file over 64 MiB gives no image. The size test comes before the signature check, which
    // reads 8 bytes.
    auto bytes = ReadFileBytes(file, 64u << 20);
    if (!bytes || bytes->size() < 8 || png_sig_cmp(bytes->data(), 0, 8) != 0) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    IndexedImage image;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    ReadCursor cursor{&*bytes, 0};
    png_set_read_fn(png, &cursor, ReadBytes);
    png_read_info(png, info);
    // The side limit keeps the pixel buffer to at most 16384 * 16384 = 268,435,456 bytes, whatever
    // size the header claims.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_bit_depth(png, info) != 8 || png_get_image_width(png, info) > 16384 ||
        png_get_image_height(png, info) > 16384) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    png_colorp pal = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &pal, &count);
    // A PNG may carry fewer than 256 colours; the remaining entries stay black.
    image.palette.assign(256, PaletteEntry{0, 0, 0});
    for (int i = 0; i < count && i < 256; ++i)
        image.palette[i] = {pal[i].red, pal[i].green, pal[i].blue};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        png_read_row(png, image.pixels.data() + static_cast<std::size_t>(y) * image.width, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace zr
