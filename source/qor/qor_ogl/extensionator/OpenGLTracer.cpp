#include "qor/qor_ogl/extensionator/OpenGLTracer.h"

// The operations are generated from the catalog, by tools/generate/emitters/tracer.py.

namespace QOR::OGL {

OpenGLTracer::OpenGLTracer(std::ostream& out, OpenGLInterceptor* next)
    : OpenGLInterceptorDecorator(next), outputStream_(&out)
{}

OpenGLTracer::~OpenGLTracer() = default;

} // namespace QOR::OGL
