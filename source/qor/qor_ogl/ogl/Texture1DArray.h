#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture2.h"

#include <cstddef>

namespace QOR::OGL {

/// An array of one-dimensional layers (GL_TEXTURE_1D_ARRAY), which the operations count as its height.
///
/// TextureUnit has no operation for this class: bind it with glBindTexture(target(), objectID()).
class QOR_API Texture1DArray : public Texture2 {
public:
    /// Allocates level 0, or with `mipmaps` every level down to the width 1, each with all layers.
    /// @throws InternalException if the width or the layer count does not fit a GLsizei, or is no power of
    ///         two where the context needs one.
    Texture1DArray(InternalFormat format, std::size_t width, std::size_t layers, bool mipmaps);
    ~Texture1DArray() override;

    /// 1, on every level.
    std::size_t depth(unsigned int level) const override;
};

} // namespace QOR::OGL
