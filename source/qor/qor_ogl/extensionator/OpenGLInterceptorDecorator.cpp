#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"

#include "qor/qor_ogl/extensionator/Notation.h"

namespace QOR::OGL {

OpenGLInterceptorDecorator::~OpenGLInterceptorDecorator() = default;

void OpenGLInterceptorDecorator::ThrowUnlinked(const char* file, unsigned int line)
{
    internal::throwNoNextInterceptor(file, line);
}

} // namespace QOR::OGL
