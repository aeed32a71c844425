#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture.h"

#include <cstddef>

namespace QOR::OGL {

class PixelUnpackParameters;

/// The base of the textures with one extent; see Texture1D.
///
/// copyTexSubImage() and subImage() throw InternalException for a negative level, and for a width that is 0
/// or above that of level 0. OpenGL judges the rest of the range.
class QOR_API Texture1 : public Texture {
public:
    ~Texture1() override;

    /// Copies a row of the read framebuffer, from (`x`, `y`) on, to `xoffset` (glCopyTexSubImage1D).
    void copyTexSubImage(int level, int xoffset, int x, int y, std::size_t width);

    /// Reads a level of this texture, bound or not, under the context's own pack state (glGetTexImage).
    /// @param format,type OpenGL values, such as GL_RGBA and GL_UNSIGNED_BYTE.
    void getPixelData(void* pixels, int level, unsigned int format, unsigned int type) const;

    /// Reads a level into `buffer` at the byte `offset`, and makes it a pack buffer.
    ///
    /// Sets GL_PACK_ALIGNMENT to 1 and leaves it so.
    /// @throws InternalException if the buffer is null, mapped, or bound as another type.
    void getPixelData(Buffer* buffer, int offset, int level, unsigned int format, unsigned int type) const;

    /// The bytes that a read-back of level 0 needs, whatever `level` is.
    /// @throws InternalException unless `type` is a byte, short, half or float type.
    std::size_t pixelDataSize(int level, Format format, Type type) const;

    /// Sets the wrap mode (glTexParameteri).
    void setWrap(WrapMode s);

    /// Replaces `width` texels from `xoffset` on with `pixels`, read as `params` says (glTexSubImage1D).
    void subImage(int level, int xoffset, std::size_t width, Format format, Type type, const void* pixels,
                  const PixelUnpackParameters& params);

    /// The same with the pixels at the byte `offset` of `buffer`, which becomes an unpack buffer.
    /// @throws InternalException if the buffer is null, mapped or bound as another type, or ends before
    ///         `offset`.
    void subImage(int level, int xoffset, std::size_t width, Format format, Type type, Buffer* buffer,
                  std::size_t offset, const PixelUnpackParameters& params);

protected:
    /// Allocates level 0, or with `mipmaps` every level.
    Texture1(Target target, TargetBinding binding, InternalFormat format, std::size_t width, bool mipmaps);
};

} // namespace QOR::OGL
