#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/BufferOGL.h"
#include "qor/qor_ogl/ogl/Renderbuffer.h"
#include "qor/qor_ogl/ogl/Texture.h"

namespace QOR::OGL::internal {
namespace {

void bindBuffer(GLenum target, GLuint name)
{
    QOR_GL_CALL(BindBuffer, target, name);
}

void bindRenderbuffer(GLenum target, GLuint name)
{
    QOR_GL_CALL(BindRenderbufferEXT, target, name);
}

void bindTexture(GLenum target, GLuint name)
{
    QOR_GL_CALL(BindTexture, target, name);
}

} // namespace

void checkBound(const Object& object, const char* refusal)
{
    QOR_ASSERT_TEXT(object.isBound(), refusal);
}

ScopedBinding::ScopedBinding(BindFunction bind, unsigned int target, unsigned int previous)
    : bind_(bind), target_(target), previous_(previous)
{}

// Having delegated, this constructor runs the destructor if the bind takes effect and then throws.
ScopedBinding::ScopedBinding(BindFunction bind, const Object& object, bool evenIfBound)
    : ScopedBinding(bind, object.target(), object.getBoundID())
{
    changed_ = evenIfBound || previous_ != object.objectID();
    if (changed_)
        bind_(target_, object.objectID());
}

ScopedBinding::ScopedBinding(const Buffer& buffer) : ScopedBinding(bindBuffer, buffer, true) {}

ScopedBinding::ScopedBinding(const Renderbuffer& renderbuffer)
    : ScopedBinding(bindRenderbuffer, renderbuffer, true)
{}

ScopedBinding::ScopedBinding(const Texture& texture) : ScopedBinding(bindTexture, texture, true) {}

ScopedBinding::~ScopedBinding()
{
    ignoreFailure([this] { restore(); });
}

ScopedBinding ScopedBinding::UnlessBound(const Texture& texture)
{
    return {bindTexture, texture, false};
}

void ScopedBinding::restore()
{
    if (changed_)
        bind_(target_, previous_);
    changed_ = false;
}

} // namespace QOR::OGL::internal
