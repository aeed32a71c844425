#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Texture2.h"

#include <cstddef>

namespace QOR::OGL {

/// A two-dimensional texture (GL_TEXTURE_2D).
class QOR_API Texture2D : public Texture2 {
public:
    /// Allocates level 0, or with `mipmaps` every level down to one texel, with undefined contents.
    /// @param clientStorage normally null. It is not initial data (subImage() uploads that), but memory that
    ///        OpenGL keeps using as the texture's storage, and that must outlive the texture.
    /// @throws InternalException if an extent does not fit a GLsizei, or is no power of two where the context
    ///         needs one, or if there is client storage without GL_APPLE_client_storage.
    Texture2D(InternalFormat format, std::size_t width, std::size_t height, bool mipmaps,
              void* clientStorage);
    ~Texture2D() override;

    /// True, since every context has these textures.
    static bool IsSupported();
    static bool isSupported() { return IsSupported(); }
};

} // namespace QOR::OGL
