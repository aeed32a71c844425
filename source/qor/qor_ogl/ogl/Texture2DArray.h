#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture3.h"

#include <cstddef>

namespace QOR::OGL {

/// An array of two-dimensional layers (GL_TEXTURE_2D_ARRAY), which the operations count as its depth.
class QOR_API Texture2DArray : public Texture3 {
public:
    /// Allocates level 0, or with `mipmaps` every level down to 1 by 1, each with all layers.
    /// @throws InternalException if an extent or the layer count does not fit a GLsizei, or is no power of
    ///         two where the context needs one.
    Texture2DArray(InternalFormat format, std::size_t width, std::size_t height, std::size_t layers,
                   bool mipmaps);
    ~Texture2DArray() override;

    /// The layer count, on every level.
    std::size_t depth(unsigned int level) const override;
};

} // namespace QOR::OGL
