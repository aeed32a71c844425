/*
 * Adds the OpenGL error number to a LogicalException, and lets code that knows only the base copy
 * the whole object through clone().
 */
#include "qor/qor_ogl/ExceptionOGL.h"

#include "qor/core/memory/QORMemory.h"

namespace QOR::OGL {

ExceptionOGL::ExceptionOGL(const char* file, unsigned int line, const char* message, unsigned int errorNumber)
    : LogicalException(file, static_cast<int>(line), message), errorNumber_(errorNumber)
{}

ExceptionOGL::~ExceptionOGL() = default;

ExceptionOGL* ExceptionOGL::clone() const
{
    return QOR_NEW(ExceptionOGL, *this);
}

} // namespace QOR::OGL
