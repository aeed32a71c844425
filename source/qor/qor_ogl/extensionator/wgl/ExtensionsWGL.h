#pragma once

#include "qor/Export.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/extensionator/OpenGLExtension.h"

/// @name The entry points of the WGL extensions
/// One pointer for each, to be called directly: _wcgmSwapIntervalEXT for wglSwapIntervalEXT. A pointer is
/// null until its extension is loaded, which the extension manager does for those that its device reports.
/// The pointers are shared by all devices and threads: the last load wins, and nothing resets them.
/// @{
#include "qor/qor_ogl/extensionator/wgl/PointersWGL.inc"
/// @}

namespace QOR::OGL {

/// The identifier of the WGL extension with exactly this name, else OPENGL_EXTENSION_UNKNOWN.
QOR_API OpenGLExtension nameToEnumWGL(const char* name);

/// Looks up every entry point of a WGL extension for the calling thread's current context, through the WGL
/// chain, and stores the answers, null or not.
/// @return whether all were found; false for an identifier that is no WGL extension.
QOR_API bool initializeWGL(OpenGLExtension id);

/// @name The loaders
/// initializeWGL() for one extension that has entry points: init_WGL_EXT_swap_control().
/// @{
#include "qor/qor_ogl/extensionator/wgl/LoadersWGL.inc"
/// @}

namespace internal {

/// Asks the WGL chain for an entry point.
PROC lookUpWGL(const char* name);

/// Stores what lookUpWGL() answers, and tells whether that is an address.
template <class Function>
bool loadWGL(Function& pointer, const char* name)
{
    pointer = System::functionCast<Function>(lookUpWGL(name));
    return pointer != nullptr;
}

} // namespace internal
} // namespace QOR::OGL
