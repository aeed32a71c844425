#include "qor/qor_ogl/ogl/Renderbuffer.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/IsOneOf.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"
#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"

namespace QOR::OGL {
namespace {

// The unsized stencil format of the extension's drafts, which today's headers no longer name.
constexpr GLenum kStencilIndexEXT = GL_STENCIL_INDEX1_EXT - 1;

constexpr GLenum kDepthFormats[] = {GL_DEPTH_COMPONENT, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT24,
                                    GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT32F};
constexpr GLenum kDepthStencilFormats[] = {GL_DEPTH_STENCIL, GL_DEPTH24_STENCIL8, GL_DEPTH32F_STENCIL8};
constexpr GLenum kStencilFormats[] = {GL_STENCIL_INDEX,  kStencilIndexEXT,  GL_STENCIL_INDEX1,
                                      GL_STENCIL_INDEX4, GL_STENCIL_INDEX8, GL_STENCIL_INDEX16};

GLenum attachmentOf(GLenum format)
{
    if (isOneOf(format, kDepthFormats) || isOneOf(format, kDepthStencilFormats))
        return GL_DEPTH_ATTACHMENT_EXT;
    return isOneOf(format, kStencilFormats) ? GL_STENCIL_ATTACHMENT_EXT : GL_COLOR_ATTACHMENT0_EXT;
}

void checkExtent(const char* name, int extent)
{
    if (extent > Renderbuffer::MaxSize())
        QOR_THROW_MSG("Can't create renderbuffer of " << name << " " << extent << ", a max " << name << " of "
                                                      << Renderbuffer::MaxSize() << " is supported");
}

void deleteRenderbuffer(GLuint name)
{
    if (name != 0)
        QOR_GL_CALL(DeleteRenderbuffersEXT, 1, &name);
}

} // namespace

Renderbuffer::Renderbuffer(unsigned int format, int width, int height)
    : Object(GL_RENDERBUFFER_EXT, GL_RENDERBUFFER_BINDING_EXT), format_(format),
      attachment_(attachmentOf(format)), width_(width), height_(height)
{
    QOR_ASSERT(ExtensionManager::Instance()->isSupported(GL_EXT_FRAMEBUFFER_OBJECT));
    checkExtent("width", width_);
    checkExtent("height", height_);

    ScopeExit deleteOnFailure([this] { deleteRenderbuffer(objectID_); });
    QOR_GL_CALL(GenRenderbuffersEXT, 1, &objectID_);
    internal::ScopedBinding binding(*this);
    QOR_GL_CALL(RenderbufferStorageEXT, target_, format_, width_, height_);
    QOR_ASSERT(objectID_ != 0);
    unbind();
    binding.restore();
    deleteOnFailure.dismiss();
}

Renderbuffer::~Renderbuffer()
{
    ignoreFailure([this] { deleteRenderbuffer(objectID_); });
}

void Renderbuffer::bind()
{
    QOR_GL_CALL(BindRenderbufferEXT, target_, objectID_);
}

void Renderbuffer::unbind()
{
    internal::checkBound(*this, "Renderbuffer must be bound before calling unbind()");
    QOR_GL_CALL(BindRenderbufferEXT, target_, 0);
}

bool Renderbuffer::holdsDepthAndStencil() const
{
    return isOneOf(format_, kDepthStencilFormats);
}

bool Renderbuffer::IsSupported()
{
    return ExtensionManager::Instance()->isSupported(GL_EXT_FRAMEBUFFER_OBJECT);
}

int Renderbuffer::MaxSize()
{
    return internal::getInteger(GL_MAX_RENDERBUFFER_SIZE_EXT);
}

} // namespace QOR::OGL
