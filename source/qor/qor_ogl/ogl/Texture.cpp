#include "qor/qor_ogl/ogl/Texture.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/BufferOGL.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"
#include "qor/qor_ogl/ogl/internal/PixelTransfer.h"
#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"
#include "qor/qor_ogl/ogl/internal/ScopedPixelStore.h"

#include <limits>

namespace QOR::OGL {
namespace {

std::size_t halved(std::size_t extent, unsigned int times)
{
    return times < std::numeric_limits<std::size_t>::digits ? extent >> times : 0;
}

void deleteTexture(GLuint name)
{
    if (name != 0)
        QOR_GL_CALL(DeleteTextures, 1, &name);
}

} // namespace

Texture::Texture(Target target, TargetBinding binding, InternalFormat format, std::size_t width,
                 std::size_t height, std::size_t depth)
    : Object(Target2GL(target), TargetBinding2GL(binding)), internalFormat_(format), width_(width),
      height_(height), depth_(depth)
{
    for (const std::size_t extent : {width, height, depth})
        internal::toGLint(extent, "A texture extent");

    ScopeExit deleteOnFailure([this] { deleteTexture(objectID_); });
    QOR_GL_CALL(GenTextures, 1, &objectID_);
    if (objectID_ == 0)
        QOR_THROW_MSG("Texture:: contructor failed to allocate new GPU texture resource");
    deleteOnFailure.dismiss();
}

Texture::~Texture()
{
    ignoreFailure([this] { deleteTexture(objectID_); });
}

std::size_t Texture::width(unsigned int level) const
{
    return halved(width_, level);
}

std::size_t Texture::height(unsigned int level) const
{
    return target_ == GL_TEXTURE_1D_ARRAY ? height_ : halved(height_, level);
}

std::size_t Texture::depth(unsigned int level) const
{
    return halved(depth_, level);
}

std::size_t Texture::channels() const
{
    return Channels(internalFormat_);
}

int Texture::sizeInBytes() const
{
    if (sizeInBytes_ == kUnknownSize)
        sizeInBytes_ = SizeInBytes(internalFormat_, width_, height_, depth_);
    return internal::toGLint(sizeInBytes_, "The size of the texture in bytes");
}

void Texture::setFilter(Filter minFilter, Filter magFilter)
{
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(Filter2GL(minFilter)));
    QOR_GL_CALL(TexParameteri, target_, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(Filter2GL(magFilter)));
}

void Texture::setBorderColor(const float* color)
{
    QOR_ENFORCE(color != NULL);
    QOR_GL_CALL(TexParameterfv, target_, GL_TEXTURE_BORDER_COLOR, color);
}

void Texture::enableAutoMIPGeneration(bool enable)
{
    QOR_GL_CALL(TexParameteri, target_, GL_GENERATE_MIPMAP, enable ? GL_TRUE : GL_FALSE);
}

bool Texture::SupportsAutoMIPGeneration()
{
    const ExtensionManager* manager = ExtensionManager::Instance();
    if (manager->isSupported(GL_SGIS_GENERATE_MIPMAP))
        return true;
    // The parameter came with OpenGL 1.4 and was deprecated by 3.0.
    return manager->majorVersion() == 1 ? manager->minorVersion() >= 4 : manager->majorVersion() == 2;
}

bool Texture::IsTargetSupported(unsigned int target)
{
    if (target == GL_TEXTURE_RECTANGLE)
        return ExtensionManager::Instance()->isSupported(GL_ARB_TEXTURE_RECTANGLE);
    if (target == GL_TEXTURE_1D_ARRAY || target == GL_TEXTURE_2D_ARRAY)
        return ExtensionManager::Instance()->isSupported(GL_EXT_TEXTURE_ARRAY);
    return target == GL_TEXTURE_1D || target == GL_TEXTURE_2D || target == GL_TEXTURE_3D;
}

void Texture::PushAndSetReadbackByteAlignment(unsigned int alignment)
{
    internal::ScopedPixelStore(GL_PACK_ALIGNMENT, alignment).dismiss();
}

void Texture::PushAndSetTransferByteAlignment(unsigned int alignment)
{
    internal::ScopedPixelStore(GL_UNPACK_ALIGNMENT, alignment).dismiss();
}

void Texture::PopPixelTransferModes()
{
    QOR_GL_CALL(PopClientAttrib);
}

void Texture::readBack(void* pixels, int level, Format format, Type type, unsigned int alignment) const
{
    internal::ScopedPixelStore pixelStore(GL_PACK_ALIGNMENT, alignment);
    QOR_GL_CALL(GetTexImage, target_, level, Format2GL(format), Type2GL(type), pixels);
    pixelStore.restore();
}

void Texture::readBack(Buffer& buffer, std::size_t offset, int level, Format format, Type type,
                       unsigned int alignment) const
{
    internal::ScopedPixelStore pixelStore(GL_PACK_ALIGNMENT, alignment);
    internal::ScopedBinding binding(internal::asPackBuffer(buffer));
    QOR_GL_CALL(GetTexImage, target_, level, Format2GL(format), Type2GL(type),
                internal::bufferOffset(offset));
    binding.restore();
    pixelStore.restore();
}

} // namespace QOR::OGL
