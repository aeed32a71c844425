#pragma once

#include "qor/Export.h"

// Both functions are pure: they need no context and no initialized library, and serve any thread.
extern "C" {

/// The name of an OpenGL enumerant, such as "GL_TEXTURE_2D", or "Unknown Token"; the text is static.
///
/// A value has one name, whatever it means where it is used: 4 is "GL_LINE_BIT", also as GL_TRIANGLES.
/// Combinations of bits are not taken apart.
QOR_API const char* QOROGLTokenName(unsigned int value);

/// "GL_FALSE" for 0 and "GL_TRUE" for any other value; the text is static.
QOR_API const char* QOROGLBoolToString(unsigned char value);
}
