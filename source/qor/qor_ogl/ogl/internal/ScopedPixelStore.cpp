#include "qor/qor_ogl/ogl/internal/ScopedPixelStore.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/PixelUnpackParameters.h"

namespace QOR::OGL::internal {

// Both constructors delegate, so that the destructor runs when they fail after the push.
ScopedPixelStore::ScopedPixelStore(const PixelUnpackParameters& params) : ScopedPixelStore()
{
    push();
    params.apply();
}

ScopedPixelStore::ScopedPixelStore(unsigned int parameter, unsigned int alignment) : ScopedPixelStore()
{
    if (alignment != 1 && alignment != 2 && alignment != 4 && alignment != 8)
        QOR_THROW_MSG("Invalid row byte alignment (must be of 1, 2, 4, or 8).");
    push();
    QOR_GL_CALL(PixelStorei, parameter, static_cast<GLint>(alignment));
}

ScopedPixelStore::~ScopedPixelStore()
{
    if (pushed_)
        ignoreFailure([this] { restore(); });
}

void ScopedPixelStore::restore()
{
    // A pop that fails is not repeated: a second one could take the host's own state off the stack.
    pushed_ = false;
    QOR_GL_CALL(PopClientAttrib);
}

void ScopedPixelStore::push()
{
    try {
        QOR_GL_CALL(PushClientAttrib, GL_CLIENT_PIXEL_STORE_BIT);
    } catch (const ExceptionOGL& error) {
        // Any other error is one that the host left pending, and the push has taken place.
        pushed_ = error.errorNumber() != GL_STACK_OVERFLOW && error.errorNumber() != GL_OUT_OF_MEMORY;
        throw;
    }
    pushed_ = true;
}

} // namespace QOR::OGL::internal
