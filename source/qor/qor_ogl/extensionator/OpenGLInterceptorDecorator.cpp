/*
 * Defines the decorator's destructor, which leaves the next interceptor alone.
 */
#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"

namespace QOR::OGL {

OpenGLInterceptorDecorator::~OpenGLInterceptorDecorator() = default;

} // namespace QOR::OGL
