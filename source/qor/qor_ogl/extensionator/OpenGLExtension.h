#pragma once

// Takes the macros GL_VERSION_1_2 to GL_VERSION_4_4 of the GL headers out of the way.
#include "qor/platform/OpenGL.h"

#include <cstdint>

namespace QOR::OGL {

/// The OpenGL versions from 1.2 to 4.4, then the OpenGL extensions and the WGL extensions that the library
/// knows. An enumerator is the published name in upper case: GL_VERSION_2_0, GL_EXT_FRAMEBUFFER_OBJECT,
/// WGL_EXT_SWAP_CONTROL.
enum OpenGLExtension : std::uint32_t {
#include "qor/qor_ogl/extensionator/OpenGLExtensions.inc"

    /// What the lookups by name answer for a name that they do not know.
    OPENGL_EXTENSION_UNKNOWN = 616
};

} // namespace QOR::OGL
