#pragma once

#include "qor/Export.h"

#include <cstddef>

namespace QOR::OGL {

/// How OpenGL is to read the pixels of a texture upload from client memory or from a buffer.
///
/// A plain value. The defaults describe tightly packed pixels: rows are aligned to 1 byte, not to OpenGL's
/// initial 4.
class QOR_API PixelUnpackParameters {
public:
    /// The multiple of bytes at which each row starts.
    enum Alignment : int { ALIGNMENT_1, ALIGNMENT_2, ALIGNMENT_4, ALIGNMENT_8 };

    /// @name Whether the bytes of each component are reversed (GL_UNPACK_SWAP_BYTES)
    /// @{
    bool swapBytes() const { return swapBytes_; }
    void enableSwapBytes() { swapBytes_ = true; }
    void disableSwapBytes() { swapBytes_ = false; }
    /// @}

    /// @name Whether the bytes of a bitmap start with their least significant bit (GL_UNPACK_LSB_FIRST)
    /// @{
    bool isFirstLSB() const { return lsbFirst_; }
    void makeFirstLSB() { lsbFirst_ = true; }
    void makeFirstMSB() { lsbFirst_ = false; }
    /// @}

    /// @name The pixels in a row of the source; 0 for the width of the upload (GL_UNPACK_ROW_LENGTH)
    /// @{
    std::size_t rowLength() const { return rowLength_; }
    void setRowLength(std::size_t pixels) { rowLength_ = pixels; }
    /// @}

    /// @name The rows in an image of the source; 0 for the height of the upload (GL_UNPACK_IMAGE_HEIGHT)
    /// @{
    std::size_t imageHeight() const { return imageHeight_; }
    void setImageHeight(std::size_t rows) { imageHeight_ = rows; }
    /// @}

    /// @name Where in the source the upload starts (GL_UNPACK_SKIP_PIXELS, _ROWS and _IMAGES)
    /// @{
    std::size_t skipPixels() const { return skipPixels_; }
    void setSkipPixels(std::size_t pixels) { skipPixels_ = pixels; }
    std::size_t skipRows() const { return skipRows_; }
    void setSkipRows(std::size_t rows) { skipRows_ = rows; }
    std::size_t skipImages() const { return skipImages_; }
    void setSkipImages(std::size_t images) { skipImages_ = images; }
    /// @}

    /// @name The alignment of rows (GL_UNPACK_ALIGNMENT)
    /// @{
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    /// @throws InternalException unless `bytes` is 1, 2, 4 or 8.
    void setAlignment(unsigned int bytes);
    /// @}

    /// Sets the unpack state of the current context (glPixelStorei).
    ///
    /// The texture classes call this themselves and restore the state afterwards. The image height and the
    /// images to skip are set only where 3-D textures are supported.
    /// @throws InternalException if a count does not fit a GLint or the alignment is no enumerator.
    void apply() const;

private:
    bool swapBytes_ = false;
    bool lsbFirst_ = false;
    std::size_t rowLength_ = 0;
    std::size_t imageHeight_ = 0;
    std::size_t skipPixels_ = 0;
    std::size_t skipRows_ = 0;
    std::size_t skipImages_ = 0;
    Alignment alignment_ = ALIGNMENT_1;
};

} // namespace QOR::OGL
