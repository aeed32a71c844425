/*
 * Reads integer state from OpenGL and narrows sizes to its signed 32-bit type.
 */
#include "qor/qor_ogl/ogl/internal/Integers.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"

#include <limits>

namespace QOR::OGL::internal {

int getInteger(unsigned int name)
{
    GLint value = 0;
    QOR_GL_CALL(GetIntegerv, name, &value);
    return value;
}

int toGLint(std::size_t value, const char* what)
{
    // Compared before the cast, which would lose the excess: 2147483647 passes, 2147483648 throws.
    if (value > static_cast<std::size_t>(std::numeric_limits<GLint>::max()))
        QOR_THROW_MSG(what << " (" << value << ") does not fit a 32-bit integer");
    return static_cast<GLint>(value);
}

} // namespace QOR::OGL::internal
