/*
 * Manages an OpenGL framebuffer object and the textures and renderbuffers attached to it. OpenGL
 * acts on whichever framebuffer is bound, so attaching, detaching, statusOkay() and unbind() first
 * check that it is this one; the caller has to call bind() before them. A colour index is checked
 * against the driver's limit before it is added to GL_COLOR_ATTACHMENT0_EXT. Detaching means
 * attaching the name 0 at the same point.
 */
#include "qor/qor_ogl/ogl/Framebuffer.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/extensionator/TokenName.h"
#include "qor/qor_ogl/ogl/Renderbuffer.h"
#include "qor/qor_ogl/ogl/Texture2.h"
#include "qor/qor_ogl/ogl/Texture2DArray.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"
#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"

namespace QOR::OGL {
namespace {

constexpr const char* kBindToAttach = "Framebuffer Objects must be bound to attach objects";
constexpr const char* kBindToDetach = "Framebuffer Object must be bound before detaching objects";

void deleteFramebuffer(GLuint name)
{
    // The name 0 stands for no object, so there is nothing to ask of OpenGL.
    if (name != 0)
        QOR_GL_CALL(DeleteFramebuffersEXT, 1, &name);
}

// Indices start at 0: where 8 attachments are supported, 7 passes and 8 throws.
void checkColorIndex(unsigned int n)
{
    if (n >= Framebuffer::MaxColorAttachments())
        QOR_THROW_MSG("Invalid color buffer attachment only " << Framebuffer::MaxColorAttachments()
                                                              << " attachments supported with " << n
                                                              << " requested");
}

void checkTextureAttachment(const Framebuffer& framebuffer, const Texture* texture, unsigned int n)
{
    QOR_ASSERT_TEXT(texture, "Enforce poTex != NULL");
    if (texture->isBound())
        QOR_THROW_MSG("Texture cannot be bound during attachment to framebuffer object");
    internal::checkBound(framebuffer, kBindToAttach);
    checkColorIndex(n);
}

} // namespace

Framebuffer::Framebuffer() : Object(GL_FRAMEBUFFER_EXT, GL_FRAMEBUFFER_BINDING_EXT)
{
    QOR_ASSERT(IsSupported());
    // Set up before the name is generated, because the destructor does not run when the
    // constructor throws; a failure after that point still deletes the name.
    ScopeExit deleteOnFailure([this] { deleteFramebuffer(objectID_); });
    QOR_GL_CALL(GenFramebuffersEXT, 1, &objectID_);
    QOR_ASSERT(objectID_ != 0);
    deleteOnFailure.dismiss();
}

Framebuffer::~Framebuffer()
{
    ignoreFailure([this] { deleteFramebuffer(objectID_); });
}

void Framebuffer::bind()
{
    QOR_GL_CALL(BindFramebufferEXT, target_, objectID_);
}

void Framebuffer::unbind()
{
    // Without this check, the call below could take another framebuffer off the target.
    internal::checkBound(*this, "Framebuffer object must be bound before calling unbind()");
    QOR_GL_CALL(BindFramebufferEXT, target_, 0);
}

bool Framebuffer::statusOkay(unsigned int* status) const
{
    internal::checkBound(*this, "Framebuffer object must be bound before calling statusOkay()");
    const GLenum answer = QOR_GL_CALL(CheckFramebufferStatusEXT, target_);
    // Written for an incomplete framebuffer too, so that the caller can learn the reason.
    if (status)
        *status = answer;
    return answer == GL_FRAMEBUFFER_COMPLETE_EXT;
}

void Framebuffer::attach(Texture2* texture, unsigned int level, unsigned int n)
{
    checkTextureAttachment(*this, texture, n);
    QOR_GL_CALL(FramebufferTexture2DEXT, target_, GL_COLOR_ATTACHMENT0_EXT + n, texture->target(),
                texture->objectID(), static_cast<GLint>(level));
}

void Framebuffer::attach(Texture2DArray* texture, unsigned int layer, unsigned int level, unsigned int n)
{
    checkTextureAttachment(*this, texture, n);
    // All mipmap levels of an array texture have the same number of layers, so level 0 answers for
    // each; with 4 layers, 3 is the last valid index.
    if (layer >= texture->depth(0))
        QOR_THROW_MSG("Array Index too large");
    QOR_GL_CALL(FramebufferTextureLayer, target_, GL_COLOR_ATTACHMENT0_EXT + n, texture->objectID(),
                static_cast<GLint>(level), static_cast<GLint>(layer));
}

void Framebuffer::attach(Renderbuffer* renderbuffer, unsigned int n)
{
    QOR_ASSERT_TEXT(renderbuffer, "Enforce poBuffer != NULL");
    internal::checkBound(*this, kBindToAttach);
    setRenderbuffer(*renderbuffer, n, renderbuffer->objectID());
}

void Framebuffer::detach(Texture2* texture, unsigned int n)
{
    QOR_ASSERT_TEXT(texture, "Enforce poTex != NULL");
    internal::checkBound(*this, kBindToDetach);
    checkColorIndex(n);
    // The texture only supplies its target. Whatever is attached at n goes, whether or not it is
    // this texture.
    QOR_GL_CALL(FramebufferTexture2DEXT, target_, GL_COLOR_ATTACHMENT0_EXT + n, texture->target(), 0, 0);
}

void Framebuffer::detach(Renderbuffer* renderbuffer, unsigned int n)
{
    QOR_ASSERT_TEXT(renderbuffer, "Enforce poBuffer != NULL");
    internal::checkBound(*this, kBindToDetach);
    setRenderbuffer(*renderbuffer, n, 0);
}

/// Puts `name` at the points where `renderbuffer` belongs.
void Framebuffer::setRenderbuffer(const Renderbuffer& renderbuffer, unsigned int n, unsigned int name)
{
    checkColorIndex(n);
    const GLenum point = renderbuffer.attachment();
    // Colour has a row of attachment points, but depth and stencil have one each, so n has to be 0
    // for them.
    if (point != GL_COLOR_ATTACHMENT0_EXT && n != 0)
        QOR_THROW_MSG("Color buffer index is not supported with attachment:" << QOROGLTokenName(point));

    // For a colour buffer with n = 2 the sum is GL_COLOR_ATTACHMENT2_EXT; for the other kinds n is
    // 0 by now and the point stays as it is.
    QOR_GL_CALL(FramebufferRenderbufferEXT, target_, point + n, renderbuffer.target(), name);
    // A buffer that holds both is also put at the stencil point, and taken off it again when the
    // name is 0.
    if (renderbuffer.holdsDepthAndStencil())
        QOR_GL_CALL(FramebufferRenderbufferEXT, target_, GL_STENCIL_ATTACHMENT_EXT, renderbuffer.target(),
                    name);
}

bool Framebuffer::IsSupported()
{
    return ExtensionManager::Instance()->isSupported(GL_EXT_FRAMEBUFFER_OBJECT);
}

unsigned int Framebuffer::MaxColorAttachments()
{
    // Asked anew at each call, as the limit belongs to the context that is current.
    return static_cast<unsigned int>(internal::getInteger(GL_MAX_COLOR_ATTACHMENTS_EXT));
}

} // namespace QOR::OGL
