#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture2.h"

#include <cstddef>

namespace QOR::OGL {

/// A two-dimensional texture without mipmaps that is addressed in texels (GL_TEXTURE_RECTANGLE).
class QOR_API TextureRECT : public Texture2 {
public:
    /// Allocates the texture with undefined contents. `clientStorage` and the refusals are those of
    /// Texture2D.
    TextureRECT(InternalFormat format, std::size_t width, std::size_t height, void* clientStorage);
    ~TextureRECT() override;

    /// Whether the current context has GL_ARB_texture_rectangle.
    static bool IsSupported();
    static bool isSupported() { return IsSupported(); }
};

} // namespace QOR::OGL
