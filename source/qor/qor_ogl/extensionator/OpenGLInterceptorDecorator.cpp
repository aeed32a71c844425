#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"

#include "qor/core/exceptions/InternalException.h"

namespace QOR::OGL {

OpenGLInterceptorDecorator::~OpenGLInterceptorDecorator() = default;

void OpenGLInterceptorDecorator::ThrowUnlinked(const char* file, unsigned int line)
{
    throw InternalException(file, static_cast<int>(line),
                            "The decorator has no next interceptor to hand the call to");
}

} // namespace QOR::OGL
