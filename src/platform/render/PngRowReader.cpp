/*
 * Decodes a PNG through libpng in successive bands of 8-bit RGBA rows. Open checks the signature,
 * reads the header and sets up the conversions; each Read then goes on where the previous one
 * stopped. The file and libpng's structs live in the object between calls and are released by the
 * destructor.
 */
#include "platform/render/PngRowReader.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace Quillon::Platform {

// libpng reports a broken file by a long jump back to the setjmp of the call that met it;
// Open and Read keep nothing on their frames that needs destroying, so that jump is safe.
void PngRowReader::OnError(png_structp png, png_const_charp message) {
    // The text is copied into the object because the jump abandons this frame; anything past 159
    // characters is cut. libpng requires an error handler not to return.
    auto* self = static_cast<PngRowReader*>(png_get_error_ptr(png));
    std::snprintf(self->message_, sizeof(self->message_), "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void PngRowReader::OnWarning(png_structp, png_const_charp) {}

PngRowReader::~PngRowReader() {
    // Open can fail at any step, so each resource is released only if it was obtained.
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    if (file_) std::fclose(file_);
}

bool PngRowReader::Open(const std::string& path) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        error_ = "cannot read image '" + path + "': cannot open it";
        return false;
    }
    unsigned char signature[8] = {};
    if (std::fread(signature, 1, sizeof(signature), file_) != sizeof(signature) ||
        png_sig_cmp(signature, 0, sizeof(signature)) != 0) {
        error_ = "cannot read image '" + path + "': not a PNG";
        return false;
    }
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &OnError, &OnWarning);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) {
        error_ = "cannot read image '" + path + "': out of memory";
        return false;
    }
    // Has to come before the libpng calls below: an error in one of them lands here with a nonzero
    // value, and OnError has filled message_ by then.
    if (setjmp(png_jmpbuf(png_))) {
        error_ = "cannot read image '" + path + "': " + message_;
        return false;
    }
    png_init_io(png_, file_);
    // The signature check already consumed eight bytes, so libpng must be told not to expect them
    // again.
    png_set_sig_bytes(png_, sizeof(signature));
    png_read_info(png_, info_);
    if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) {
        error_ = "cannot read image '" + path + "' by rows: it is interlaced";
        return false;
    }
    // Whatever the file holds, rows come out as 8-bit RGBA.
    const png_byte colour = png_get_color_type(png_, info_);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png_, info_) < 8)
        png_set_expand_gray_1_2_4_to_8(png_);
    if (png_get_valid(png_, info_, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png_);
    if (png_get_bit_depth(png_, info_) == 16) png_set_strip_16(png_);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png_);
    // Adds an opaque alpha byte to rows that still have none: 16-bit RGB goes from 6 bytes a pixel
    // to 3 by stripping, then to 4 here.
    png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    // Read steps through the caller's buffer by width * 4, so any other row size after the
    // conversions is refused.
    if (width_ <= 0 || height_ <= 0 || png_get_rowbytes(png_, info_) != static_cast<size_t>(width_) * 4) {
        error_ = "cannot read image '" + path + "': unexpected pixel layout";
        return false;
    }
    return true;
}

bool PngRowReader::Read(std::uint8_t* rgba, int rows) {
    // width_ stays 0 until Open has got past the header, so a reader refused as interlaced stops
    // here, keeping Open's error text.
    if (!png_ || !info_ || width_ <= 0) return false;
    // Open's jump target died when Open returned, so every call sets its own.
    if (setjmp(png_jmpbuf(png_))) {
        error_ = "cannot read image '" + path_ + "': " + message_;
        return false;
    }
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int row = 0; row < rows; ++row)
        png_read_row(png_, rgba + static_cast<size_t>(row) * stride, nullptr);
    return true;
}

} // namespace Quillon::Platform
