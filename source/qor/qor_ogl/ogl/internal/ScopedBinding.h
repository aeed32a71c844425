#pragma once

namespace QOR::OGL {

class Buffer;
class Object;
class Renderbuffer;
class Texture;

} // namespace QOR::OGL

namespace QOR::OGL::internal {

/// @throws InternalException with the message `refusal` unless the object is bound.
void checkBound(const Object& object, const char* refusal);

/// Binds an object at its target for a while.
///
/// restore() ends the successful path and reports its own failure; on a failing path the destructor restores
/// the binding quietly.
class ScopedBinding {
public:
    explicit ScopedBinding(const Buffer& buffer);
    explicit ScopedBinding(const Renderbuffer& renderbuffer);
    explicit ScopedBinding(const Texture& texture);
    ScopedBinding(const ScopedBinding&) = delete;
    ScopedBinding& operator=(const ScopedBinding&) = delete;
    ~ScopedBinding();

    /// A guard that binds and restores nothing if the texture is bound already.
    static ScopedBinding UnlessBound(const Texture& texture);

    /// Binds the name that was bound before.
    void restore();

private:
    using BindFunction = void (*)(unsigned int target, unsigned int name);

    ScopedBinding(BindFunction bind, unsigned int target, unsigned int previous);
    ScopedBinding(BindFunction bind, const Object& object, bool evenIfBound);

    BindFunction bind_;
    unsigned int target_;
    unsigned int previous_;
    bool changed_ = false;
};

} // namespace QOR::OGL::internal
