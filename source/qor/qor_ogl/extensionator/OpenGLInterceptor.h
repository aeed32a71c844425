#pragma once

#include "qor/Export.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/extensionator/CallAt.h"

#include <atomic>

/// Calls an OpenGL entry point through the chain, in the name of this statement, and gives its result:
/// `QOR_GL_CALL(BindTexture, GL_TEXTURE_2D, name)` for glBindTexture, `QOR_GL_CALL(Finish)` for glFinish.
// The name must be pasted at once: handed to another macro, MemoryBarrier would expand on Windows.
#define QOR_GL_CALL(name, ...)                                                                               \
    ::QOR::OGL::internal::callAt(__FILE__, __LINE__, &::QOR::OGL::OpenGLInterceptor::cgm##name)(__VA_ARGS__)

namespace QOR::OGL {

class OpenGLInterceptorDecorator;

/// A link of the process-wide chain through which OpenGL calls travel: decorators on top of the one
/// OpenGLErrorChecker, which calls the driver.
///
/// Calls through an unchanging chain may come from any thread. Pushing, popping and Destroy() must overlap
/// neither each other nor any call.
class QOR_API OpenGLInterceptor {
public:
    /// The head of the chain; never null. An empty chain first gets its error checker.
    /// @throws std::bad_alloc if there is no memory for that.
    static OpenGLInterceptor* Instance()
    {
        OpenGLInterceptor* head = sInterceptor_.load(std::memory_order_acquire);
        return head ? head : CreateTerminal();
    }

    /// Frees the error checker, if there is one, and leaves the chain empty.
    /// @throws InternalException if a decorator is still pushed; the chain is then unchanged.
    static void Destroy();

    /// Makes a decorator the head of the chain, whichever object this is called on. The caller keeps owning
    /// it, and must not push it again before it is popped.
    /// @throws InternalException if `decorator` is null.
    void addInterceptor(OpenGLInterceptorDecorator* decorator);

    /// Takes the decorator that was pushed last off the chain and returns it; null if there is none.
    OpenGLInterceptorDecorator* popInterceptor();

    /// @name The entry points
    /// One pure virtual operation for each: cgmBindTexture for glBindTexture. It takes the file and line of
    /// the calling statement, then the entry point's arguments, and gives its result. The catalog lists the
    /// prototypes, and marks the seven operations whose names do not follow this rule.
    /// @{
#include "qor/qor_ogl/extensionator/OpenGLOperations.inc"
    /// @}

    virtual ~OpenGLInterceptor();

protected:
    OpenGLInterceptor() = default;

private:
    static OpenGLInterceptor* CreateTerminal();

    static std::atomic<OpenGLInterceptor*> sInterceptor_;
};

} // namespace QOR::OGL
