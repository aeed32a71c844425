/*
 * Passes the layer count to Texture2 as the height, with null client storage, so that depth_ stays
 * 1.
 */
#include "qor/qor_ogl/ogl/Texture1DArray.h"

namespace QOR::OGL {

Texture1DArray::Texture1DArray(InternalFormat format, std::size_t width, std::size_t layers, bool mipmaps)
    : Texture2(TARGET_1D_ARRAY, BINDING_1D_ARRAY, format, width, layers, mipmaps, nullptr)
{}

Texture1DArray::~Texture1DArray() = default;

std::size_t Texture1DArray::depth(unsigned int /*level*/) const
{
    return depth_;
}

} // namespace QOR::OGL
