#pragma once

#include "qor/Export.h"

namespace QOR::OGL {

/// The base of buffers, textures, framebuffers and renderbuffers: an OpenGL name and its binding target.
///
/// An object records no context. Every operation, the destructor included, acts on the context that is
/// current on the calling thread, which must be the creating context or one that shares objects with it.
/// Bindings are never cached, so the host may mix these classes freely with its own OpenGL calls.
///
/// Any operation that calls OpenGL throws ExceptionOGL when OpenGL reports an error; destructors drop it.
class QOR_API Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The OpenGL name, or 0 while no OpenGL object exists.
    unsigned int objectID() const { return objectID_; }

    /// The target at which the object is bound and addressed, such as GL_TEXTURE_2D.
    unsigned int target() const { return target_; }

    /// Whether the object has an OpenGL name.
    bool isInitialized() const { return objectID_ != 0; }

    /// The name that is bound at target() on the current context, 0 for none (glGetIntegerv).
    unsigned int getBoundID() const;

    /// Whether this object is the one bound at target() on the current context (glGetIntegerv).
    bool isBound() const;

protected:
    /// An object without a name yet. `bindingQuery` is what glGetIntegerv takes to report the name at
    /// `target`.
    Object(unsigned int target, unsigned int bindingQuery);

    /// Addresses the object at another target from now on. Calls no OpenGL and so changes no binding.
    void changeTarget(unsigned int target, unsigned int bindingQuery);

    unsigned int objectID_ = 0;
    unsigned int target_;
    unsigned int bindingQuery_;
};

} // namespace QOR::OGL
