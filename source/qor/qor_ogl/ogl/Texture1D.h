#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture1.h"

#include <cstddef>

namespace QOR::OGL {

/// A one-dimensional texture (GL_TEXTURE_1D).
class QOR_API Texture1D : public Texture1 {
public:
    /// Allocates level 0, or with `mipmaps` every level down to one texel, with undefined contents.
    /// @throws InternalException if the width does not fit a GLsizei, or is no power of two where the context
    ///         needs one.
    Texture1D(InternalFormat format, std::size_t width, bool mipmaps);
    ~Texture1D() override;
};

} // namespace QOR::OGL
