#include "qor/qor_ogl/extensionator/NextInterceptor.h"

#include "qor/core/exceptions/InternalException.h"

namespace QOR::OGL::internal {

void throwNoNextInterceptor(const char* file, unsigned int line)
{
    throw InternalException(file, static_cast<int>(line),
                            "The decorator has no next interceptor to hand the call to");
}

} // namespace QOR::OGL::internal
