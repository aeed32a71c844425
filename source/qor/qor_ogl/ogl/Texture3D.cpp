/*
 * Ties Texture3 to the three-dimensional target: both constructors pass TARGET_3D with its
 * matching BINDING_3D and leave the allocation, the upload and the checks to the base class.
 */
#include "qor/qor_ogl/ogl/Texture3D.h"

namespace QOR::OGL {

Texture3D::Texture3D(InternalFormat format, std::size_t width, std::size_t height, std::size_t depth,
                     bool mipmaps)
    : Texture3(TARGET_3D, BINDING_3D, format, width, height, depth, mipmaps)
{}

Texture3D::Texture3D(InternalFormat internalFormat, int level, std::size_t width, std::size_t height,
                     std::size_t depth, Format format, Type type, const void* pixels,
                     const PixelUnpackParameters& params)
    : Texture3(TARGET_3D, BINDING_3D, internalFormat, level, width, height, depth, format, type, pixels,
               params)
{}

Texture3D::~Texture3D() = default;

bool Texture3D::IsSupported()
{
    // Three-dimensional textures belong to core OpenGL, so there is no extension to ask for.
    return true;
}

} // namespace QOR::OGL
