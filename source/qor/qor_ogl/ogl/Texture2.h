#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture.h"

#include <cstddef>

namespace QOR::OGL {

class PixelUnpackParameters;

/// The base of the textures with two extents: Texture2D, TextureRECT and Texture1DArray.
///
/// copyTexSubImage() and subImage() throw InternalException for a negative level, and for a width or height
/// that is 0 or above that of level 0. OpenGL judges the rest of the region.
class QOR_API Texture2 : public Texture {
public:
    ~Texture2() override;

    /// Copies a rectangle at (`x`, `y`) of the read framebuffer to the offsets (glCopyTexSubImage2D).
    void copyTexSubImage(int level, int xoffset, int yoffset, int x, int y, std::size_t width,
                         std::size_t height);

    /// Reads a level into `pixels`, each row padded to a multiple of `alignment` bytes (glGetTexImage).
    /// @throws InternalException if the texture is not bound, `format` is FORMAT_COLOR_INDEX, or `alignment`
    ///         is not 1, 2, 4 or 8.
    void getPixelData(void* pixels, int level, Format format, Type type, unsigned int alignment) const;

    /// The same into `buffer` at the byte `offset`; the buffer becomes a pack buffer.
    /// @throws InternalException also if the buffer is null, mapped, or bound as another type.
    void getPixelData(Buffer* buffer, std::size_t offset, int level, Format format, Type type,
                      unsigned int alignment) const;

    /// The bytes that a read-back of level 0 with the alignment 1 needs, whatever `level` is.
    /// @throws InternalException unless `type` is a byte, short, half or float type.
    std::size_t pixelDataSize(int level, Format format, Type type) const;

    /// Sets the wrap modes (glTexParameteri).
    /// @throws InternalException if the texture is not bound.
    void setWrap(WrapMode s, WrapMode t);

    /// Replaces a rectangle of texels with `pixels`, read as `params` says (glTexSubImage2D).
    void subImage(int level, int xoffset, int yoffset, std::size_t width, std::size_t height, Format format,
                  Type type, const void* pixels, const PixelUnpackParameters& params);

    /// The same with the pixels at the byte `offset` of `buffer`, which becomes an unpack buffer.
    /// @throws InternalException if the buffer is null, mapped or bound as another type, or ends before
    ///         `offset`.
    void subImage(int level, int xoffset, int yoffset, std::size_t width, std::size_t height, Format format,
                  Type type, Buffer* buffer, std::size_t offset, const PixelUnpackParameters& params);

    /// The client memory that the texture was created over, or null.
    void* clientStorage() const { return clientStorage_; }

protected:
    /// Allocates level 0, or with `mipmaps` every level, over `clientStorage` unless that is null.
    Texture2(Target target, TargetBinding binding, InternalFormat format, std::size_t width,
             std::size_t height, bool mipmaps, void* clientStorage);

private:
    void allocate(bool mipmaps);

    void* clientStorage_;
};

} // namespace QOR::OGL
