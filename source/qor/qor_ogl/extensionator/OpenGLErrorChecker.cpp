// The two operations that keep track of the glBegin/glEnd bracket. The others are generated.

#include "qor/qor_ogl/extensionator/OpenGLErrorChecker.h"

#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/extensionator/DriverCall.h"

namespace QOR::OGL {

OpenGLErrorChecker::OpenGLErrorChecker() = default;

OpenGLErrorChecker::~OpenGLErrorChecker() = default;

void OpenGLErrorChecker::cgmBegin(const char* file, unsigned int line, GLenum mode)
{
    if (inBeginEnd_.exchange(true, std::memory_order_relaxed))
        throw ExceptionOGL(file, line, "Unbalanced glBegin()!", GL_NO_ERROR);
    glBegin(mode);
}

void OpenGLErrorChecker::cgmEnd(const char* file, unsigned int line)
{
    if (!inBeginEnd_.exchange(false, std::memory_order_relaxed))
        throw ExceptionOGL(file, line, "Unbalanced glEnd()!", GL_NO_ERROR);
    glEnd();
    internal::throwPendingError(file, line);
}

} // namespace QOR::OGL
