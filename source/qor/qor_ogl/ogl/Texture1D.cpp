/*
 * Fixes the target to GL_TEXTURE_1D and leaves allocating the levels to Texture1.
 */
#include "qor/qor_ogl/ogl/Texture1D.h"

namespace QOR::OGL {

Texture1D::Texture1D(InternalFormat format, std::size_t width, bool mipmaps)
    : Texture1(TARGET_1D, BINDING_1D, format, width, mipmaps)
{}

Texture1D::~Texture1D() = default;

} // namespace QOR::OGL
