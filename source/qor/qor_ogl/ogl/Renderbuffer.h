#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Object.h"

namespace QOR::OGL {

/// Storage of fixed format and size that a Framebuffer uses as a colour, depth or stencil buffer.
class QOR_API Renderbuffer : public Object {
public:
    /// Allocates the storage and leaves the renderbuffer binding as it was (glRenderbufferStorageEXT).
    /// @param format an OpenGL internal format such as GL_RGBA8, GL_DEPTH_COMPONENT24 or GL_DEPTH24_STENCIL8.
    ///        It decides where a framebuffer attaches the renderbuffer.
    /// @throws InternalException if IsSupported() is false or an extent is above MaxSize().
    Renderbuffer(unsigned int format, int width, int height);

    /// Deletes the renderbuffer (glDeleteRenderbuffersEXT).
    ~Renderbuffer() override;

    /// Binds the renderbuffer (glBindRenderbufferEXT). Attaching it does not need this.
    void bind();

    /// Binds the name 0 in its place.
    /// @throws InternalException if the renderbuffer is not bound.
    void unbind();

    /// The OpenGL internal format that the renderbuffer was created with.
    unsigned int format() const { return format_; }

    /// The width in pixels.
    int width() const { return width_; }

    /// The height in pixels.
    int height() const { return height_; }

    /// Whether the current context has GL_EXT_framebuffer_object.
    static bool IsSupported();

    /// The largest width and height that the current context allows (glGetIntegerv).
    static int MaxSize();

protected:
    /// The attachment point of the format: the first colour point, the stencil point, or the depth point,
    /// which also stands for the formats that hold both depth and stencil.
    unsigned int attachment() const { return attachment_; }

private:
    friend class Framebuffer;

    bool holdsDepthAndStencil() const;

    unsigned int format_;
    unsigned int attachment_;
    int width_;
    int height_;
};

} // namespace QOR::OGL
