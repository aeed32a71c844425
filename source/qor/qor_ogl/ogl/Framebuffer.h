#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Object.h"

namespace QOR::OGL {

class Renderbuffer;
class Texture2;
class Texture2DArray;

/// A framebuffer object of GL_EXT_framebuffer_object, for rendering into textures and renderbuffers.
///
/// Bind it, attach images, check statusOkay(), draw, and unbind it. It neither owns nor remembers what is
/// attached.
///
/// Every attach() and detach() throws InternalException if its pointer is null, if this framebuffer is not
/// the bound one, or if the colour index `n` is not below MaxColorAttachments().
class QOR_API Framebuffer : public Object {
public:
    /// Creates an empty framebuffer and does not bind it (glGenFramebuffersEXT).
    /// @throws InternalException if IsSupported() is false.
    Framebuffer();

    /// Deletes the framebuffer, also while it is bound (glDeleteFramebuffersEXT).
    ~Framebuffer() override;

    /// Directs drawing and reading to this framebuffer (glBindFramebufferEXT).
    void bind();

    /// Directs drawing and reading back to the context's own surface.
    /// @throws InternalException if the framebuffer is not bound.
    void unbind();

    /// Whether the framebuffer is complete, and so can be drawn into (glCheckFramebufferStatusEXT).
    /// @param status unless null, receives OpenGL's status, which says what is wrong.
    /// @throws InternalException if the framebuffer is not bound.
    bool statusOkay(unsigned int* status) const;

    /// Attaches a mipmap level of a texture as colour buffer `n` (glFramebufferTexture2DEXT).
    /// @throws InternalException if the texture is bound.
    void attach(Texture2* texture, unsigned int level, unsigned int n);

    /// Attaches one layer of a level of an array texture as colour buffer `n` (glFramebufferTextureLayer).
    /// @throws InternalException if the texture is bound or has no such layer.
    void attach(Texture2DArray* texture, unsigned int layer, unsigned int level, unsigned int n);

    /// Attaches a renderbuffer as what its format makes it: colour buffer `n`, the depth buffer, the stencil
    /// buffer, or both of these (glFramebufferRenderbufferEXT).
    /// @throws InternalException if `n` is not 0 for a depth or stencil format.
    void attach(Renderbuffer* renderbuffer, unsigned int n);

    /// Clears colour attachment `n`, whatever is attached there.
    void detach(Texture2* texture, unsigned int n);

    /// Clears the points at which attach() would put this renderbuffer, whatever is attached there.
    /// @throws InternalException if `n` is not 0 for a depth or stencil format.
    void detach(Renderbuffer* renderbuffer, unsigned int n);

    /// Whether the current context has GL_EXT_framebuffer_object.
    static bool IsSupported();
    static bool isSupported() { return IsSupported(); }

    /// The number of colour attachments that the current context offers (glGetIntegerv).
    static unsigned int MaxColorAttachments();

private:
    void setRenderbuffer(const Renderbuffer& renderbuffer, unsigned int n, unsigned int name);
};

} // namespace QOR::OGL
