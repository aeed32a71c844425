#pragma once

#include <cstddef>

namespace QOR::OGL::internal {

/// One integer of the current context's state (glGetIntegerv).
int getInteger(unsigned int name);

/// `value` as a GLint or GLsizei.
/// @throws InternalException that names `what` if the value does not fit.
int toGLint(std::size_t value, const char* what);

} // namespace QOR::OGL::internal
