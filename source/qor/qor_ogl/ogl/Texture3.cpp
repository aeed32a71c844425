/*
 * Allocates textures with three extents, or fills a single level from the caller's pixels, and
 * moves texels to and from them. Both constructors follow one path: the power-of-two rule, a
 * temporary binding, glTexImage3D, then setDefaultSampling(). Read-backs bind the texture
 * themselves if it is not bound, whereas copies, uploads and setWrap() act on whatever is bound at
 * target_. For GL_TEXTURE_2D_ARRAY the depth is a layer count, the same on every level.
 */
#include "qor/qor_ogl/ogl/Texture3.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/TextureState.h"
#include "qor/qor_ogl/ogl/internal/PixelTransfer.h"
#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"
#include "qor/qor_ogl/ogl/internal/ScopedPixelStore.h"
#include "qor/qor_ogl/ogl/internal/TextureLevels.h"

#include <algorithm>

namespace QOR::OGL {
namespace {

// The constructors call this once the base is complete, so a throw still runs ~Texture(), which
// deletes the name.
void checkPowerOfTwoRule(const Texture& texture)
{
    if (!TextureState::SupportsNonPowerOfTwo() && !internal::hasPowerOfTwoExtents(texture))
        QOR_THROW_MSG("Texture3::ctor hardware only supports power of two textures");
}

} // namespace

Texture3::Texture3(Target target, TargetBinding binding, InternalFormat format, std::size_t width,
                   std::size_t height, std::size_t depth, bool mipmaps)
    : Texture(target, binding, format, width, height, depth)
{
    checkPowerOfTwoRule(*this);

    internal::ScopedBinding bound(*this);
    const bool layered = target_ == GL_TEXTURE_2D_ARRAY;
    // Layers take no part in the count: 8 by 4 with 16 layers gives four levels, 8 by 4, 4 by 2, 2
    // by 1 and 1 by 1, each with 16 layers. A GL_TEXTURE_3D of 8 by 4 by 16 gives five, the last
    // of them a single texel.
    const int levels = internal::levelCount(mipmaps, std::max({width_, height_, layered ? 0 : depth_}));
    for (int level = 0; level < levels; ++level) {
        QOR_GL_CALL(TexImage3D, target_, level, static_cast<GLint>(InternalFormat2GL(internalFormat_)),
                    internal::levelExtent(width_, level), internal::levelExtent(height_, level),
                    internal::levelExtent(depth_, layered ? 0 : level), 0, getGLFormat(internalFormat_),
                    GL_UNSIGNED_BYTE, nullptr);
    }
    setDefaultSampling();
    bound.restore();
}

Texture3::Texture3(Target target, TargetBinding binding, InternalFormat internalFormat, int level,
                   std::size_t width, std::size_t height, std::size_t depth, Format format, Type type,
                   const void* pixels, const PixelUnpackParameters& params)
    : Texture(target, binding, internalFormat, width, height, depth)
{
    checkPowerOfTwoRule(*this);

    internal::ScopedBinding bound(*this);
    internal::ScopedPixelStore pixelStore(params);
    // Only this level gets an image. The extents go out as given, not halved for `level` as in the
    // loop of the other constructor.
    QOR_GL_CALL(TexImage3D, target_, level, static_cast<GLint>(InternalFormat2GL(internalFormat_)),
                static_cast<GLsizei>(width_), static_cast<GLsizei>(height_), static_cast<GLsizei>(depth_), 0,
                Format2GL(format), Type2GL(type), pixels);
    pixelStore.restore();
    setDefaultSampling();
    bound.restore();
}

Texture3::~Texture3() = default;

// Both constructors call this while the texture is bound, since setFilter() and setWrap() act on
// the bound one. OpenGL's default minification filter reads mipmaps, and under it a texture with
// level 0 alone would be incomplete.
void Texture3::setDefaultSampling()
{
    setFilter(FILTER_NEAREST, FILTER_NEAREST);
    const WrapMode wrap = internal::defaultWrapMode();
    setWrap(wrap, wrap, wrap);
}

void Texture3::copyTexSubImage(int level, int xoffset, int yoffset, int zoffset, int x, int y,
                               std::size_t width, std::size_t height)
{
    internal::checkCopyRegion(*this, level, width, height);
    // Fills part of one slice or layer, the one at `zoffset`. The source is a flat rectangle, so
    // there is no depth to check.
    QOR_GL_CALL(CopyTexSubImage3D, target_, level, xoffset, yoffset, zoffset, x, y,
                static_cast<GLsizei>(width), static_cast<GLsizei>(height));
}

void Texture3::getPixelData(void* pixels, int level, Format format, Type type, unsigned int alignment) const
{
    internal::checkReadFormat(format);
    // readBack() reads whatever is bound at target_, so this texture is bound first unless it
    // already is.
    auto bound = internal::ScopedBinding::UnlessBound(*this);
    readBack(pixels, level, format, type, alignment);
    bound.restore();
}

void Texture3::getPixelData(Buffer* buffer, int offset, int level, Format format, Type type,
                            unsigned int alignment) const
{
    internal::checkTransferBuffer(buffer);
    auto bound = internal::ScopedBinding::UnlessBound(*this);
    readBack(*buffer, static_cast<std::size_t>(offset), level, format, type, alignment);
    bound.restore();
}

std::size_t Texture3::pixelDataSize(int /*level*/, Format format, Type type) const
{
    return packedSize(format, type);
}

void Texture3::setWrap(WrapMode s, WrapMode t, WrapMode r)
{
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_WRAP_S, static_cast<GLint>(WrapMode2GL(s)));
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_WRAP_T, static_cast<GLint>(WrapMode2GL(t)));
    // On GL_TEXTURE_2D_ARRAY the third coordinate selects the layer, which OpenGL clamps, so `r`
    // has no effect there.
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_WRAP_R, static_cast<GLint>(WrapMode2GL(r)));
}

void Texture3::subImage(int level, int xoffset, int yoffset, int zoffset, std::size_t width,
                        std::size_t height, std::size_t depth, Format format, Type type, const void* pixels,
                        const PixelUnpackParameters& params)
{
    internal::checkUploadRegion(*this, level, width, height, depth);
    internal::ScopedPixelStore pixelStore(params);
    QOR_GL_CALL(TexSubImage3D, target_, level, xoffset, yoffset, zoffset, static_cast<GLsizei>(width),
                static_cast<GLsizei>(height), static_cast<GLsizei>(depth), Format2GL(format), Type2GL(type),
                pixels);
    pixelStore.restore();
}

void Texture3::subImage(int level, int xoffset, int yoffset, int zoffset, std::size_t width,
                        std::size_t height, std::size_t depth, Format format, Type type, Buffer* buffer,
                        std::size_t offset, const PixelUnpackParameters& params)
{
    internal::checkUploadRegion(*this, level, width, height, depth);
    // Both checks come before any state changes, and this one also before *buffer, since it
    // refuses a null pointer.
    internal::checkUploadBuffer(buffer, offset);
    internal::ScopedPixelStore pixelStore(params);
    internal::ScopedBinding binding(internal::asUnpackBuffer(*buffer));
    QOR_GL_CALL(TexSubImage3D, target_, level, xoffset, yoffset, zoffset, static_cast<GLsizei>(width),
                static_cast<GLsizei>(height), static_cast<GLsizei>(depth), Format2GL(format), Type2GL(type),
                internal::bufferOffset(offset));
    binding.restore();
    pixelStore.restore();
}

} // namespace QOR::OGL
