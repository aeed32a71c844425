#pragma once

// The system's OpenGL, GLU and WGL declarations, with the types and enumerants of all extensions. Include
// this in place of the GL headers: it may stand before or after them.

#include "qor/platform/Platform.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#ifdef _WIN32
#include <GL/wglext.h>
#else
#include "qor/platform/linux/WGLExtensions.h"
#endif

// These names are enumerators of QOR::OGL::OpenGLExtension. The headers above have include guards, so a host
// that includes them again does not bring the macros back.
#undef GL_VERSION_1_2
#undef GL_VERSION_1_3
#undef GL_VERSION_1_4
#undef GL_VERSION_1_5
#undef GL_VERSION_2_0
#undef GL_VERSION_2_1
#undef GL_VERSION_3_0
#undef GL_VERSION_3_1
#undef GL_VERSION_3_2
#undef GL_VERSION_3_3
#undef GL_VERSION_4_0
#undef GL_VERSION_4_1
#undef GL_VERSION_4_2
#undef GL_VERSION_4_3
#undef GL_VERSION_4_4
