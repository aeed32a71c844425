#pragma once

// What the members of OpenGLErrorChecker do before and after they call the driver. It is out of line to keep
// the 2,423 of them small.

#include "qor/qor_ogl/extensionator/FunctionTable.h"

#include <atomic>

/// The last step of a member of OpenGLErrorChecker.
#define QOR_GL_CHECK(file, line) ::QOR::OGL::internal::checkError(inBeginEnd_, file, line)

namespace QOR::OGL::internal {

/// The content of a slot in the table of the calling thread's current context; never null.
/// @throws InternalException with the given position if there is nothing to call.
FunctionTable::Address currentAddress(const char* file, unsigned int line, Slot slot);

/// Like currentAddress(), as a pointer of the entry point's own type.
template <class Function>
Function entryPoint(const char* file, unsigned int line, Slot slot)
{
    return reinterpret_cast<Function>(currentAddress(file, line, slot));
}

/// Reads glGetError once.
/// @throws ExceptionOGL with the given position if it answers an error.
void throwPendingError(const char* file, unsigned int line);

/// Like throwPendingError(), unless a glBegin is open.
void checkError(const std::atomic<bool>& inBeginEnd, const char* file, unsigned int line);

} // namespace QOR::OGL::internal
