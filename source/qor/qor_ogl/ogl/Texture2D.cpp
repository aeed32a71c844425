/*
 * Fixes the target to GL_TEXTURE_2D and leaves allocation, with or without client storage, to the
 * Texture2 constructor.
 */
#include "qor/qor_ogl/ogl/Texture2D.h"

namespace QOR::OGL {

Texture2D::Texture2D(InternalFormat format, std::size_t width, std::size_t height, bool mipmaps,
                     void* clientStorage)
    : Texture2(TARGET_2D, BINDING_2D, format, width, height, mipmaps, clientStorage)
{}

Texture2D::~Texture2D() = default;

bool Texture2D::IsSupported()
{
    return true;
}

} // namespace QOR::OGL
