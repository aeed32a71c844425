/*
 * Allocates one-dimensional textures and moves texels to and from them through glTexImage1D and
 * its relatives. The constructor binds the new texture for as long as it needs, specifies the
 * levels, then sets wrap and filters. Read-backs bind the texture themselves if need be, whereas
 * copies, uploads and setWrap() act on whatever is bound at target_. Uploads check their arguments
 * before they touch pixel-store or buffer state.
 */
#include "qor/qor_ogl/ogl/Texture1.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/TextureState.h"
#include "qor/qor_ogl/ogl/internal/PixelTransfer.h"
#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"
#include "qor/qor_ogl/ogl/internal/ScopedPixelStore.h"
#include "qor/qor_ogl/ogl/internal/TextureLevels.h"

namespace QOR::OGL {

Texture1::Texture1(Target target, TargetBinding binding, InternalFormat format, std::size_t width,
                   bool mipmaps)
    : Texture(target, binding, format, width, 1, 1)
{
    // Height and depth went to the base as 1, a power of two, so the width decides: 128 passes,
    // 100 throws on a context with the limit. The base is complete by then, so the throw still
    // runs ~Texture(), which deletes the name.
    if (!TextureState::SupportsNonPowerOfTwo() && !internal::hasPowerOfTwoExtents(*this))
        QOR_THROW_MSG("Texture1::ctor hardware only supports power of two textures");

    internal::ScopedBinding bound(*this);
    const int levels = internal::levelCount(mipmaps, width_);
    for (int level = 0; level < levels; ++level) {
        // With `mipmaps` a width of 8 gives the levels 8, 4, 2 and 1. No pixels are sent, but
        // OpenGL still wants a valid pair of format and type.
        QOR_GL_CALL(TexImage1D, target_, level, static_cast<GLint>(InternalFormat2GL(internalFormat_)),
                    internal::levelExtent(width_, level), 0, getGLFormat(internalFormat_), GL_UNSIGNED_BYTE,
                    nullptr);
    }
    setWrap(internal::defaultWrapMode());
    // OpenGL's own minification filter reads mipmaps, and would leave a texture with level 0 alone
    // incomplete.
    setFilter(FILTER_NEAREST, FILTER_NEAREST);
    bound.restore();
}

Texture1::~Texture1() = default;

void Texture1::copyTexSubImage(int level, int xoffset, int x, int y, std::size_t width)
{
    internal::checkCopyRegion(*this, level, width, 1);
    QOR_GL_CALL(CopyTexSubImage1D, target_, level, xoffset, x, y, static_cast<GLsizei>(width));
}

void Texture1::getPixelData(void* pixels, int level, unsigned int format, unsigned int type) const
{
    auto bound = internal::ScopedBinding::UnlessBound(*this);
    QOR_GL_CALL(GetTexImage, target_, level, format, type, pixels);
    bound.restore();
}

void Texture1::getPixelData(Buffer* buffer, int offset, int level, unsigned int format,
                            unsigned int type) const
{
    QOR_GL_CALL(PixelStorei, GL_PACK_ALIGNMENT, 1);
    internal::checkTransferBuffer(buffer);
    internal::ScopedBinding binding(internal::asPackBuffer(*buffer));
    // The pack buffer has to be bound by now: only then does OpenGL take the pointer as an offset
    // into it.
    getPixelData(internal::bufferOffset(static_cast<std::size_t>(offset)), level, format, type);
    binding.restore();
}

std::size_t Texture1::pixelDataSize(int /*level*/, Format format, Type type) const
{
    return packedSize(format, type);
}

void Texture1::setWrap(WrapMode s)
{
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_WRAP_S, static_cast<GLint>(WrapMode2GL(s)));
}

void Texture1::subImage(int level, int xoffset, std::size_t width, Format format, Type type,
                        const void* pixels, const PixelUnpackParameters& params)
{
    internal::checkUploadRegion(*this, level, width, 1);
    internal::ScopedPixelStore pixelStore(params);
    QOR_GL_CALL(TexSubImage1D, target_, level, xoffset, static_cast<GLsizei>(width), Format2GL(format),
                Type2GL(type), pixels);
    pixelStore.restore();
}

void Texture1::subImage(int level, int xoffset, std::size_t width, Format format, Type type, Buffer* buffer,
                        std::size_t offset, const PixelUnpackParameters& params)
{
    internal::checkUploadRegion(*this, level, width, 1);
    // Has to precede *buffer, because it refuses a null pointer.
    internal::checkUploadBuffer(buffer, offset);
    internal::ScopedPixelStore pixelStore(params);
    internal::ScopedBinding binding(internal::asUnpackBuffer(*buffer));
    QOR_GL_CALL(TexSubImage1D, target_, level, xoffset, static_cast<GLsizei>(width), Format2GL(format),
                Type2GL(type), internal::bufferOffset(offset));
    pixelStore.restore();
    binding.restore();
}

} // namespace QOR::OGL
