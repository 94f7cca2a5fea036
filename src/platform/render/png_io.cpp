/*
 * Writes and reads whole PNG files through libpng's simplified API, with 8-bit RGBA in memory both
 * ways. Failure returns false, with a message if the caller passed a place for it.
 */
#include "platform/render/png_io.h"

#include <png.h>

#include <cstring>

namespace eng {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error) {
    // Widening the width first makes the whole product size_t, so large dimensions do not overflow
    // int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        if (error) *error = "no pixels to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The zero after the pixels is the row stride: libpng then takes the rows as tightly packed.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr)) {
        if (error) *error = "cannot write " + file + ": " + image.message;
        return false;
    }
    return true;
}

bool ReadPng(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba,
             std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        if (error) *error = "cannot read " + file + ": " + image.message;
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before the size is
    // computed from it; libpng converts the pixels to RGBA.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        if (error) *error = "cannot decode " + file + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace eng
