#pragma once

#include "qor/Export.h"

namespace QOR::OGL::internal {

/// The throwing path of the decorators' next(), in either chain.
[[noreturn]] QOR_API void throwNoNextInterceptor(const char* file, unsigned int line);

} // namespace QOR::OGL::internal
