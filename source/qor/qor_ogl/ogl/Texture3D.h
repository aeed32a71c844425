#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture3.h"

#include <cstddef>

namespace QOR::OGL {

/// A three-dimensional texture (GL_TEXTURE_3D).
///
/// The constructors throw InternalException if an extent does not fit a GLsizei, or is no power of two where
/// the context needs one.
class QOR_API Texture3D : public Texture3 {
public:
    /// Allocates level 0, or with `mipmaps` every level down to one texel, with undefined contents.
    Texture3D(InternalFormat format, std::size_t width, std::size_t height, std::size_t depth, bool mipmaps);

    /// Defines the level `level` and no other from `pixels`, read as `params` says (glTexImage3D).
    ///
    /// The extents are that level's, and are also what width(0), height(0) and depth(0) answer.
    Texture3D(InternalFormat internalFormat, int level, std::size_t width, std::size_t height,
              std::size_t depth, Format format, Type type, const void* pixels,
              const PixelUnpackParameters& params);

    ~Texture3D() override;

    /// True, without asking the context.
    static bool IsSupported();
};

} // namespace QOR::OGL
