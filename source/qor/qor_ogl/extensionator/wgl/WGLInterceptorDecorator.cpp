#include "qor/qor_ogl/extensionator/wgl/WGLInterceptorDecorator.h"

namespace QOR::OGL {

WGLInterceptorDecorator::~WGLInterceptorDecorator() = default;

} // namespace QOR::OGL
