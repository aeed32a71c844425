#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture.h"

#include <cstddef>

namespace QOR::OGL {

class PixelUnpackParameters;

/// The base of the textures with three extents: Texture3D and Texture2DArray.
///
/// copyTexSubImage() and subImage() throw InternalException for a negative level, and for an extent that is 0
/// or above that of level 0. OpenGL judges the rest of the region.
class QOR_API Texture3 : public Texture {
public:
    ~Texture3() override;

    /// Copies a rectangle at (`x`, `y`) of the read framebuffer into the slice `zoffset`
    /// (glCopyTexSubImage3D).
    void copyTexSubImage(int level, int xoffset, int yoffset, int zoffset, int x, int y, std::size_t width,
                         std::size_t height);

    /// Reads a level of this texture, bound or not, into `pixels`, each row padded to a multiple of
    /// `alignment` bytes (glGetTexImage).
    /// @throws InternalException if `format` is FORMAT_COLOR_INDEX or `alignment` is not 1, 2, 4 or 8.
    void getPixelData(void* pixels, int level, Format format, Type type, unsigned int alignment) const;

    /// The same into `buffer` at the byte `offset`; the buffer becomes a pack buffer.
    /// @throws InternalException if the buffer is null, mapped or bound as another type, or `alignment` is
    ///         not 1, 2, 4 or 8.
    void getPixelData(Buffer* buffer, int offset, int level, Format format, Type type,
                      unsigned int alignment) const;

    /// The bytes that a read-back of level 0 with the alignment 1 needs, whatever `level` is.
    /// @throws InternalException unless `type` is a byte, short, half or float type.
    std::size_t pixelDataSize(int level, Format format, Type type) const;

    /// Sets the wrap modes (glTexParameteri).
    void setWrap(WrapMode s, WrapMode t, WrapMode r);

    /// Replaces a box of texels with `pixels`, read as `params` says (glTexSubImage3D).
    void subImage(int level, int xoffset, int yoffset, int zoffset, std::size_t width, std::size_t height,
                  std::size_t depth, Format format, Type type, const void* pixels,
                  const PixelUnpackParameters& params);

    /// The same with the pixels at the byte `offset` of `buffer`, which becomes an unpack buffer.
    /// @throws InternalException if the buffer is null, mapped or bound as another type, or ends before
    ///         `offset`.
    void subImage(int level, int xoffset, int yoffset, int zoffset, std::size_t width, std::size_t height,
                  std::size_t depth, Format format, Type type, Buffer* buffer, std::size_t offset,
                  const PixelUnpackParameters& params);

protected:
    /// Allocates level 0, or with `mipmaps` every level.
    Texture3(Target target, TargetBinding binding, InternalFormat format, std::size_t width,
             std::size_t height, std::size_t depth, bool mipmaps);

    /// Defines the one level `level`, with these extents, from `pixels`.
    Texture3(Target target, TargetBinding binding, InternalFormat internalFormat, int level,
             std::size_t width, std::size_t height, std::size_t depth, Format format, Type type,
             const void* pixels, const PixelUnpackParameters& params);

private:
    void setDefaultSampling();
};

} // namespace QOR::OGL
