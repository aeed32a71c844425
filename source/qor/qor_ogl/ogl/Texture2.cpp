/*
 * Allocates textures with two extents, on request over the caller's memory, and moves texels to
 * and from them. The constructor binds the texture before allocate(), which relies on it, since
 * setWrap() throws for an unbound one. Read-backs check the binding too, while copies and uploads
 * act on whatever is bound at target_. Uploads apply the caller's unpack parameters only around
 * the one OpenGL call. For GL_TEXTURE_1D_ARRAY the height is a layer count and stays out of the
 * mipmap arithmetic.
 */
#include "qor/qor_ogl/ogl/Texture2.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/internal/PixelTransfer.h"
#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"
#include "qor/qor_ogl/ogl/internal/ScopedPixelStore.h"
#include "qor/qor_ogl/ogl/internal/TextureLevels.h"

#include <algorithm>

namespace QOR::OGL {
namespace {

void setClientStorage(bool enable)
{
    // The hint is set on the rectangle target, whatever the texture's own target is.
    QOR_GL_CALL(TexParameteri, GL_TEXTURE_RECTANGLE, GL_TEXTURE_STORAGE_HINT_APPLE,
                enable ? GL_STORAGE_CACHED_APPLE : GL_STORAGE_PRIVATE_APPLE);
    // This is context state, not part of the texture: left on, it would make later glTexImage2D
    // calls for other textures keep pointers to client memory as well.
    QOR_GL_CALL(PixelStorei, GL_UNPACK_CLIENT_STORAGE_APPLE, enable ? GL_TRUE : GL_FALSE);
}

} // namespace

Texture2::Texture2(Target target, TargetBinding binding, InternalFormat format, std::size_t width,
                   std::size_t height, bool mipmaps, void* clientStorage)
    : Texture(target, binding, format, width, height, 1), clientStorage_(clientStorage)
{
    const ExtensionManager* manager = ExtensionManager::Instance();
    const bool anyExtents =
        manager->supportsNonPowerOfTwoTextures() || manager->isSupported(GL_ARB_TEXTURE_RECTANGLE);
    // Extents of 128 by 64 pass everywhere, while 100 by 64 throws if the context has neither
    // feature. ~Texture() then deletes the name, as the base is already complete.
    if (!anyExtents && !internal::hasPowerOfTwoExtents(*this))
        QOR_THROW_MSG("Texture2::ctor hardware only supports power of two textures");

    internal::ScopedBinding bound(*this);
    if (!clientStorage_) {
        allocate(mipmaps);
    } else {
        QOR_ASSERT(ExtensionManager::Instance()->isSupported(GL_APPLE_CLIENT_STORAGE));
        // Set up before the hint goes on, so that a throw from the calls below switches it off
        // again. Being declared after `bound`, it is destroyed first, while the guard for the
        // binding still exists.
        ScopeExit disableOnFailure([] { setClientStorage(false); });
        setClientStorage(true);
        allocate(mipmaps);
        setClientStorage(false);
        disableOnFailure.dismiss();
    }
    bound.restore();
}

Texture2::~Texture2() = default;

void Texture2::allocate(bool mipmaps)
{
    const bool layered = target_ == GL_TEXTURE_1D_ARRAY;
    // Layers do not shrink. A width of 4 with 64 layers gives three levels, 4, 2 and 1 wide, with
    // 64 layers each; counting the layers as an extent would give seven.
    const int levels = internal::levelCount(mipmaps, layered ? width_ : std::max(width_, height_));
    for (int level = 0; level < levels; ++level) {
        QOR_GL_CALL(TexImage2D, target_, level, static_cast<GLint>(InternalFormat2GL(internalFormat_)),
                    internal::levelExtent(width_, level), internal::levelExtent(height_, layered ? 0 : level),
                    0, getGLFormat(internalFormat_), GL_UNSIGNED_BYTE, clientStorage_);
    }
    setFilter(FILTER_NEAREST, FILTER_NEAREST);
    const WrapMode wrap = internal::defaultWrapMode();
    setWrap(wrap, wrap);
}

void Texture2::copyTexSubImage(int level, int xoffset, int yoffset, int x, int y, std::size_t width,
                               std::size_t height)
{
    internal::checkCopyRegion(*this, level, width, height);
    QOR_GL_CALL(CopyTexSubImage2D, target_, level, xoffset, yoffset, x, y, static_cast<GLsizei>(width),
                static_cast<GLsizei>(height));
}

void Texture2::getPixelData(void* pixels, int level, Format format, Type type, unsigned int alignment) const
{
    internal::checkBound(*this, "Texture must be bound");
    internal::checkReadFormat(format);
    readBack(pixels, level, format, type, alignment);
}

void Texture2::getPixelData(Buffer* buffer, std::size_t offset, int level, Format format, Type type,
                            unsigned int alignment) const
{
    internal::checkBound(*this, "Texture must be bound");
    internal::checkTransferBuffer(buffer);
    internal::checkReadFormat(format);
    readBack(*buffer, offset, level, format, type, alignment);
}

std::size_t Texture2::pixelDataSize(int /*level*/, Format format, Type type) const
{
    // Rows are counted without padding: 3 by 2 pixels of FORMAT_RGB and TYPE_UNSIGNED_BYTE take 18
    // bytes. A read-back with the alignment 4 starts its rows 12 bytes apart and ends at byte 21,
    // so it needs more than this.
    return packedSize(format, type);
}

void Texture2::setWrap(WrapMode s, WrapMode t)
{
    internal::checkBound(*this, "Texture must be enabled (bound & active)");
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_WRAP_S, static_cast<GLint>(WrapMode2GL(s)));
    // On GL_TEXTURE_1D_ARRAY the second coordinate selects the layer, which OpenGL clamps, so `t`
    // has no effect there.
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_WRAP_T, static_cast<GLint>(WrapMode2GL(t)));
}

void Texture2::subImage(int level, int xoffset, int yoffset, std::size_t width, std::size_t height,
                        Format format, Type type, const void* pixels, const PixelUnpackParameters& params)
{
    // The limits are those of level 0: on an 8 by 8 texture a width of 8 passes for level 1 too,
    // and it is OpenGL that refuses it.
    internal::checkUploadRegion(*this, level, width, height);
    internal::ScopedPixelStore pixelStore(params);
    QOR_GL_CALL(TexSubImage2D, target_, level, xoffset, yoffset, static_cast<GLsizei>(width),
                static_cast<GLsizei>(height), Format2GL(format), Type2GL(type), pixels);
    pixelStore.restore();
}

void Texture2::subImage(int level, int xoffset, int yoffset, std::size_t width, std::size_t height,
                        Format format, Type type, Buffer* buffer, std::size_t offset,
                        const PixelUnpackParameters& params)
{
    internal::checkUploadRegion(*this, level, width, height);
    internal::checkUploadBuffer(buffer, offset);
    internal::ScopedPixelStore pixelStore(params);
    internal::ScopedBinding binding(internal::asUnpackBuffer(*buffer));
    QOR_GL_CALL(TexSubImage2D, target_, level, xoffset, yoffset, static_cast<GLsizei>(width),
                static_cast<GLsizei>(height), Format2GL(format), Type2GL(type),
                internal::bufferOffset(offset));
    binding.restore();
    pixelStore.restore();
}

} // namespace QOR::OGL
