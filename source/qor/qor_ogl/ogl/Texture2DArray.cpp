/*
 * Passes the layer count to Texture3 as the depth, and overrides depth() so that the count is not
 * halved from level to level.
 */
#include "qor/qor_ogl/ogl/Texture2DArray.h"

namespace QOR::OGL {

Texture2DArray::Texture2DArray(InternalFormat format, std::size_t width, std::size_t height,
                               std::size_t layers, bool mipmaps)
    : Texture3(TARGET_2D_ARRAY, BINDING_2D_ARRAY, format, width, height, layers, mipmaps)
{}

Texture2DArray::~Texture2DArray() = default;

std::size_t Texture2DArray::depth(unsigned int /*level*/) const
{
    return depth_;
}

} // namespace QOR::OGL
