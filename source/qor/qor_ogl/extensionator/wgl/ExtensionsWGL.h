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

/// Stores what the WGL chain answered for an entry point, and tells whether that is an address.
///
/// The caller asks the chain itself, so that a decorator sees the position of the statement that wants
/// the entry point: `storeWGL(pointer, QOR_WGL_CALL(GetProcAddress, "wglSwapIntervalEXT"))`.
template <class Function>
bool storeWGL(Function& pointer, PROC address)
{
    pointer = System::functionCast<Function>(address);
    return pointer != nullptr;
}

} // namespace internal
} // namespace QOR::OGL
